// What the program's controls and dialogs show of a text: markup from outside
// stays literal text, a message box fits the screen whatever its text, the
// toolkit's own texts are Swedish, and the open dialog takes a name that does
// not exist.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <fstream>
#include <memory>

#include "platform/Controls.h"
#include "platform/QtServices.h"
#include "platform/ToolkitSwedish.h"
#include "support/DialogDriver.h"
#include "support/Patience.h"
#include "support/Pictures.h"
#include "support/PrinterSetUpDriver.h"

using namespace vindra;

namespace {

using test::ActThenCloseWhenDialogUp;

// Texts that rich-text rendering would turn into something else.
const QString Markup[] = {"<b>x</b>", R"(<a href="file:///etc/passwd">x</a>)", "<img src=x>"};

// Whether a label shows text literally: as plain text, wide enough for every
// character of it, with nothing to click.
::testing::AssertionResult ShowsLiterally(const QLabel& label, const QString& text) {
    // Compares the text first, so a label that changed or escaped the text fails here before its
    // format or width is looked at.
    if (label.text() != text) return ::testing::AssertionFailure() << "text " << label.text().toStdString();
    // Qt::AutoText is not enough: it would turn anything that looks like markup into rich text, so
    // the format must be PlainText outright.
    if (label.textFormat() != Qt::PlainText) return ::testing::AssertionFailure() << "not plain text";
    if (label.openExternalLinks()) return ::testing::AssertionFailure() << "opens links";
    // The advance of the whole text in the label's own font is what the literal characters need.
    // Rendered as markup, "<b>x</b>" would shrink to a single x, far narrower than this.
    const int literal = QFontMetrics(label.font()).horizontalAdvance(text);
    // The size hint is the width the layout gives the label; if it is below the literal advance,
    // the text was either rendered as markup or would be cut.
    if (label.sizeHint().width() < literal)
        return ::testing::AssertionFailure()
               << "laid out narrower than the literal text: " << label.sizeHint().width() << " < " << literal;
    return ::testing::AssertionSuccess();
}

}  // namespace

// ---------------------------------------------------------------- plain text

TEST(PlainText, LabelsMessageBoxesAndGridCellsShowMarkupAsItIs) {
    // The form is shown so that the label and the grid are laid out and carry the fonts their size
    // hints are measured in.
    Form form("F", "Test", 400, 200);
    auto* label = new Label(&form, "L", 0, 0, 300, 20);
    // The grid has 2 columns and 2 rows, so cell (1, 1) is the last cell and exists.
    auto* grid = new StringGrid(&form, "G", 0, 40, 380, 100, 2, 2);
    form.Show();
    QtDialogs dialogs("Kavett Vindra");
    for (const QString& text : Markup) {
        SCOPED_TRACE(text.toStdString());
        label->SetCaption(text);
        EXPECT_TRUE(ShowsLiterally(*label, text)) << "label";

        // The text goes in through the program's setter and is read back both through its getter
        // and straight from the model, so a change made on either path is caught.
        grid->SetCell(1, 1, text);
        EXPECT_EQ(grid->Cell(1, 1), text);
        const QModelIndex cell = grid->model()->index(1, 1);
        EXPECT_EQ(cell.data(Qt::DisplayRole).toString(), text);
        // A style option taken from the grid itself gives the delegate the grid's font and state,
        // as when it paints the cell.
        QStyleOptionViewItem option;
        option.initFrom(grid);
        // The delegate's size hint stands for how wide the cell would draw; it must cover the
        // literal advance, as it does for the label.
        EXPECT_GE(grid->itemDelegate()->sizeHint(option, cell).width(),
                  QFontMetrics(grid->font()).horizontalAdvance(text))
            << "cell";

        // Set inside the handler, so a box that never came up fails the test instead of passing
        // silently.
        bool seen = false;
        ActThenCloseWhenDialogUp<QMessageBox>([&](QMessageBox& box) {
            const auto* shown = box.findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(ShowsLiterally(*shown, text)) << "message";
            seen = true;
            box.accept();
        });
        // The handler is armed before the call, because Message blocks in the box's modal loop
        // until the handler closes it.
        dialogs.Message(text);
        EXPECT_TRUE(seen);

        seen = false;
        ActThenCloseWhenDialogUp<QMessageBox>([&](QMessageBox& box) {
            const auto* shown = box.findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(ShowsLiterally(*shown, text)) << "question";
            seen = true;
            // Rejecting the question stands for closing it without a button, which Ask must report
            // as Reply::Dismissed.
            box.reject();
        });
        EXPECT_EQ(dialogs.Ask(text), Reply::Dismissed);
        EXPECT_TRUE(seen);
    }
    form.hide();
}

// ---------------------------------------------------------------- message box size

TEST(MessageBoxSize, AnyTextFitsTheScreenAndOkStaysOnIt) {
    QString garbled;
    // Each character is '!' plus (i * 37) % 90, so the code points run from 33 to 122: never a
    // space, hence one unbroken line of 3000 characters with no place to wrap.
    for (int i = 0; i < 3000; ++i) garbled += QChar(u'!' + (i * 37) % 90);
    QStringList many;
    // Lines "Rad 1" to "Rad 400", far taller than a screen when joined with line breaks.
    for (int i = 1; i <= 400; ++i) many << "Rad " + QString::number(i);
    const struct {
        const char* What;
        QString Text;
    } cases[] = {{"3 KB on one line", garbled}, {"400 lines", many.join('\n')}, {"short", "Fyll i poängen!"}};

    QtDialogs dialogs("Kavett Vindra");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        bool clicked = false;
        ActThenCloseWhenDialogUp<QMessageBox>([&](QMessageBox& box) {
            // The available geometry leaves out task bars and docks, so the box must fit where a
            // window can really stand.
            const QRect screen = box.screen()->availableGeometry();
            // The frame geometry includes the title bar and border, so the whole window, not just
            // its inside, must be on the screen.
            EXPECT_TRUE(screen.contains(box.frameGeometry()))
                << "box " << box.frameGeometry().width() << "x" << box.frameGeometry().height();
            QAbstractButton* ok = box.button(QMessageBox::Ok);
            ASSERT_NE(ok, nullptr);
            ASSERT_TRUE(ok->isVisible());
            // The button's own rectangle moved to global coordinates, so it can be compared with
            // the box and the screen in the same space.
            const QRect okOnScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            EXPECT_TRUE(box.geometry().contains(okOnScreen));
            EXPECT_TRUE(screen.contains(okOnScreen));
            QTest::mouseClick(ok, Qt::LeftButton);
            // Taken right after the click: OK closes the box at once, so a box still visible means
            // the click did not reach OK.
            clicked = !box.isVisible();
        });
        dialogs.Message(c.Text);
        EXPECT_TRUE(clicked) << "OK closes the box";
    }
}

