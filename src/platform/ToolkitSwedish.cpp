#include "platform/ToolkitSwedish.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTranslator>
#include <cstring>
#include <utility>

namespace vindra {

namespace {

// The words of the paper sizes' names that are English ("Envelope C5",
// "Executive (7.5 x 10 in)"); the names themselves ("Letter", "A4") are
// the same in Swedish.
constexpr std::pair<const char*, const char*> PaperSizeWords[] = {
    {"Double Postcard", "Dubbelt vykort"},
    {"Postcard", "Vykort"},
    {"Envelope", "Kuvert"},
    {"Fan-fold", "Löpande papper"},
    {"German", "tysk"},
    {"Italian", "italienskt"},
    {"Invite", "inbjudan"},
    {"Architect", "Arkitekt"},
    {"Small", "liten"},
    {"Big", "stor"},
    {"Custom", "Anpassad"},
    {"Note", "Anteckning"},
    {"in", "tum"},
};

// The paper size's name in Swedish, with a decimal comma; empty when no
// word of it is English.
QString SwedishPaperSize(const char* source) {
    const QString english = QString::fromUtf8(source);
    QString name = english;
    for (const auto& [word, swedish] : PaperSizeWords)
        name.replace(QRegularExpression("\\b" + QRegularExpression::escape(QString::fromUtf8(word)) + "\\b"),
                     QString::fromUtf8(swedish));
    name.replace(QRegularExpression("(\\d)\\.(\\d)"), "\\1,\\2");
    return name == english ? QString() : name;
}

// Qt's Swedish catalogue as the system ships it was made for an older Qt:
// the standard buttons and the text boxes' menus now ask for their texts
// under other names, and many texts of the file and font dialogs are not in
// it. The moved texts are looked up where the catalogue keeps
// them, the missing ones come from the table below, in the words of the
// designed platform's own dialogs.
class ToolkitSwedish : public QTranslator {
public:
    bool Load() {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        return catalogue_.load("qtbase_sv", folder) || catalogue_.load("qt_sv", folder);
    }

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        if (!context || !source) return QString();
        QString text = catalogue_.translate(context, source, disambiguation, n);
        if (!text.isEmpty()) return text;
        for (const auto& [now, before] : MovedContexts)
            if (std::strcmp(context, now) == 0) text = catalogue_.translate(before, source, disambiguation, n);
        if (!text.isEmpty()) return text;
        for (const auto& missing : MissingTexts)
            if (std::strcmp(context, missing.Context) == 0 && std::strcmp(source, missing.Source) == 0)
                return QString::fromUtf8(missing.Swedish);
        if (std::strcmp(context, "QPageSize") == 0) return SwedishPaperSize(source);
        return QString();
    }

