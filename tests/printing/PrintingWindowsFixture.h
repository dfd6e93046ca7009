#pragma once
// The windows made as at start over the printing folder's scripted dialogs
// and recording printer (PrintingFolderFixture.h), and a two-match system
// that tests can compute and merge into coupons.

#include "app/Startup.h"
#include "coordination/EngineResults.h"
#include "mainwindow/Huvf.h"
#include "model/RowEngine.h"
#include "printing/PrintingFolderFixture.h"
#include "printing/core/CouponBuilder.h"

namespace vindra::test {

// Two matches: home 1 scores 0 or 1, away 1 scores 0, home 2 scores 0 or
// 2, away 2 scores 1; four rows in one coupon.
inline void MakeTwoMatchSystem(AppContext& ctx) {
    SystemModel& m = ctx.Model;
    ShowMatchCountSwitch(ctx, SetMatchCount(m, 2));
    m.GoalMarks[1][0] = m.GoalMarks[1][1] = LetterA;
    m.GoalMarks[2][0] = LetterB;
    m.GoalMarks[3][0] = m.GoalMarks[3][2] = LetterC;
    m.GoalMarks[4][1] = LetterD;
    ShowRowCountTexts(ctx, ComputeFullSystemSize(m));
    ShowComputeResult(ctx, ComputeRows(m));
    BuildCouponsCore(m, *ctx.Run);
    m.CouponsBuilt = 1;
}

class PrintingWindows : public PrintingFolder {
protected:
    void SetUp() override {
        Printer.WidthPx = 2100;
        Printer.HeightPx = 2970;
        CreateAllWindows(Ctx);
        Model->ProgramFolder = (QDir::toNativeSeparators(Folder.path()) + QDir::separator()).toStdString();
    }
    void TearDown() override { DestroyAllWindows(Ctx); }

    void TwoMatchSystem() { MakeTwoMatchSystem(Ctx); }

    const RecordingPrinter::Text* Printed(const QString& value) const {
        for (const auto& t : Printer.Texts)
            if (t.Value == value) return &t;
        return nullptr;
    }
};

}  // namespace vindra::test
