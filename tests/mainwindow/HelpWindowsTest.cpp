// The help windows, the about window and the program guide with its printout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <utility>

#include "app/AllWindows.h"
#include "context/Palette.h"
#include "mainwindow/AboutB.h"
#include "mainwindow/HelpWindows.h"
#include "mainwindow/Huvf.h"
#include "mainwindow/Info.h"
#include "operator/InfoOperator.h"
#include "platform/QtServices.h"
#include "support/Patience.h"
#include "support/Pictures.h"
#include "support/XWindows.h"

using namespace vindra;

namespace {

// Fixture shared by every test below: the windows come from one shared set, so TearDown hides
// every top-level window and empties the scripted font answers and the record of fonts offered,
// leaving the next test no open window and no queued font.
struct HelpWindows : test::SharedWindowsSuite<HelpWindows> {
    AppContext& ctx = all->Ctx;
    test::ScriptedDialogs& dialogs = all->Dialogs;
    test::RecordingPrinter& printer = all->Printer;

    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        dialogs.Fonts.clear();
        dialogs.FontsOffered.clear();
    }

    // Collects the caption of every Label below the form, at any depth, so a help text can be
    // found whatever panel holds it.
    static QStringList LabelTexts(const Form& f) {
        QStringList texts;
        for (const Label* l : f.findChildren<Label*>()) texts << l->Caption();
        return texts;
    }
};

// One help window to check: how to reach it from the context, its caption and size, the name of
// its close button, the label lines it must contain and the text box lines it must contain. An
// empty Memo means the window is not checked for a text box.
struct HelpCase {
    const char* Caption;
    Form* (*Window)(AppContext&);
    int Width, Height;
    const char* CloseButton;
    std::vector<const char*> Lines;   // labels that must read exactly so
    std::vector<const char*> Memo{};  // lines of the text box, read exactly so
};

// A lambda with no captures converts to the plain function pointer HelpCase::Window expects; it
// returns the window member the context already holds.
#define WINDOW(member) [](AppContext& c) -> Form* { return c.member; }
const HelpCase HelpCases[] = {
    {"Markera mål",
     WINDOW(InfomarkeramalF),
     408,
     209,
     "Button1",
     {"Ett mål kan markeras som antingen A-, B-, C- eller D-mål.",
      "Upprepade klick i en ruta där växlar A / B / C / D / -",
      "Musklick i de färgade rutorna nedtill fyller i eller avmarkerar", "flera mål på en gång. Prova funktionen."}},
    {"Tipstecken",
     WINDOW(InfoTipsteckenF),
     316,
     174,
     "Button1",
     {"Klick i rutan för ett tipstecken växlar rött / grönt,", "Rött = förbjudet tecken.", "Grönt = tillåtet tecken.",
      "Exempel: Ettan under match 2 markeras röd.", "Det tar bort alla rader i systemet som har en",
      "hemmaseger i andra matchen."}},
    {"Antal mål i matchen",
     WINDOW(InfoAntalmalimatchenF),
     311,
     206,
     "Button1",
     {"Klick i en ruta växlar rött / grönt,", "Rött = förbjudet antal mål.", "Grönt = tillåtet antal mål.",
      "Exempel: Ettan under match 2 markeras röd.", "Det tar bort alla rader i systemet som har ett", "mål i matchen.",
      "Klick i de mindre rutorna växlar flera mål."}},
    {"Målskillnad",
     WINDOW(InfoMalskillnadF),
     317,
     199,
     "Button1",
     {"Klick i en ruta växlar rött / grönt,", "Röd = förbjuden målskillnad.", "Grön = tillåten målskillnad.",
      "Exempel: Ettan under match 2 markeras röd.", "Det tar bort alla rader där hemma- eller borta-",
      "laget vinner med uddamålet.", "Klick i de mindre rutorna växlar alla."}},
    {"Antal A, B, C och D", WINDOW(AntalABCDF), 305, 352, "Button1", {"Klicka i rutorna 0 och 1 under A"}},
    {"Antal tipstecken",
     WINDOW(InfoAntaltipsteckenF),
     309,
     172,
     "Button2",
     {"Hur många hemmasegrar, oavgjorda och", "bortasegrar blir det?", "Klicka och rödmarkera valfria rutor.",
      "Exempel: Nollan är rödmarkerad för ettorna.", "Det tar bort alla rader som inte innehåller en", "hemmaseger."}},
    {"Totalt antal mål",
     WINDOW(InfoTotaltantalmalF),
     325,
     149,
     "Button1",
     {"Hur många mål gör hemmalagen tillsammans?"}},
    {"Folkets tips, kryssfördelningen",
     WINDOW(InfoHemtaFolkeF),
     318,
     177,
     "Button1",
     {"Upprepade klick i en ruta växlar A-B-C-D."}},
    {"Knappar mm",
     WINDOW(InfoKnapparF),
     557,
     456,
     "Button1",
     {},
     {"Nr och antal matcher", "Insats", "Spelprogram", "Spara system", "Hämta system", "Rätta", "Egna rader",
      "Delsystem", "Beräkna rader", "Minska antalet kuponger", "Reducera, se kryssfördelningar", "Se raderna",
      "Se kup.", "Skriva kup.", "Skriva kopior"}},
    {"Beräknat odds",
     WINDOW(InfoUtdelning),
     490,
     233,
     "Button1",
     {},
     {"Programmet beräknar oddsen från senast hämtade kryssfördelning."}},
    {"Hur programmet används", WINDOW(InfoPgm), 491, 490, "Button1", {}},
    {"Om inlämningen till Spelbolaget",
     WINDOW(InfoInl),
     400,
     260,
     "Button2",
     {},
     {"1. Klicka på \"Lämna in till Spelbolaget\" på huvudsidan.", "2. Logga in hos Spelbolaget.",
      "3. Välj vilka rader som ska lämnas in.", "5. Betala. Med klick på Betala-knappen blir det klart."}},
};
#undef WINDOW