// Reads the text the box was given, not what it draws, so the cut is seen in the string itself.
TEST(MessageBoxSize, AShortTextIsShownWholeALongOneIsCutVisibly) {
    QtDialogs dialogs("Kavett Vindra");
    QString shown;
    ActThenCloseWhenDialogUp<QMessageBox>([&](QMessageBox& box) {
        shown = box.text();
        box.accept();
    });
    dialogs.Message("Fyll i poängen!");
    EXPECT_EQ(shown, "Fyll i poängen!");

    QStringList many;
    for (int i = 1; i <= 400; ++i) many << "Rad " + QString::number(i);
    ActThenCloseWhenDialogUp<QMessageBox>([&](QMessageBox& box) {
        shown = box.text();
        box.accept();
    });
    dialogs.Message(many.join('\n'));
    // The first lines stay as written; only the end is shortened.
    EXPECT_TRUE(shown.startsWith("Rad 1\nRad 2\n"));
    // The cut is shown by a last line holding only an ellipsis, so the reader sees the text goes
    // on.
    EXPECT_TRUE(shown.endsWith(QString::fromUtf8("\n…")));
}

// The title bar shows the caption in bold beside the window's menu,
// minimise, maximise and close buttons, each at least as wide as the
// caption is high with a little room round it; under a window manager, as
// wide as its title bar is high.
TEST(MessageBoxSize, AShortTextGivesABoxWideEnoughForItsWholeCaption) {
    const struct {
        const char* Caption;
        const char* Text;
        bool Question;
    } cases[] = {
        {"Kavett Vindra", "Fyll i poängen!", false},
        {"Kavett Vindra", "Antal rader? Ändra!.", false},
        {"Kavett Vindra", "Ska ranken raderas?", true},
        {"Kavett Vindra – Reducering, kryssfördelning", "OK?", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const QString caption = QString::fromUtf8(c.Caption);
        // Each case has its own caption, given to QtDialogs and expected as the window title of
        // each box it opens.
        QtDialogs dialogs(caption);
        int width = 0, frameWidth = 0, needed = 0;
        ActThenCloseWhenDialogUp<QMessageBox>([&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), caption);
            // The caption's width is measured in the system's title font made bold, as the title
            // bar is taken to draw it.
            QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
            title.setBold(true);
            const QFontMetrics metrics(title);
            // A title-bar button is counted as the title font's height plus 6 pixels of room; with
            // a height of 16 that is 22.
            int button = metrics.height() + 6;
            // The frame differs from the inner geometry only when a window manager draws a title
            // bar; its height, the gap between the two tops, is then the button width if it is
            // larger.
            if (box.frameGeometry() != box.geometry())
                button = std::max(button, box.geometry().top() - box.frameGeometry().top());
            // Four buttons (menu, minimise, maximise, close) beside the caption: a caption of 200
            // pixels with 22-pixel buttons needs 200 + 88 = 288.
            needed = metrics.horizontalAdvance(caption) + 4 * button;
            width = box.width();
            frameWidth = box.frameGeometry().width();
            // Rejecting closes either kind of box, so one handler serves messages and questions
            // alike.
            box.reject();
        });
        if (c.Question)
            dialogs.Ask(QString::fromUtf8(c.Text));
        else
            dialogs.Message(QString::fromUtf8(c.Text));
        // The inner width alone must hold the caption and buttons; the frame adds to it, never
        // takes away.
        EXPECT_GE(width, needed) << "box " << width;
        EXPECT_GE(frameWidth, width);
    }
}

