#pragma once
// The forty windows made as at start, the main window shown offscreen, over
// scripted dialogs that can also dismiss a question, and a modal hook that
// records which window was shown modally.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "app/Startup.h"
#include "coordination/EngineResults.h"
#include "mainwindow/Huvf.h"
#include "model/RowEngine.h"
#include "model/SystemModel.h"
#include "support/TestDoubles.h"

namespace vindra::test {

class MainWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<SystemModel> Model = CreateModel();
    FakeServices Fakes;
    ScriptedDialogs& Dialogs = Fakes.Dialogs;
    RecordingPrinter& Printer = Fakes.Printer;
    AppContext Ctx{*Model, Fakes.All};
    TVindra* W = nullptr;
    std::vector<Form*> ModalShown;  // every window shown modally, in order

    void SetUp() override {
        CreateAllWindows(Ctx);
        W = Ctx.Vindra;
        W->Show();
        Form::ModalHook() = [this](Form& f) { ModalShown.push_back(&f); };
    }
    void TearDown() override {
        Form::ModalHook() = [](Form&) {};
        DestroyAllWindows(Ctx);
    }

    template <typename T = QWidget>
    T* Find(const QString& name) {
        T* c = W->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    Label* Lbl(const QString& name) { return Find<Label>(name); }
    Shape* Shp(const QString& name) { return Find<Shape>(name); }
    Button* Btn(const QString& name) { return Find<Button>(name); }
    Edit* Ed(const QString& name) { return Find<Edit>(name); }

    // The count switched the way the row engine does it, without questions.
    void UseMatches(int n) { ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, n)); }

    // Marks a goal by pressing its letter position.
    void Mark(int team, int goal, int letter) {
        Shp("S" + QString::number(team) + QString::number(goal) + QString::number(letter))->Press();
    }

    // Pretends that rows were computed, so a test can see them discarded.
    void PretendRows(int n = 5) {
        Model->RowCount = n;
        Model->RowsComputed = 1;
    }
};

}  // namespace vindra::test