// For each help window: caption, size, cream colour, no minimise button, its label and box texts,
// then a non-modal show centred on the main window, and a click on its close button, which must
// read "Stäng" and hide it.
TEST_F(HelpWindows, ShowTheirTextsBesideTheMainWindowAndCloseOnStang) {
    for (const HelpCase& c : HelpCases) {
        SCOPED_TRACE(c.Caption);
        Form* w = c.Window(ctx);
        EXPECT_EQ(w->Caption(), QString::fromUtf8(c.Caption));
        EXPECT_EQ(w->size(), QSize(c.Width, c.Height));
        EXPECT_EQ(w->Color(), palette::Cream);
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        const QStringList texts = LabelTexts(*w);
        // Contains rather than equality: a window may hold more labels than the table lists, but
        // each listed line must match a whole caption exactly.
        for (const char* line : c.Lines) EXPECT_TRUE(texts.contains(QString::fromUtf8(line))) << line;
        if (!c.Memo.empty()) {
            auto* memo = w->findChild<Memo*>("Memo1");
            ASSERT_NE(memo, nullptr);
            EXPECT_TRUE(memo->isReadOnly());
            // The box text is split at newlines, so each table line must equal one whole line of
            // the box.
            const QStringList memoLines = memo->Text().split('\n');
            for (const char* line : c.Memo) EXPECT_TRUE(memoLines.contains(QString::fromUtf8(line))) << line;
        }

        w->Show();
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->IsModalShowing());
        EXPECT_EQ(w->windowModality(), Qt::NonModal);
        // Centred on the main window by the frames, as the screen shows them
        // once the window manager (when one runs) has framed the window.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // Without a window manager no frame is ever added, so only the centre test
                // applies; with one, the wait goes on until the help window is framed. Two pixels
                // of Manhattan distance allow for rounding when a size is halved.
                const test::XFrame help = test::XFrameOf(*w), main = test::XFrameOf(*ctx.Vindra);
                return (help.Framed || !test::WindowManagerRuns()) &&
                       (help.Geometry.center() - main.Geometry.center()).manhattanLength() <= 2;
            },
            test::PatientMs));

        auto* close = w->findChild<Button*>(c.CloseButton);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), QString::fromUtf8("Stäng"));
        // The click must hide the window at once; the visibility check that follows does not wait.
        close->Click();
        EXPECT_FALSE(w->isVisible());
    }
    // A worked example in the odds help text, checked once after the loop because the table only
    // lists the box's first line.
    EXPECT_TRUE(
        ctx.InfoUtdelning->Memo1->Text().contains(QString::fromUtf8("30 % av 20 %, dvs 6 % av alla inlämnade rader")));
}

