// Times the player's heavy actions through the real windows, offscreen: each
// action is started by a click on its button and timed until its result is
// on screen (the windows repainted) or, for a save, until the file is
// complete. Dialogs are scripted; the files go to a fresh temporary folder.
// Best of several runs; one line per case:
//
//   case <action>: <ms> ms
//
// Two fixed systems:
//   cap      four matches, every goal of every team marked, at most 30 goals
//            in all: the computation stops at the cap of 200,000 rows
//   reduced  teams 1 to 6 on goals 0 to 4, team 7 on 0 to 2, team 8 on 0 to
//            3: 187,500 rows, of which every row but each 15th of 8 is kept
//            as a reduction of 100,000 rows
//
// Each action's output is checked against the same action done the plain
// way where there is one: the rows against the plain walk over every
// candidate, the saved file against the plain line-by-line writer, the
// loaded system against the plain reader, the row list against its lines
// formatted one by one. The program exits non-zero when any differs.

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "coordination/EngineResults.h"
#include "coordination/SystemFiles.h"
#include "mainwindow/Huvf.h"
#include "model/EngineHost.h"
#include "model/FileStore.h"
#include "model/RowEngine.h"
#include "model/SystemFile.h"
#include "model/SystemModel.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "printing/Serader.h"
#include "reduction/Reduc.h"
#include "reduction/core/Reduction.h"
#include "support/TestDoubles.h"

using namespace vindra;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Lets the windows repaint what the action changed.
void Settle() { QApplication::processEvents(); }

bool allSame = true;

void Differs(const char* action, const std::string& what) {
    std::printf("case %s: DIFFERS from the plain way: %s\n", action, what.c_str());
    std::fflush(stdout);
    allSame = false;
}

void Report(const char* action, double ms, const std::string& note = {}) {
    std::printf("case %s: %.1f ms%s%s\n", action, ms, note.empty() ? "" : ", ", note.c_str());
    std::fflush(stdout);
}

// The first run of the last action timed, which also pays for what the
// toolkit makes once (a window's first showing, its fonts).
double firstRun = 0;

// The best of runs timings of one action; prepare runs untimed before each.
double Best(int runs, const std::function<void()>& prepare, const std::function<double()>& timed) {
    double best = 0;
    for (int k = 0; k < runs; ++k) {
        if (prepare) prepare();
        const double ms = timed();
        if (k == 0) firstRun = ms;
        best = k == 0 ? ms : std::min(best, ms);
    }
    return best;
}

std::string FirstRun() {
    char text[40];
    std::snprintf(text, sizeof text, "first run %.1f ms", firstRun);
    return text;
}

struct Program {
    std::unique_ptr<SystemModel> Model = CreateModel();
    test::FakeServices Fakes;
    AppContext Ctx{*Model, Fakes.All};

    Program() {
        CreateAllWindows(Ctx);
        Ctx.Vindra->Show();
        Settle();
    }
    ~Program() { DestroyAllWindows(Ctx); }
    TVindra& Main() { return *Ctx.Vindra; }
};

// The goals 0..upTo of team marked with letter A, pressed as the player does.
void MarkGoals(TVindra& w, int team, int upTo) {
    for (int g = 0; g <= upTo; ++g) w.S[team][g][1]->Press();
}

void NewSystem(Program& p) {
    p.Fakes.Dialogs.Answers.push_back(Reply::Yes);  // "Ska ranken raderas?"
    p.Main().Button22->Click();
    p.Fakes.Dialogs.Clear();
}

void CapSystem(Program& p) {
    NewSystem(p);
    for (int t = 1; t <= TeamCount; ++t) MarkGoals(p.Main(), t, 10);
    p.Main().EMaxmal->SetText("30");
}

void ReducedSystem(Program& p) {
    NewSystem(p);
    for (int t = 1; t <= TeamCount; ++t) MarkGoals(p.Main(), t, t <= 6 ? 4 : t == 7 ? 2 : 3);
    p.Main().Button13->Click();
    // A reduction as the reduction window leaves it: the kept rows, their
    // distribution, the counts and the coupon count.
    SystemModel& m = *p.Model;
    m.ReducedRowCount = 0;
    for (int r = 1; r <= m.RowCount; ++r)
        if (r % 15 < 8) m.ReducedRows[++m.ReducedRowCount] = m.Rows[r];
    m.RowsReduced = 1;
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) m.ReducedGoalFrequency[t][g] = 0;
    for (int i = 1; i <= m.ReducedRowCount; ++i)
        for (int t = 1; t <= TeamCount; ++t) ++m.ReducedGoalFrequency[t][m.ReducedRows[i][t]];
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g)
            m.ReducedGoalPercent[t][g] = RoundedPercent(m.ReducedGoalFrequency[t][g], m.ReducedRowCount);
    ShowRowCountTexts(p.Ctx, RowCounts(m));
    p.Main().LAntalkuponger->SetCaption(QString::number(m.ReducedRowCount));
    Settle();
}