    bool isEmpty() const override { return false; }

private:
    struct Moved {
        const char* Now;
        const char* Before;
    };
    static constexpr Moved MovedContexts[] = {
        {"QPlatformTheme", "QDialogButtonBox"},
        {"QWidgetTextControl", "QTextControl"},
    };
    struct Missing {
        const char* Context;
        const char* Source;
        const char* Swedish;
    };
    static constexpr Missing MissingTexts[] = {
        // The file dialogs.
        {"QFileDialog", "Look in:", "Leta i:"},
        {"QFileDialog", "&New Folder", "&Ny mapp"},
        {"QFileDialog", "Create a New Folder", "Skapa en ny mapp"},
        {"QFileDialog", "Go back", "Gå bakåt"},
        {"QFileDialog", "Go forward", "Gå framåt"},
        {"QFileDialog", "Go to the parent directory", "Gå upp en nivå"},
        {"QFileDialog", "Change to list view mode", "Visa som lista"},
        {"QFileDialog", "Change to detail view mode", "Visa detaljer"},
        {"QFileDialog", "Sidebar", "Sidopanel"},
        {"QFileDialog", "List of places and bookmarks", "Platser och bokmärken"},
        {"QFileDialog", "Files", "Filer"},
        {"QFileDialog", "Show ", "Visa "},
        {"QFileDialog", "&Choose", "&Välj"},
        {"QFileDialog", "Recent Places", "Senaste platser"},
        {"QFileDialog", "Are you sure you want to delete '%1'?", "Vill du ta bort \"%1\"?"},
        {"QFileDialog", "All files (*)", "Alla filer (*)"},
        {"QFileSystemModel", "Computer", "Dator"},
        {"QFileSystemModel", "Invalid filename", "Ogiltigt filnamn"},
        {"QFileSystemModel",
         "<b>The name \"%1\" cannot be used.</b><p>Try using another name, with fewer characters or no "
         "punctuation marks.",
         "<b>Namnet \"%1\" kan inte användas.</b><p>Välj ett annat namn, med färre tecken eller utan "
         "skiljetecken."},
        {"QFileSystemModel", "Unknown", "Okänd"},
        {"QAbstractFileIconProvider", "Drive", "Enhet"},
        {"QAbstractFileIconProvider", "Folder", "Mapp"},
        {"QAbstractFileIconProvider", "File", "Fil"},
        {"QAbstractFileIconProvider", "%1 File", "%1-fil"},
        {"QAbstractFileIconProvider", "Shortcut", "Genväg"},
        {"QAbstractFileIconProvider", "Unknown", "Okänd"},
        // The font dialog: its writing systems and the style names it makes
        // for fonts that name none.
        {"QFontDatabase", "Any", "Alla"},
        {"QFontDatabase", "Latin", "Västerländskt"},
        {"QFontDatabase", "Greek", "Grekiskt"},
        {"QFontDatabase", "Cyrillic", "Kyrilliskt"},
        {"QFontDatabase", "Armenian", "Armeniskt"},
        {"QFontDatabase", "Hebrew", "Hebreiskt"},
        {"QFontDatabase", "Arabic", "Arabiskt"},
        {"QFontDatabase", "Syriac", "Syriskt"},
        {"QFontDatabase", "Bengali", "Bengaliskt"},
        {"QFontDatabase", "Tamil", "Tamilskt"},
        {"QFontDatabase", "Sinhala", "Singalesiskt"},
        {"QFontDatabase", "Thai", "Thailändskt"},
        {"QFontDatabase", "Lao", "Laotiskt"},
        {"QFontDatabase", "Tibetan", "Tibetanskt"},
        {"QFontDatabase", "Myanmar", "Burmesiskt"},
        {"QFontDatabase", "Georgian", "Georgiskt"},
        {"QFontDatabase", "Simplified Chinese", "Kinesiskt förenklat"},
        {"QFontDatabase", "Traditional Chinese", "Kinesiskt traditionellt"},
        {"QFontDatabase", "Japanese", "Japanskt"},
        {"QFontDatabase", "Korean", "Koreanskt"},
        {"QFontDatabase", "Vietnamese", "Vietnamesiskt"},
        {"QFontDatabase", "Runic", "Runskrift"},
        {"QFontDatabase", "Thin", "Tunn"},
        {"QFontDatabase", "Extra Light", "Extramager"},
        {"QFontDatabase", "Light", "Mager"},
        {"QFontDatabase", "Demi Bold", "Halvfet"},
        {"QFontDatabase", "Bold", "Fet"},
        {"QFontDatabase", "Extra Bold", "Extrafet"},
        {"QFontDatabase", "Black", "Svart"},
        {"QFontDatabase", "Italic", "Kursiv"},
        {"QFontDatabase", "Oblique", "Lutande"},
    };
    QTranslator catalogue_;
};

// The words of the style names that fonts give ("Bold Italic", "Condensed
// Light"); the first word of a name is written with a capital.
constexpr std::pair<const char*, const char*> StyleWords[] = {
    {"Regular", "normal"},   {"Normal", "normal"},         {"Book", "normal"},      {"Roman", "normal"},
    {"Thin", "tunn"},        {"ExtraLight", "extramager"}, {"Light", "mager"},      {"Medium", "medium"},
    {"SemiBold", "halvfet"}, {"Semibold", "halvfet"},      {"DemiBold", "halvfet"}, {"Demibold", "halvfet"},
    {"Bold", "fet"},         {"ExtraBold", "extrafet"},    {"Black", "svart"},      {"Heavy", "svart"},
    {"Italic", "kursiv"},    {"Oblique", "lutande"},       {"Condensed", "smal"},   {"Narrow", "smal"},
    {"Expanded", "bred"},
};

// The font dialog's style list shows the names in Swedish; the list itself,
// which the dialog reads to find the chosen font, keeps the fonts' names.
class SwedishStyleNames : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override {
        return SwedishStyleName(QStyledItemDelegate::displayText(value, locale));
    }
};