// A second Show of a window that is already open must bring that same window forward. An unchanged
// count of top-level widgets shows that no new window was created.
TEST_F(HelpWindows, SeveralOpenAtOnceAndASecondOpenBringsTheSameWindowToTheFront) {
    Form* signs = ctx.InfoTipsteckenF;
    Form* diffs = ctx.InfoMalskillnadF;
    const int windowsBefore = QApplication::topLevelWidgets().size();
    // A real display activates a window when its server says so, some time
    // after the request: wait for it rather than for one pass of events.
    signs->Show();
    diffs->Show();
    // Polls until the given form is the application's active window or PatientMs runs out, and
    // returns whether it got there.
    const auto activeBecomes = [](Form* w) {
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, vindra::test::PatientMs);
    };
    EXPECT_TRUE(activeBecomes(diffs));

    // Here signs is already open behind diffs; showing it again must make it active while both
    // stay visible.
    signs->Show();
    EXPECT_TRUE(activeBecomes(signs));
    EXPECT_TRUE(signs->isVisible());
    EXPECT_TRUE(diffs->isVisible());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}

// ---------------------------------------------------------------- the guide

const char* const GuideHeadings[] = {
    "Spelprogram",
    "Välja mål",
    "Krav på raderna",
    "Konstruera system",
    "Reducering",
    "1. Rak reducering",
    "2. Varierande reducering.",
    "Inlämning av spelet",
    "Ombud",
    "Spelbolaget",
    "Rättning",
    "Andelsbolag",
    "Ansvar",
    "Lycka till med spelet!",
};

// The first page line that follows the pair of lines, or -1.
int LineAfterPair(const QStringList& lines, const char* first, const char* second) {
    // The bound i + 1 < size keeps lines[i + 1] in range and makes lists of fewer than two lines
    // return -1 at once. A match at the start returns 2, so any result above 0 means the pair was
    // found.
    for (int i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == QString::fromUtf8(first) && lines[i + 1] == QString::fromUtf8(second)) return i + 2;
    return -1;
}