// ---------------------------------------------------------------- Swedish toolkit

TEST(ToolkitLanguage, TheToolkitsOwnTextsAreSwedishAndTheProgramsStayAsWritten) {
    const struct {
        const char* Context;
        const char* Source;
        const char* Swedish;
    } cases[] = {
        {"QPlatformTheme", "Cancel", "Avbryt"},  // the standard buttons
        {"QPlatformTheme", "Save", "Spara"},
        {"QFileDialog", "File &name:", "Fil&namn:"},  // the file dialogs
        {"QFileDialog", "Look in:", "Leta i:"},
        {"QFileDialog", "&New Folder", "&Ny mapp"},
        {"QFileSystemModel", "Computer", "Dator"},
        {"QPageSize", "Envelope C5", "Kuvert C5"},  // the paper sizes' English words
        {"QPageSize", "Executive (7.5 x 10 in)", "Executive (7,5 x 10 tum)"},
        {"QPageSize", "A4", "A4"},
        {"QFontDatabase", "Any", "Alla"},  // the font dialog
        {"QFontDatabase", "Bold", "Fet"},
        {"QLineEdit", "&Undo", "&Ångra"},  // the edits' menus
        {"QWidgetTextControl", "&Paste", "Klistra &in"},
    };
    // translate looks the source text up in the given context, so a text from an installed Swedish
    // translator comes back in Swedish, and an untranslated one comes back unchanged and fails.
    for (const auto& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.Context, c.Source), QString::fromUtf8(c.Swedish)) << c.Source;

    // A real dialog of the toolkit shows them; the program's own buttons
    // keep their texts.
    QMessageBox box(QMessageBox::NoIcon, "T", "x", QMessageBox::Cancel);
    // A plain toolkit box with a standard button shows that the translation reaches real widgets,
    // not only translate.
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Avbryt");
    QtDialogs dialogs("Kavett Vindra");
    QStringList buttons;
    ActThenCloseWhenDialogUp<QMessageBox>([&](QMessageBox& question) {
        for (QAbstractButton* b : question.buttons())
            if (b->isVisible()) buttons << b->text();
        question.reject();
    });
    dialogs.Ask("Ska systemet sparas?");
    // The program's question keeps its own texts, exactly two buttons in this order.
    EXPECT_EQ(buttons, (QStringList{"Ja", "Nej"}));
}

