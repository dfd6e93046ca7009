#pragma once
// Scripted dialogs and a recording printer of 10 pixels per millimetre (A4,
// 2100 x 2970), the program folder moved to a fresh temporary folder, and
// file helpers; no window is made, so a test makes the ones it needs.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <memory>

#include "context/AppContext.h"
#include "model/SystemModel.h"
#include "support/TestDoubles.h"

namespace vindra::test {

class PrintingFolder : public ::testing::Test {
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
        Model->ProgramFolder = (QDir::toNativeSeparators(Folder.path()) + QDir::separator()).toStdString();
    }

    std::string FolderFile(const char* name) const { return Model->ProgramFolder + name; }
    void WriteFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static QString PicturePath(const QString& name) {
        QDir dir(QCoreApplication::applicationDirPath() + "/../pictures");
        dir.mkpath(".");
        return dir.filePath(name + ".png");
    }
};

}  // namespace vindra::test