// The guide's box: size, read-only, a scroll bar always shown, and its text line by line, with the
// first and last lines, two line breaks and the order of the headings.
TEST_F(HelpWindows, GuideShowsItsTextLineByLineInAReadOnlyScrollingBox) {
    TInfoPgm& guide = *ctx.InfoPgm;
    EXPECT_EQ(guide.Memo1->size(), QSize(441, 409));
    EXPECT_TRUE(guide.Memo1->isReadOnly());
    EXPECT_EQ(guide.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // ShownLines gives the lines as the box lays them out. Equality with the text split at
    // newlines means no line wraps in the box.
    const QStringList shown = guide.Memo1->ShownLines();
    // Every line of the text fits the box, so the printout follows the text as written.
    EXPECT_EQ(shown, guide.Memo1->Text().split('\n'));
    // "Skriv" prints lines 0 to LastPrintedGuideLine: the whole guide reaches paper.
    EXPECT_LE(shown.size(), LastPrintedGuideLine + 1);
    EXPECT_EQ(shown.first(), "Kavett Vindra version 9");
    EXPECT_EQ(shown.last(), "Lycka till med spelet!");
    // Requiring the second line straight after the first checks where the guide's text breaks, not
    // only that the words are present.
    EXPECT_GT(LineAfterPair(shown, "Grön bakgrund markerar tillåtet och röd", "förbjudet."), 0);
    EXPECT_GT(LineAfterPair(shown, "Observera att det blir olika rader varje gång man konstruerar ett",
                            "reducerat systemet."),
              0);
    // filter matches substrings, so a count of exactly one means that sentence appears on a single
    // line and only once.
    EXPECT_TRUE(shown.filter("Programmet går då slaviskt igenom alla rader som finns inom ramen").size() == 1);
    int previous = -1;
    // Each heading is searched for after the previous one's index. A missing heading gives -1 and
    // one out of order gives an earlier index, and either way EXPECT_GT fails.
    for (const char* heading : GuideHeadings) {
        const int at = static_cast<int>(shown.indexOf(QString::fromUtf8(heading), previous + 1));
        EXPECT_GT(at, previous) << heading;
        previous = at;
    }
}

// A guide window of its own over a printer of its own.
struct GuidePrint {
    test::FakeServices Fakes;
    test::ScriptedDialogs& Dialogs = Fakes.Dialogs;
    test::RecordingPrinter& Printer = Fakes.Printer;
    AppContext Ctx;
    TInfoPgm Guide{Ctx};
    explicit GuidePrint(SystemModel& m) : Ctx{m, Fakes.All} {}
};

TEST_F(HelpWindows, GuidePrintsLinesZeroTo140InPagesOfTheLinesThatFit) {
    // A4 at 600 dpi: 1 cm margins are 236 pixels.
    struct Case {
        int PointSize;
        int LinesPerPage;
        int Pages;
        int Step;
    };
    // At 8 points, 141 lines at 76 a page give pages of 76 and 65 lines, so 2 pages. At 13 points,
    // 141 = 3 × 47, so the third page ends the text and no fourth page is started. At 700 points
    // the step is 0 and each line gets its own page.
    const Case cases[] = {
        {8, 76, 2, 87},    // the default font
        {13, 47, 3, 141},  // 141 lines fill three pages exactly: no empty page follows
        {700, 1, 141, 0},  // not one line fits between the margins: one line a page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.PointSize);
        GuidePrint p(*all->Model);
        const FontDescription font{"Tahoma", c.PointSize};
        p.Dialogs.Fonts.push_back(font);
        // Button3 opens the font dialog, which returns the scripted font; Button4 prints with it.
        p.Guide.Button3->Click();
        p.Guide.Button4->Click();

        const QStringList shown = p.Guide.Memo1->ShownLines();
        EXPECT_EQ(p.Printer.Documents, 1);
        EXPECT_FALSE(p.Printer.InDocument);
        EXPECT_EQ(p.Printer.Pages, c.Pages);
        ASSERT_EQ(p.Printer.Texts.size(), 141u);
        for (int i = 0; i <= 140; ++i) {
            const auto& t = p.Printer.Texts[static_cast<std::size_t>(i)];
            SCOPED_TRACE(i);
            EXPECT_EQ(t.Page, i / c.LinesPerPage + 1);
            EXPECT_EQ(t.X, 236);
            EXPECT_EQ(t.Y, 236 + (i % c.LinesPerPage) * c.Step);
            EXPECT_EQ(t.Value, shown.value(i));
            EXPECT_EQ(t.Font, font);
        }
    }
}

// With one font queued, the second Button3 click finds the queue empty and counts as cancelled.
// FontsOffered shows that each dialog opens on the current font: first Tahoma 8, then the chosen
// one. The cancel leaves the chosen font in place.
TEST_F(HelpWindows, GuideFontStartsAsTahoma8AndACancelledDialogKeepsIt) {
    GuidePrint p(*all->Model);
    EXPECT_EQ(p.Guide.PrintFont(), (FontDescription{"Tahoma", 8}));

    const FontDescription chosen{"Arial", 10, true, false};
    p.Dialogs.Fonts.push_back(chosen);
    p.Guide.Button3->Click();
    p.Guide.Button3->Click();  // cancelled
    ASSERT_EQ(p.Dialogs.FontsOffered.size(), 2u);
    EXPECT_EQ(p.Dialogs.FontsOffered[0], (FontDescription{"Tahoma", 8}));
    EXPECT_EQ(p.Dialogs.FontsOffered[1], chosen);
    EXPECT_EQ(p.Guide.PrintFont(), chosen);

    p.Guide.Button4->Click();
    EXPECT_EQ(p.Printer.Texts.front().Font, chosen);

    // The printer setup is recorded through the printer's Setups counter.
    p.Guide.Button2->Click();  // "Skrivare"
    EXPECT_EQ(p.Printer.Setups, 1);
}

// When the printer cannot begin a document, no document is counted, no text is drawn and the user
// gets one message.
TEST_F(HelpWindows, GuidePrintThatCannotStartSaysSoAndPrintsNothing) {
    GuidePrint p(*all->Model);
    p.Printer.BeginFails = true;
    p.Guide.Button4->Click();
    EXPECT_EQ(p.Printer.Documents, 0);
    EXPECT_TRUE(p.Printer.Texts.empty());
    EXPECT_EQ(p.Dialogs.Messages, std::vector<QString>{QString::fromUtf8("Utskriften kunde inte startas.")});
}

// X uses the width: 2375 / 100 = 23.75 px/mm, 10 mm = 237.5, which rounds to the even 238. Y uses
// the height: 23.65 × 10 = 236.5, which rounds to the even 236. Only two lines are given, yet 141
// texts are still printed.
TEST_F(HelpWindows, GuideMarginsRoundHalvesToEvenAndMissingLinesPrintEmpty) {
    test::RecordingPrinter guidePrinter;
    // 23.65 and 23.75 pixels a millimetre: margins of 236.5 and 237.5 pixels.
    guidePrinter.HeightPx = 2365;
    guidePrinter.HeightMm = 100;
    guidePrinter.WidthPx = 2375;
    guidePrinter.WidthMm = 100;
    PrintGuideLines(guidePrinter, dialogs, FontDescription{"Tahoma", 8}, {"Första", "Andra"});
    ASSERT_EQ(guidePrinter.Texts.size(), 141u);
    EXPECT_EQ(guidePrinter.Texts[0].X, 238);
    EXPECT_EQ(guidePrinter.Texts[0].Y, 236);
    EXPECT_EQ(guidePrinter.Texts[1].Value, "Andra");
    for (std::size_t i = 2; i < printer.Texts.size(); ++i) EXPECT_EQ(printer.Texts[i].Value, "");
}

// Waits up to 30 seconds and returns only standard output. A tool that fails to start or writes
// nothing gives an empty string, which makes the checks that read it fail.
QString RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The same print goes through the real Qt printer into a PDF, which is then read back with pdfinfo
// and pdftotext to check the page count, the page break after 76 lines and the 1 cm margins.
TEST_F(HelpWindows, GuidePrintoutOnTheQtPrinterHasTheSamePagesAndLines) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("guide.pdf");
    test::FakeServices fakes;
    fakes.Dialogs.FileNames = {pdf};  // the job's file, asked at the print
    {
        // The printer and the guide live only inside this block, so both are gone before the tools
        // read the file.
        QtPrinter qtPrinter(pdf);
        AppContext local{*all->Model, {fakes.Dialogs, qtPrinter, fakes.Clock, fakes.Random, fakes.Work, fakes.Browser}};
        TInfoPgm guide(local);
        guide.Button4->Click();
    }
    // The lines are taken from the shared guide, which holds the same text as the one that
    // printed.
    const QStringList shown = ctx.InfoPgm->Memo1->ShownLines();

    // The \n after the count keeps a larger number beginning with 2 from matching.
    EXPECT_TRUE(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+2\\n")));
    auto pageLines = [&](int page) {
        const QString text =
            RunTool("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"});
        QStringList lines;
        // -layout pads lines with spaces to keep columns, so each line is trimmed before it is
        // compared.
        for (const QString& l : text.split('\n')) lines << l.trimmed();
        return lines;
    };
    const QStringList page1 = pageLines(1), page2 = pageLines(2);
    ASSERT_FALSE(page1.isEmpty());
    EXPECT_EQ(page1.first(), shown[0]);
    EXPECT_TRUE(page1.contains(QString::fromUtf8("Grön bakgrund markerar tillåtet och röd")));
    EXPECT_FALSE(page1.contains(shown[76]));
    ASSERT_FALSE(page2.isEmpty());
    EXPECT_EQ(page2.first(), shown[76]);

    // The first word stands 1 cm (28.35 points) from the left and top edges.
    const QString bbox = RunTool("pdftotext", {"-f", "1", "-l", "1", "-bbox", pdf, "-"});
    // The first match in the -bbox output is the page's first word. 28.35 points is 10 mm × 72 /
    // 25.4; the vertical check allows more slack than the horizontal one.
    const QRegularExpression word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"");
    const auto m = word.match(bbox);
    ASSERT_TRUE(m.hasMatch());
    EXPECT_NEAR(m.captured(1).toDouble(), 28.35, 1.0);
    EXPECT_NEAR(m.captured(2).toDouble(), 28.35, 3.0);
}