// The printer set-up that the windows' "Skrivare" and "Skrivarval" open,
// read from the real dialog where no print system answers: Swedish, and
// only what a print to a file applies: no page range, no copies and no file
// of its own (each job asks for its file), so "OK" asks nothing about the
// last file and takes it even in a folder that is gone.
TEST(PrinterSetUp, ShowsInSwedishOnlyWhatAPrintToAFileAppliesAndAsksNothingAboutAFile) {
    QTemporaryDir dir;
    const QString existing = dir.filePath("utskrift.pdf");
    std::ofstream(existing.toStdString(), std::ios::binary) << "%PDF-1.4\n";
    // Once with a file that exists and once with a file in a folder that does not, since "OK" must
    // take either without a question.
    for (const QString& last : {existing, dir.filePath("saknad-mapp/ut.pdf")}) {
        SCOPED_TRACE(last.toStdString());
        QtPrinter printer(last);
        // Landscape is set before the dialog opens, so the dialog's orientation can be checked
        // against it.
        printer.SetPortrait(false);
        QStringList shown;
        QString caption;
        int entries = 0, spinBoxes = 0, edits = 0;
        bool landscape = false;
        // Shared so that the timer's lambda owns the string by value and can write to it whenever
        // it runs, while the test still reads it afterwards.
        auto asked = std::make_shared<QString>();
        test::WhenPrinterSetUpUp([&](QDialog& d) {
            caption = d.windowTitle();
            for (QWidget* w : d.findChildren<QWidget*>()) {
                // Widgets hidden inside the dialog are left out, so texts of parts the dialog does
                // not show are not counted as shown.
                if (!w->isVisibleTo(&d)) continue;
                if (auto* l = qobject_cast<QLabel*>(w)) shown << l->text();
                if (auto* b = qobject_cast<QAbstractButton*>(w)) shown << b->text();
                if (auto* g = qobject_cast<QGroupBox*>(w)) shown << g->title();
                if (auto* c = qobject_cast<QComboBox*>(w))
                    for (int i = 0; i < c->count(); ++i) shown << c->itemText(i);
                // A bool adds 0 or 1, so this counts the spin boxes, which copies and a page range
                // would need.
                spinBoxes += qobject_cast<QAbstractSpinBox*>(w) != nullptr;
                // A line edit that is the editing part of a combo box is not a file field, so it
                // is not counted.
                edits += qobject_cast<QLineEdit*>(w) != nullptr && !qobject_cast<QComboBox*>(w->parentWidget());
            }
            entries = d.findChild<QComboBox*>("printerName")->count();
            landscape = d.findChild<QRadioButton*>("landscape")->isChecked();
            // A picture of the dialog is kept for looking at by eye.
            EXPECT_TRUE(d.grab().save(vindra::test::PicturePath("Skrivarval.png")));
            // A question about a file would come up inside the click on "OK".
            QTimer::singleShot(0, [asked] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                        *asked = box->text();
                        box->reject();
                    }
            });
            auto* buttons = d.findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        // Setup returns true only when the dialog was accepted with "OK".
        EXPECT_TRUE(printer.Setup()) << "OK takes the set-up";
        EXPECT_TRUE(asked->isEmpty()) << asked->toStdString();
        EXPECT_TRUE(printer.PrintsToFile());
        // The output file is the one the printer was made with, unchanged, even when its folder is
        // gone.
        EXPECT_EQ(printer.OutputFile(), last);
        EXPECT_FALSE(printer.Portrait());

        EXPECT_EQ(caption, "Utskriftsformat");
        EXPECT_TRUE(landscape) << "opened on the printer's orientation";
        // With no print system answering, the printer list holds only the print to a file.
        EXPECT_EQ(entries, 1) << "the file alone: no print system answers";
        for (const char* text : {"Skrivare", "&Namn:", "Skriv till fil (PDF)", "Status:", "Typ:", "PDF-fil",
                                 "Plats:", "Kommentar:", "Papper", "&Storlek:", "A4", "Letter / ANSI A",
                                 "Executive (7,25 x 10,5 tum)", "Orientering", "S&tående", "&Liggande", "OK", "Avbryt"})
            EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;
        // Neither the English texts nor the Swedish ones for copies and pages may show, so both
        // untranslated and unwanted parts are caught.
        for (const char* text : {"&Print", "Print", "Cancel", "Copies:", "Antal &kopior:", "Pages", "Sidor", "Portrait",
                                 "Landscape", "Paper", "Orientation", "Output &file:"})
            EXPECT_FALSE(shown.contains(QString::fromUtf8(text))) << text;
        EXPECT_EQ(spinBoxes, 0) << "no copies and no page range";
        EXPECT_EQ(edits, 0) << "no file field";
    }
}

