#pragma once
// The windows made as at start over scripted dialogs and a recording printer
// of 10 pixels per millimetre (A4, 2100 x 2970), the program folder moved to
// a fresh temporary folder, and a two-match system that tests can compute
// and merge into coupons.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <memory>

#include "app/Startup.h"
#include "coordination/EngineResults.h"
#include "mainwindow/Huvf.h"
#include "model/RowEngine.h"
#include "model/SystemModel.h"
#include "printing/core/CouponBuilder.h"
#include "support/TestDoubles.h"

namespace vindra::test {

class PrintingWindows : public ::testing::Test {
protected:
    std::unique_ptr<SystemModel> Model = CreateModel();
    FakeServices Fakes;
    ScriptedDialogs& Dialogs = Fakes.Dialogs;
    RecordingPrinter& Printer = Fakes.Printer;
    AppContext Ctx{*Model, Fakes.All};
    QTemporaryDir Folder;

    void SetUp() override {
        Printer.WidthPx = 2100;
        Printer.HeightPx = 2970;
        CreateAllWindows(Ctx);
        Model->ProgramFolder = (QDir::toNativeSeparators(Folder.path()) + QDir::separator()).toStdString();
    }
    void TearDown() override { DestroyAllWindows(Ctx); }

    std::string FolderFile(const char* name) const { return Model->ProgramFolder + name; }
    void WriteFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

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
        BuildCouponsCore(*Model, *Ctx.Host);
        Model->CouponsBuilt = 1;
    }

    const RecordingPrinter::Text* Printed(const QString& value) const {
        for (const auto& t : Printer.Texts)
            if (t.Value == value) return &t;
        return nullptr;
    }

    static QString PicturePath(const QString& name) {
        QDir dir(QCoreApplication::applicationDirPath() + "/../pictures");
        dir.mkpath(".");
        return dir.filePath(name + ".png");
    }
};

}  // namespace vindra::test