// ---------------------------------------------------------------- the about window

TEST_F(HelpWindows, AboutWindowShowsNameAndVersionModallyUntilOk) {
    // The about window: caption, size and colours, bold name and version, then a real modal run
    // that OK ends, and then Return and keypad Enter closing it as OK does.
    TAboutBox& about = *ctx.AboutBox;
    EXPECT_EQ(about.Caption(), "Kavett");
    EXPECT_EQ(about.size(), QSize(375, 240));
    EXPECT_EQ(about.Color(), colors::White);
    EXPECT_EQ(about.Panel1->Brush(), colors::Silver);
    EXPECT_EQ(about.ProductName->Caption(), "Kavett Vindra");
    EXPECT_EQ(about.Version->Caption(), "version 9.3");
    EXPECT_TRUE(about.ProductName->Bold());
    EXPECT_TRUE(about.Version->Bold());

    // The real modal loop: OK ends it.
    auto savedHook = Form::ModalHook();
    // With the hook cleared, ShowModal runs its own loop instead of the one the tests install. The
    // saved hook is put back afterwards so later tests keep theirs.
    Form::ModalHook() = nullptr;
    bool modalWhenShown = false, endedByOk = false;
    // A zero timer fires once the modal loop is running, so it sees the window while it is modal
    // and clicks OK from inside the loop.
    QTimer::singleShot(0, &about, [&] {
        modalWhenShown = about.isVisible() && about.IsModalShowing();
        about.OKButton->Click();
        endedByOk = !about.isVisible();
    });
    // If OK fails to end the loop, this later timer closes the form so that ShowModal still
    // returns.
    QTimer::singleShot(vindra::test::PatientMs, &about, [&] { about.CloseForm(); });  // never wait for ever
    about.ShowModal();
    Form::ModalHook() = savedHook;
    EXPECT_TRUE(modalWhenShown);
    EXPECT_TRUE(endedByOk);
    EXPECT_FALSE(about.IsModalShowing());

    // OK is the default button: Return and the keypad's Enter close the
    // window as a click does. The keys go to the active window, as the
    // window system delivers them.
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
        about.Show();
        ASSERT_TRUE(vindra::test::WaitUntilActive(about));
        QTest::keyClick(about.windowHandle(), key, modifiers);
        EXPECT_FALSE(about.isVisible()) << key;
    }
}

// ---------------------------------------------------------------- pictures

TEST_F(HelpWindows, SavesPicturesOfTheGuideTheAboutWindowAndAHelpWindow) {
    // Saves an image of each window under its object name. processEvents lets each one lay out and
    // paint before grab takes the picture.
    for (Form* w : {static_cast<Form*>(ctx.InfoPgm), static_cast<Form*>(ctx.AboutBox),
                    static_cast<Form*>(ctx.InfoTipsteckenF), static_cast<Form*>(ctx.AntalABCDF)}) {
        w->Show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->grab().save(test::PicturePath(w->objectName() + ".png")));
    }
}

}  // namespace