// The file dialogs show the computer, a new folder and the sizes and dates
// as a Swedish machine does.
TEST(ToolkitLanguage, TheFileDialogShowsItsPlacesSizesAndDatesInSwedish) {
    QTemporaryDir dir;
    // Six bytes, so the size column must read "6 byte".
    std::ofstream(dir.filePath("sex.txt").toStdString(), std::ios::binary) << "123456";
    // The time is read back from the file system, so the expected date is exactly what the dialog
    // lists.
    const QDateTime modified = QFileInfo(dir.filePath("sex.txt")).lastModified();
    QtDialogs dialogs("Kavett Vindra");
    QStringList places;
    QString size, date, newFolder, newFolderTip;
    ActThenCloseWhenDialogUp<QFileDialog>([&](QFileDialog& d) {
        auto* sidebar = d.findChild<QListView*>("sidebar");
        auto* files = d.findChild<QTreeView*>("treeView");
        ASSERT_NE(sidebar, nullptr);
        ASSERT_NE(files, nullptr);
        for (int r = 0; r < sidebar->model()->rowCount(); ++r)
            places << sidebar->model()->index(r, 0).data().toString();
        // The folder is read in the background: wait until the file is listed.
        QModelIndex file;
        (void)QTest::qWaitFor(
            [&] {
                const QModelIndex root = files->rootIndex();
                for (int r = 0; r < files->model()->rowCount(root); ++r)
                    if (files->model()->index(r, 0, root).data().toString() == "sex.txt")
                        file = files->model()->index(r, 0, root);
                return file.isValid();
            },
            vindra::test::PatientMs);
        ASSERT_TRUE(file.isValid());
        // Column 1 of the file system model is the size and column 3 the date modified.
        size = file.siblingAtColumn(1).data().toString();
        date = file.siblingAtColumn(3).data().toString();
        if (auto* action = d.findChild<QAction*>("qt_new_folder_action")) newFolder = action->text();
        if (auto* button = d.findChild<QToolButton*>("newFolderButton")) newFolderTip = button->toolTip();
    });
    // SaveFileName opens the dialog and blocks in it; the handler armed above reads it and closes
    // it.
    dialogs.SaveFileName("Text (*.txt)", dir.filePath("ny.txt"));

    EXPECT_TRUE(places.contains("Dator")) << places.join(", ").toStdString();
    EXPECT_EQ(size, "6 byte");
    EXPECT_EQ(date, QLocale(QLocale::Swedish, QLocale::Sweden).toString(modified, QLocale::ShortFormat));
    EXPECT_EQ(newFolder, "&Ny mapp");
    EXPECT_EQ(newFolderTip, "Skapa ny mapp");
}

