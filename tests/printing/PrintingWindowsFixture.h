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

class PrintingWindows : public PrintingFolder {
protected:
    void SetUp() override {
        Printer.WidthPx = 2100;
        Printer.HeightPx = 2970;
        CreateAllWindows(Ctx);
        Model->ProgramFolder = (QDir::toNativeSeparators(Folder.path()) + QDir::separator()).toStdString();
    }
    void TearDown() override { DestroyAllWindows(Ctx); }

    // Two matches: home 1 scores 0 or 1, away 1 scores 0, home 2 scores 0 or
    // 2, away 2 scores 1; four rows in one coupon.
    void TwoMatchSystem() {
        ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, 2));
        Model->GoalMarks[1][0] = Model->GoalMarks[1][1] = LetterA;
        Model->GoalMarks[2][0] = LetterB;
        Model->GoalMarks[3][0] = Model->GoalMarks[3][2] = LetterC;
        Model->GoalMarks[4][1] = LetterD;
        ShowRowCountTexts(Ctx, ComputeFullSystemSize(*Model));
        ShowComputeResult(Ctx, ComputeRows(*Model));
        BuildCouponsCore(*Model, *Ctx.Run);
        Model->CouponsBuilt = 1;
    }

    const RecordingPrinter::Text* Printed(const QString& value) const {
        for (const auto& t : Printer.Texts)
            if (t.Value == value) return &t;
        return nullptr;
    }
};

}  // namespace vindra::test