// ---------------------------------------------------------------- Konstruera system

void BenchBuildSystem(Program& p) {
    const char* action = "Konstruera system (cap, ends on the message)";
    CapSystem(p);
    SystemModel& m = *p.Model;
    const double ms = Best(
        5, [&] { p.Fakes.Dialogs.Clear(); },
        [&] {
            const auto start = Clock::now();
            p.Main().Button13->Click();
            Settle();
            return MillisecondsSince(start);
        });
    Report(action, ms, FirstRun());

    if (p.Fakes.Dialogs.Messages != std::vector<QString>{QString::fromUtf8("För många rader. Avbryt!")})
        Differs(action, "the message is not the cap's message, once");
    auto plain = CreateModel();
    *plain = m;
    ComputeRowsByWalk(*plain);  // the main window's switches are all off
    if (plain->RowCount != m.RowCount || plain->GoalFrequency != m.GoalFrequency)
        Differs(action, "row count or goal frequencies");
    for (int r = 1; r <= std::min(plain->RowCount, m.RowCount); ++r)
        if (!(plain->Rows[r] == m.Rows[r])) {
            Differs(action, "row " + std::to_string(r));
            break;
        }
}

// ---------------------------------------------------------------- Reducera

// Closes a modal form at the first turn of the event loop after it painted,
// and remembers when that was.
class CloseAfterPaint : public QObject {
public:
    explicit CloseAfterPaint(Form& form) : form_(form) { form.installEventFilter(this); }
    ~CloseAfterPaint() override { form_.removeEventFilter(this); }
    Clock::time_point Shown{};

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == &form_ && e->type() == QEvent::Paint && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                Shown = Clock::now();
                pending_ = false;
                form_.CloseForm();
            });
        }
        return false;
    }

private:
    Form& form_;
    bool pending_ = false;
};

void BenchOpenReduction(Program& p) {
    const char* action = "Reducera, se kryssfördelningar (200,000 rows)";
    CapSystem(p);
    p.Main().Button13->Click();
    Settle();
    TReducera& red = *p.Ctx.Reducera;
    const double ms = Best(5, {}, [&] {
        CloseAfterPaint closer(red);
        const auto start = Clock::now();
        p.Main().Knappreducera->Click();
        Settle();
        return std::chrono::duration<double, std::milli>(closer.Shown - start).count();
    });
    Report(action, ms, FirstRun());

    const SystemModel& m = *p.Model;
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g)
            if (red.L[t][g]->Caption() != QString::number(RoundedPercent(m.GoalFrequency[t][g], m.RowCount))) {
                Differs(action, "percentage of team " + std::to_string(t) + " goal " + std::to_string(g));
                return;
            }
}

// ---------------------------------------------------------------- Se raderna

std::string PlainRowList(const SystemModel& m) {
    const bool reduced = m.RowsReduced == 1;
    const int n = reduced ? m.ReducedRowCount : m.RowCount;
    std::string text = reduced ? "" : "Ej reducerat\n";
    for (int r = 1; r <= n; ++r) text += "\n" + RowListLine(r, reduced ? m.ReducedRows[r] : m.Rows[r], m.MatchCount);
    return text;
}

void BenchRowList(Program& p) {
    const char* action = "Se raderna (a new set of 200,000 rows)";
    const char* again = "Se raderna (the same 200,000 rows again)";
    CapSystem(p);
    TSerad& list = *p.Ctx.Serad;
    auto show = [&] {
        const auto start = Clock::now();
        p.Main().Knappraderna->Click();
        Settle();
        return MillisecondsSince(start);
    };
    // Each run lists other rows: the limit of the total goals alternates.
    int limit = 30;
    const double ms = Best(
        5,
        [&] {
            list.hide();
            p.Main().EMaxmal->SetText(QString::number(limit));
            limit = limit == 30 ? 29 : 30;
            p.Main().Button13->Click();
            Settle();
        },
        show);
    Report(action, ms, FirstRun());
    if (list.Memo1->Text().toStdString() != PlainRowList(*p.Model)) Differs(action, "the listed lines");

    const double againMs = Best(
        5,
        [&] {
            list.Memo1->verticalScrollBar()->setValue(5000);
            list.hide();
            Settle();
        },
        show);
    Report(again, againMs, FirstRun());
    if (list.Memo1->Text().toStdString() != PlainRowList(*p.Model)) Differs(again, "the listed lines");
    if (list.Memo1->verticalScrollBar()->value() != 0) Differs(again, "the list is not at its top");
    list.hide();
    Settle();
}

