// What the program's controls and dialogs show of a text: markup from outside
// stays literal text, a message box fits the screen whatever its text, the
// toolkit's own texts are Swedish, and the open dialog takes a name that does
// not exist.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "platform/Controls.h"
#include "platform/QtServices.h"

using namespace vindra;

namespace {

// Once a dialog of type T is up, act on it (from inside its modal loop); a
// dialog still up after the act, or one that never came, is closed so that
// the test goes on.
template <typename T>
void ActThenCloseWhenDialogUp(std::function<void(T&)> act) {
    auto tries = std::make_shared<int>(0);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, tries, poll] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<T*>(w); d && d->isVisible()) {
                act(*d);
                if (d->isVisible()) d->reject();
                return;
            }
        if (++*tries < 500) QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
}

// Texts that rich-text rendering would turn into something else.
const QString Markup[] = {"<b>x</b>", R"(<a href="file:///etc/passwd">x</a>)", "<img src=x>"};

// Whether a label shows text literally: as plain text, wide enough for every
// character of it, with nothing to click.
::testing::AssertionResult ShowsLiterally(const QLabel& label, const QString& text) {
    if (label.text() != text) return ::testing::AssertionFailure() << "text " << label.text().toStdString();
    if (label.textFormat() != Qt::PlainText) return ::testing::AssertionFailure() << "not plain text";
    if (label.openExternalLinks()) return ::testing::AssertionFailure() << "opens links";
    const int literal = QFontMetrics(label.font()).horizontalAdvance(text);
    if (label.sizeHint().width() < literal)
        return ::testing::AssertionFailure() << "laid out narrower than the literal text: "
                                             << label.sizeHint().width() << " < " << literal;
    return ::testing::AssertionSuccess();
}

}  // namespace

// ---------------------------------------------------------------- plain text

TEST(PlainText, LabelsMessageBoxesAndGridCellsShowMarkupAsItIs) {
    Form form("F", "Test", 400, 200);
    auto* label = new Label(&form, "L", 0, 0, 300, 20);
    auto* grid = new StringGrid(&form, "G", 0, 40, 380, 100, 2, 2);
    form.Show();
    QtDialogs dialogs("Kavett Vindra");
    for (const QString& text : Markup) {
        SCOPED_TRACE(text.toStdString());
        label->SetCaption(text);
        EXPECT_TRUE(ShowsLiterally(*label, text)) << "label";

        grid->SetCell(1, 1, text);
        EXPECT_EQ(grid->Cell(1, 1), text);
        const QModelIndex cell = grid->model()->index(1, 1);
        EXPECT_EQ(cell.data(Qt::DisplayRole).toString(), text);
        QStyleOptionViewItem option;
        option.initFrom(grid);
        EXPECT_GE(grid->itemDelegate()->sizeHint(option, cell).width(),
                  QFontMetrics(grid->font()).horizontalAdvance(text))
            << "cell";

        bool seen = false;
        ActThenCloseWhenDialogUp<QMessageBox>([&](QMessageBox& box) {
            const auto* shown = box.findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(ShowsLiterally(*shown, text)) << "message";
            seen = true;
            box.accept();
        });
        dialogs.Message(text);
        EXPECT_TRUE(seen);

        seen = false;
        ActThenCloseWhenDialogUp<QMessageBox>([&](QMessageBox& box) {
            const auto* shown = box.findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(ShowsLiterally(*shown, text)) << "question";
            seen = true;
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
    for (int i = 0; i < 3000; ++i) garbled += QChar(u'!' + (i * 37) % 90);
    QStringList many;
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
            const QRect screen = box.screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(box.frameGeometry()))
                << "box " << box.frameGeometry().width() << "x" << box.frameGeometry().height();
            QAbstractButton* ok = box.button(QMessageBox::Ok);
            ASSERT_NE(ok, nullptr);
            ASSERT_TRUE(ok->isVisible());
            const QRect okOnScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            EXPECT_TRUE(box.geometry().contains(okOnScreen));
            EXPECT_TRUE(screen.contains(okOnScreen));
            QTest::mouseClick(ok, Qt::LeftButton);
            clicked = !box.isVisible();
        });
        dialogs.Message(c.Text);
        EXPECT_TRUE(clicked) << "OK closes the box";
    }
}

