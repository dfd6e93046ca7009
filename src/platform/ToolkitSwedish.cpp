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
// under other names, and many texts of the file, font and printer dialogs
// are not in it. The moved texts are looked up where the catalogue keeps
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
        // The print dialog, which the program shows as its printer set-up.
        {"QPrintDialog", "&Print", "Skriv &ut"},
        {"QPrintDialog", "&Options >>", "&Alternativ >>"},
        {"QPrintDialog", "&Options <<", "&Alternativ <<"},
        {"QPrintDialog", "Print to File (PDF)", "Skriv till fil (PDF)"},
        {"QPrintDialog", "Local file", "Lokal fil"},
        {"QPrintDialog", "Write PDF file", "PDF-fil"},
        {"QPrintDialog", "All Pages", "Alla sidor"},
        {"QPrintDialog", "Odd Pages", "Udda sidor"},
        {"QPrintDialog", "Even Pages", "Jämna sidor"},
        {"QPrintDialog", "%1 is a directory.\nPlease choose a different file name.",
         "%1 är en mapp.\nVälj ett annat filnamn."},
        {"QPrintDialog",
         "Options 'Pages Per Sheet' and 'Page Set' cannot be used together.\nPlease turn one of those options off.",
         "Sidor per ark och Sidurval kan inte användas samtidigt.\nStäng av ett av dem."},
        {"QPrintDialog", "Invalid Pages Definition", "Ogiltiga sidor"},
        {"QPrintDialog",
         "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define "
         "ranges and make sure ranges do not intersect with each other.",
         "%1 är inte rätt skrivet. Skilj sidor och intervall åt med ',', ange ett intervall med '-' och se "
         "till att inga intervall överlappar varandra."},
        {"QPrintDialog", "Duplex Settings Conflicts", "Motstridiga inställningar för dubbelsidig utskrift"},
        {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
         "Inställningarna för dubbelsidig utskrift strider mot varandra. Vill du rätta dem?"},
        {"QPrintDialog", "Advanced Option Conflicts", "Motstridiga avancerade alternativ"},
        {"QPrintDialog", "There are conflicts in some advanced options. Do you want to fix them?",
         "Några avancerade alternativ strider mot varandra. Vill du rätta dem?"},
        {"QPrintDialog", "Left to Right, Top to Bottom", "Vänster till höger, uppifrån och ned"},
        {"QPrintDialog", "Left to Right, Bottom to Top", "Vänster till höger, nedifrån och upp"},
        {"QPrintDialog", "Right to Left, Bottom to Top", "Höger till vänster, nedifrån och upp"},
        {"QPrintDialog", "Right to Left, Top to Bottom", "Höger till vänster, uppifrån och ned"},
        {"QPrintDialog", "Bottom to Top, Left to Right", "Nedifrån och upp, vänster till höger"},
        {"QPrintDialog", "Bottom to Top, Right to Left", "Nedifrån och upp, höger till vänster"},
        {"QPrintDialog", "Top to Bottom, Left to Right", "Uppifrån och ned, vänster till höger"},
        {"QPrintDialog", "Top to Bottom, Right to Left", "Uppifrån och ned, höger till vänster"},
        {"QPrintWidget", "P&roperties", "&Egenskaper"},
        {"QPrintWidget", "&Name:", "&Namn:"},
        {"QPrintWidget", "Location:", "Plats:"},
        {"QPrintWidget", "Type:", "Typ:"},
        {"QPrintWidget", "Output &file:", "Utskrifts&fil:"},
        {"QPrintWidget", "Preview", "Förhandsgranska"},
        {"QPrintSettingsOutput", "Pages", "Sidor"},
        {"QPrintSettingsOutput",
         "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
         "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
         "Ange sidor eller intervall åtskilda med kommatecken. Ett intervall anges med två tal och ett "
         "bindestreck emellan, t.ex. skriver 3,5-7,9 ut sidorna 3, 5, 6, 7 och 9."},
        {"QPrintSettingsOutput", "Current Page", "Aktuell sida"},
        {"QPrintSettingsOutput", "Page Set:", "Sidurval:"},
        {"QPrintSettingsOutput", "Output Settings", "Kopior"},
        {"QPrintSettingsOutput", "Copies:", "Antal kopior:"},
        {"QPrintSettingsOutput", "Reverse", "Omvänd ordning"},
        {"QPrintSettingsOutput", "Options", "Alternativ"},
        {"QPrintSettingsOutput", "Color Mode", "Färgläge"},
        {"QPrintSettingsOutput", "Color", "Färg"},
        {"QPrintSettingsOutput", "Grayscale", "Gråskala"},
        {"QPrintSettingsOutput", "Double Sided Printing", "Dubbelsidig utskrift"},
        {"QPrintSettingsOutput", "Off", "Av"},
        {"QPrintSettingsOutput", "Long side binding", "Vänd längs långsidan"},
        {"QPrintSettingsOutput", "Short side binding", "Vänd längs kortsidan"},
        // The printer properties window.
        {"QPrintPropertiesDialog", "Printer Properties", "Skrivaregenskaper"},
        {"QPrintPropertiesDialog", "Job Options", "Utskriftsjobb"},
        {"QPrintPropertiesDialog", "Page Setup Conflicts", "Motstridiga sidinställningar"},
        {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?",
         "Några sidinställningar strider mot varandra. Vill du rätta dem?"},
        {"QPrintPropertiesDialog", "Advanced Option Conflicts", "Motstridiga avancerade alternativ"},
        {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?",
         "Några avancerade alternativ strider mot varandra. Vill du rätta dem?"},
        {"QPrintPropertiesWidget", "Page", "Sida"},
        {"QPrintPropertiesWidget", "Advanced", "Avancerat"},
        {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
         "Några alternativ strider mot varandra. Rätta dem."},
        {"QPageSetupWidget", "Paper", "Papper"},
        {"QPageSetupWidget", "Width:", "Bredd:"},
        {"QPageSetupWidget", "Height:", "Höjd:"},
        {"QPageSetupWidget", "Orientation", "Orientering"},
        {"QPageSetupWidget", "Reverse landscape", "Omvänt liggande"},
        {"QPageSetupWidget", "Reverse portrait", "Omvänt stående"},
        {"QPageSetupWidget", "Margins", "Marginaler"},
        {"QPageSetupWidget", "top margin", "Övre marginal"},
        {"QPageSetupWidget", "left margin", "Vänster marginal"},
        {"QPageSetupWidget", "right margin", "Höger marginal"},
        {"QPageSetupWidget", "bottom margin", "Nedre marginal"},
        {"QPageSetupWidget", "Page Layout", "Sidlayout"},
        {"QPageSetupWidget", "Page order:", "Sidordning:"},
        {"QPageSetupWidget", "Pages per sheet:", "Sidor per ark:"},
        {"QPageSetupWidget", "Millimeters (mm)", "Millimeter (mm)"},
        {"QPageSetupWidget", "Inches (in)", "Tum (in)"},
        {"QPageSetupWidget", "Points (pt)", "Punkter (pt)"},
        {"QPageSetupWidget", "Custom", "Anpassad"},
        {"QCupsJobWidget", "Job Control", "Jobbhantering"},
        {"QCupsJobWidget", "Scheduled printing:", "Skriv ut:"},
        {"QCupsJobWidget", "Billing information:", "Debiteringsinformation:"},
        {"QCupsJobWidget", "Job priority:", "Prioritet:"},
        {"QCupsJobWidget", "Banner Pages", "Avskiljarsidor"},
        {"QCupsJobWidget", "Start:", "Före:"},
        {"QCupsJobWidget", "End:", "Efter:"},
        {"QCupsJobWidget", "Print Immediately", "Direkt"},
        {"QCupsJobWidget", "Hold Indefinitely", "Vänta tills vidare"},
        {"QCupsJobWidget", "Day (06:00 to 17:59)", "Dag (06.00–17.59)"},
        {"QCupsJobWidget", "Night (18:00 to 05:59)", "Natt (18.00–05.59)"},
        {"QCupsJobWidget", "Second Shift (16:00 to 23:59)", "Andra skiftet (16.00–23.59)"},
        {"QCupsJobWidget", "Third Shift (00:00 to 07:59)", "Tredje skiftet (00.00–07.59)"},
        {"QCupsJobWidget", "Weekend (Saturday to Sunday)", "Helg (lördag–söndag)"},
        {"QCupsJobWidget", "Specific Time", "Vid en viss tid"},
        {"QCupsJobWidget", "None", "Ingen"},
        {"QCupsJobWidget", "Unclassified", "Ej sekretessbelagd"},
        {"QCupsJobWidget", "Confidential", "Konfidentiell"},
        {"QCupsJobWidget", "Classified", "Sekretessbelagd"},
        {"QCupsJobWidget", "Secret", "Hemlig"},
        {"QCupsJobWidget", "Top Secret", "Kvalificerat hemlig"},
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