// ---------------------------------------------------------------- Spara and Hämta

void BenchSaveAndLoad(Program& p, const QString& folder) {
    const char* saveAction = "Spara systemet (100,000 reduced rows)";
    const char* loadAction = "Hämta system (187,500 rows, 100,000 reduced)";
    ReducedSystem(p);
    SystemModel& m = *p.Model;
    const QString file = folder + "/bench.vdr";
    auto& d = p.Fakes.Dialogs;
    const double saveMs = Best(
        5,
        [&] {
            d.FileNames.push_back(file);
            d.Answers.push_back(Reply::Yes);  // replace the file of the run before
        },
        [&] {
            const auto start = Clock::now();
            p.Main().Button8->Click();
            return MillisecondsSince(start);
        });
    const auto bytes = ReadWholeFile(file.toStdString());
    const std::string plain = WriteSystemFileByLines(m, MainWindowControlsToSave(p.Ctx));
    Report(saveAction, saveMs, FirstRun() + ", " + std::to_string(bytes ? bytes->size() : 0) + " bytes");
    if (!bytes || *bytes != plain) Differs(saveAction, "the file's bytes");

    auto saved = CreateModel();
    *saved = m;
    const double loadMs = Best(
        5, [&] { d.FileNames.push_back(file); },
        [&] {
            const auto start = Clock::now();
            p.Main().Button7->Click();
            Settle();
            return MillisecondsSince(start);
        });
    Report(loadAction, loadMs, FirstRun());
    if (!d.Messages.empty()) Differs(loadAction, "a message: " + d.Messages.front().toStdString());
    const SystemFileRead read = ReadSystemFileByLines(*bytes);
    if (!read.Accepted) {
        Differs(loadAction, "the plain reader refuses the file");
        return;
    }
    auto plainLoaded = CreateModel();
    ApplyLoadedSystem(read, *plainLoaded);
    if (WriteSystemFileByLines(m, read.Controls) != WriteSystemFileByLines(*plainLoaded, read.Controls))
        Differs(loadAction, "the loaded system");
    if (m.RowCount != saved->RowCount || m.RowsReduced != 1 || m.ReducedRowCount != saved->ReducedRowCount)
        Differs(loadAction, "the counts after the refresh");
}

// ---------------------------------------------------------------- The file alone

void BenchFileInModel(Program& p) {
    const char* writeAction = "save alone in the model (200,000 reduced rows)";
    const char* readAction = "read alone in the model (200,000 reduced rows)";
    CapSystem(p);
    p.Main().Button13->Click();
    SystemModel& m = *p.Model;
    std::copy(m.Rows.begin(), m.Rows.end(), m.ReducedRows.begin());
    m.ReducedRowCount = m.RowCount;
    m.RowsReduced = 1;
    const SavedControls controls = MainWindowControlsToSave(p.Ctx);
    std::string text;
    const double writeMs = Best(5, {}, [&] {
        const auto start = Clock::now();
        text = WriteSystemFile(m, controls);
        return MillisecondsSince(start);
    });
    Report(writeAction, writeMs, std::to_string(std::count(text.begin(), text.end(), '\n')) + " lines");
    if (text != WriteSystemFileByLines(m, controls)) Differs(writeAction, "the file's bytes");
    SystemFileRead read;
    const double readMs = Best(5, {}, [&] {
        const auto start = Clock::now();
        read = ReadSystemFile(text, FileModel::None);
        return MillisecondsSince(start);
    });
    Report(readAction, readMs);
    const SystemFileRead plain = ReadSystemFileByLines(text);
    if (!read.Accepted || !plain.Accepted) {
        Differs(readAction, "refused: " + read.Fault + plain.Fault);
        return;
    }
    auto fast = CreateModel();
    ApplyLoadedSystem(read, *fast);
    if (WriteSystemFileByLines(*fast, read.Controls) != WriteSystemFileByLines(*plain.Model, plain.Controls))
        Differs(readAction, "the content read");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says so at every raise of a window.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && !text.contains("does not support raise()") && !text.contains("XDG_RUNTIME_DIR"))
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    });
    VindraApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::printf("no temporary folder\n");
        return 1;
    }
    Program p;
    BenchBuildSystem(p);
    BenchOpenReduction(p);
    BenchRowList(p);
    BenchSaveAndLoad(p, folder.path());
    BenchFileInModel(p);
    return allSame ? 0 : 1;
}