// The font dialog's style names in Swedish, and the style chosen by its
// Swedish name is the font's.
TEST(ToolkitLanguage, TheFontDialogShowsStyleNamesInSwedishAndTheChosenOneIsTheFonts) {
    QtDialogs dialogs("Kavett Vindra");
    QStringList styles;
    QString shownStyle, writingSystem;
    ActThenCloseWhenDialogUp<QFontDialog>([&](QFontDialog& d) {
        QListView* list = nullptr;
        for (QLabel* label : d.findChildren<QLabel*>())
            if (label->text() == QString::fromUtf8("T&ypsnittsstil")) list = qobject_cast<QListView*>(label->buddy());
        ASSERT_NE(list, nullptr);
        auto* shown = qobject_cast<QStyledItemDelegate*>(list->itemDelegate());
        ASSERT_NE(shown, nullptr);
        QModelIndex boldItalic;
        for (int r = 0; r < list->model()->rowCount(); ++r) {
            const QModelIndex i = list->model()->index(r, 0);
            // The text goes through the delegate's displayText in the list's locale, that is as
            // the list draws it rather than as the model holds it.
            styles << shown->displayText(i.data(), list->locale());
            if (styles.back() == "Fet kursiv") boldItalic = i;
        }
        // The style edit is the line edit that hands its focus to the list.
        for (QLineEdit* edit : d.findChildren<QLineEdit*>())
            if (edit->focusProxy() == list) shownStyle = edit->text();
        // findChild returns the first combo box, which here is taken as the writing system box.
        if (auto* systems = d.findChild<QComboBox*>()) writingSystem = systems->currentText();
        EXPECT_TRUE(d.grab().save(vindra::test::PicturePath("Teckensnitt.png")));
        ASSERT_TRUE(boldItalic.isValid());
        // Scrolling first makes sure the item has a visible rectangle to click on.
        list->scrollTo(boldItalic);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(boldItalic).center());
        for (QLineEdit* edit : d.findChildren<QLineEdit*>())
            if (edit->focusProxy() == list) {
                EXPECT_EQ(edit->text(), "Fet kursiv");
            }
        d.accept();
    });
    // The start font is neither bold nor italic, so "Normal" is shown before the click and both
    // styles come only from choosing "Fet kursiv".
    const std::optional<FontDescription> chosen = dialogs.ChooseFont(FontDescription{"Liberation Sans", 10});

    for (const char* style : {"Normal", "Fet", "Kursiv", "Fet kursiv"}) EXPECT_TRUE(styles.contains(style)) << style;
    for (const char* style : {"Regular", "Bold", "Italic", "Bold Italic"})
        EXPECT_FALSE(styles.contains(style)) << style;
    EXPECT_EQ(shownStyle, "Normal");
    EXPECT_EQ(writingSystem, "Alla");
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(chosen->Bold);
    EXPECT_TRUE(chosen->Italic);
}

TEST(ToolkitLanguage, StyleNamesOfFontsReadInSwedish) {
    const struct {
        const char* Font;
        const char* Shown;
    } cases[] = {
        {"Regular", "Normal"},
        {"Book", "Normal"},
        {"Bold Italic", "Fet kursiv"},
        {"Condensed Bold Oblique", "Smal fet lutande"},
        {"SemiBold", "Halvfet"},
        {"Fet", "Fet"},         // already Swedish
        {"W3 Bold", "W3 fet"},  // a word it does not know stays
        {"", ""},
    };
    // Each word is changed on its own: "Condensed Bold Oblique" gives "Smal fet lutande", unknown
    // words such as "W3" stay, and an empty name stays empty.
    for (const auto& c : cases) EXPECT_EQ(SwedishStyleName(c.Font), QString::fromUtf8(c.Shown)) << c.Font;
}

// ---------------------------------------------------------------- the open dialog

TEST(OpenDialog, TakesANameThatDoesNotExistAndLeavesTheCheckToTheProgram) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtDialogs dialogs("Kavett Vindra");
    bool typed = false;
    ActThenCloseWhenDialogUp<QFileDialog>([&](QFileDialog& d) {
        auto* name = d.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        // Selecting all first makes the typed name replace the one the dialog opened with instead
        // of adding to it.
        name->selectAll();
        QTest::keyClicks(name, "x.txt");
        // A dialog that refuses the name says so in a box of its own.
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* refusal = qobject_cast<QMessageBox*>(w); refusal && refusal->isVisible()) refusal->reject();
        });
        QTest::keyClick(name, Qt::Key_Return);
        typed = true;
    });
    const QString chosen = dialogs.OpenFileName("System (*.vdr)", dir.filePath("start.vdr"));
    EXPECT_TRUE(typed);
    // Both paths are cleaned before the comparison, so separators and dots that differ in form do
    // not count.
    EXPECT_EQ(QDir::cleanPath(chosen), QDir::cleanPath(dir.filePath("x.txt")));
}