TEST(MessageBoxSize, AShortTextIsShownWholeALongOneIsCutVisibly) {
    QtDialogs dialogs("Kavett Vindra");
    QString shown;
    ActThenCloseWhenDialogUp<QMessageBox>([&](QMessageBox& box) { shown = box.text(); box.accept(); });
    dialogs.Message("Fyll i poängen!");
    EXPECT_EQ(shown, "Fyll i poängen!");

    QStringList many;
    for (int i = 1; i <= 400; ++i) many << "Rad " + QString::number(i);
    ActThenCloseWhenDialogUp<QMessageBox>([&](QMessageBox& box) { shown = box.text(); box.accept(); });
    dialogs.Message(many.join('\n'));
    EXPECT_TRUE(shown.startsWith("Rad 1\nRad 2\n"));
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
        QtDialogs dialogs(caption);
        int width = 0, frameWidth = 0, needed = 0;
        ActThenCloseWhenDialogUp<QMessageBox>([&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), caption);
            QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
            title.setBold(true);
            const QFontMetrics metrics(title);
            int button = metrics.height() + 6;
            if (box.frameGeometry() != box.geometry())
                button = std::max(button, box.geometry().top() - box.frameGeometry().top());
            needed = metrics.horizontalAdvance(caption) + 4 * button;
            width = box.width();
            frameWidth = box.frameGeometry().width();
            box.reject();
        });
        if (c.Question)
            dialogs.Ask(QString::fromUtf8(c.Text));
        else
            dialogs.Message(QString::fromUtf8(c.Text));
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
        {"QPlatformTheme", "Cancel", "Avbryt"},       // the standard buttons
        {"QPlatformTheme", "Save", "Spara"},
        {"QFileDialog", "File &name:", "Fil&namn:"},  // the file dialogs
        {"QFileDialog", "Look in:", "Leta i:"},
        {"QPrintDialog", "&Options >>", "&Alternativ >>"},  // the printer set-up
        {"QPrintWidget", "P&roperties", "&Egenskaper"},
        {"QLineEdit", "&Undo", "&Ångra"},             // the edits' menus
        {"QWidgetTextControl", "&Paste", "Klistra &in"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.Context, c.Source), QString::fromUtf8(c.Swedish)) << c.Source;

    // A real dialog of the toolkit shows them; the program's own buttons
    // keep their texts.
    QMessageBox box(QMessageBox::NoIcon, "T", "x", QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Avbryt");
    QtDialogs dialogs("Kavett Vindra");
    QStringList buttons;
    ActThenCloseWhenDialogUp<QMessageBox>([&](QMessageBox& question) {
        for (QAbstractButton* b : question.buttons())
            if (b->isVisible()) buttons << b->text();
        question.reject();
    });
    dialogs.Ask("Ska systemet sparas?");
    EXPECT_EQ(buttons, (QStringList{"Ja", "Nej"}));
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
        name->selectAll();
        QTest::keyClicks(name, "x.txt");
        // A dialog that refuses the name says so in a box of its own.
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* refusal = qobject_cast<QMessageBox*>(w); refusal && refusal->isVisible())
                    refusal->reject();
        });
        QTest::keyClick(name, Qt::Key_Return);
        typed = true;
    });
    const QString chosen = dialogs.OpenFileName("System (*.vdr)", dir.filePath("start.vdr"));
    EXPECT_TRUE(typed);
    EXPECT_EQ(QDir::cleanPath(chosen), QDir::cleanPath(dir.filePath("x.txt")));
}
