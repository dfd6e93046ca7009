// One printout through the Qt printer into a PDF at 254 dpi (10 px/mm),
// read back with pdfinfo and pdftotext: the pages, the coupon title, a
// condition line and the Swedish letters come out as printed.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/Startup.h"
#include "coordination/EngineResults.h"
#include "mainwindow/Huvf.h"
#include "model/RowEngine.h"
#include "model/SystemModel.h"
#include "platform/QtServices.h"
#include "printing/Anteckna.h"
#include "printing/Skriv.h"
#include "printing/core/CouponBuilder.h"
#include "support/TestDoubles.h"

namespace vindra::test {
namespace {

// Returns the tool's standard output as UTF-8, or an empty string if it does not finish within 30
// seconds, so the checks below fail instead of hanging.
QString RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(PdfPrintout, ATwoMatchSystemReadsBackAsPrinted) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("system.pdf");
    auto model = CreateModel();
    FakeServices fakes;
    fakes.Dialogs.FileNames = {pdf};  // the job's file, asked at the print
    QtPrinter printer(pdf);
    // 254 dpi is 10 pixels per millimetre (254 / 25.4), the scale the printing code's coordinates
    // assume.
    printer.SetResolution(254);
    // A4 is 595 x 842 points: 2099 x 2970 pixels at 254 dpi.
    ASSERT_NEAR(printer.PageWidthPx(), 2100, 1);
    ASSERT_EQ(printer.PageWidthMm(), 210);
    PlatformServices services{fakes.Dialogs, printer, fakes.Clock, fakes.Random, fakes.Work, fakes.Browser};
    AppContext ctx{*model, services};
    CreateAllWindows(ctx);
    {
        SystemModel& m = *model;
        ShowMatchCountSwitch(ctx, SetMatchCount(m, 2));
        // Goal marks of 2, 1, 2 and 1 per team make 2 x 1 x 2 x 1 = 4 rows.
        m.GoalMarks[1][0] = m.GoalMarks[1][1] = LetterA;
        m.GoalMarks[2][0] = LetterB;
        m.GoalMarks[3][0] = m.GoalMarks[3][10] = LetterC;
        m.GoalMarks[4][1] = LetterD;
        ShowComputeResult(ctx, ComputeRows(m));
        // Coupons are built from the rows computed above, so ComputeRows must run first.
        BuildCouponsCore(m, *ctx.Run);
        m.CouponsBuilt = 1;
        // Forbidding sign 1 of match 2 gives the "Match 2: 1" line under "Förbjudna tipstecken".
        m.MatchSignAllowed[2][1] = 0;
        ctx.Vindra->ESystemnamn->SetText("Vårt system");
        ctx.Anteckningar->Memo1->SetText("Andelar: Åsa, Ärlig och Örjan");
        TSkriva& w = *ctx.Skriva;
        // All four parts are ticked, so the one page holds the frame, the other conditions, the
        // coupon and the notes.
        for (CheckBox* box : {w.CBRamen, w.CBOvrigt, w.CBKupong, w.CBAnteckningar}) box->SetChecked(true);
        w.Button3->Click();
    }
    DestroyAllWindows(ctx);
    // The streamed Messages[0] is only evaluated when the assertion fails, that is, when the list
    // is not empty.
    ASSERT_TRUE(fakes.Dialogs.Messages.empty()) << fakes.Dialogs.Messages[0].toStdString();

    const QString info = RunTool("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    // Either form of the 595-point A4 width in pdfinfo's page-size line passes.
    EXPECT_TRUE(info.contains("595.") || info.contains("595 x")) << info.toStdString();
    const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
    for (const char* expected : {"Vårt system", "Vindra nr 1", "Insats:1", "Systemramen", "FC", "Förbjudna tipstecken",
                                 "Match 2: 1", "Kup. 1", "Andelar: Åsa, Ärlig och Örjan"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

}  // namespace
}  // namespace vindra::test