// The style list is the buddy of the label "Typsnittsstil"; the read-only
// edit above it, which shows the chosen style, hands its focus to it.
void ShowStyleNamesInSwedish(QFontDialog& dialog) {
    const QString caption = QCoreApplication::translate("QFontDialog", "Font st&yle");
    QListView* styles = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == caption) styles = qobject_cast<QListView*>(label->buddy());
    if (!styles || dynamic_cast<SwedishStyleNames*>(styles->itemDelegate())) return;
    styles->setItemDelegate(new SwedishStyleNames(styles));
    for (QLineEdit* shown : dialog.findChildren<QLineEdit*>()) {
        if (shown->focusProxy() != styles) continue;
        const auto showSwedish = [shown](const QString& text) {
            const QString swedish = SwedishStyleName(text);
            if (swedish != text) shown->setText(swedish);
        };
        QObject::connect(shown, &QLineEdit::textChanged, shown, showSwedish);
        showSwedish(shown->text());
    }
}

// The file dialogs' sizes and dates as a Swedish machine shows them ("6
// byte", "2024-03-02 15:00"); the toolkit writes them in the machine's
// language.
class SwedishFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    static constexpr int SizeColumn = 1;
    static constexpr int DateColumn = 3;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != SizeColumn && index.column() != DateColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == DateColumn) return swedish_.toString(files->lastModified(file), QLocale::ShortFormat);
        if (files->isDir(file)) return QString();
        return swedish_.formattedDataSize(files->size(file));
    }

private:
    const QLocale swedish_{QLocale::Swedish, QLocale::Sweden};
};

class ToolkitDialogsSwedish : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        if (auto* files = qobject_cast<QFileDialog*>(watched)) {
            // A dialog of the desktop's own shows the desktop's language
            // and takes no model.
            if (!files->proxyModel()) files->setProxyModel(new SwedishFileColumns(files));
        } else if (auto* fonts = qobject_cast<QFontDialog*>(watched)) {
            ShowStyleNamesInSwedish(*fonts);
        }
        return false;
    }
};

}  // namespace

std::unique_ptr<QTranslator> MakeToolkitSwedish(bool* catalogueFound) {
    auto swedish = std::make_unique<ToolkitSwedish>();
    const bool found = swedish->Load();
    if (catalogueFound) *catalogueFound = found;
    return swedish;
}

std::unique_ptr<QObject> MakeToolkitDialogsSwedish() { return std::make_unique<ToolkitDialogsSwedish>(); }

QString SwedishStyleName(const QString& style) {
    QStringList words = style.split(' ', Qt::SkipEmptyParts);
    bool changed = false;
    for (QString& word : words) {
        for (const auto& [english, swedish] : StyleWords) {
            if (word == QLatin1String(english)) {
                word = QString::fromUtf8(swedish);
                changed = true;
                break;
            }
        }
    }
    if (!changed) return style;
    QString name = words.join(' ');
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

}  // namespace vindra
