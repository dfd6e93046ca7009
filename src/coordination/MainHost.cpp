/*
 * Implements the EngineHost callbacks that the engine calls while it runs. Messages go to the
 * dialog service. Goal-grid painting goes to the main window after a range check. Reduction
 * progress goes to the reduction window when it exists.
 */
#include "coordination/MainHost.h"

#include <QApplication>

#include "mainwindow/Huvf.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "reduction/Reduc.h"

namespace vindra {

namespace {
// Team 1..8 and goal 0..10 fit the 8×11 grid. For example, team 8 with goal 11 is rejected.
bool ValidCell(int team, int goal) { return team >= 1 && team <= 8 && goal >= 0 && goal <= 10; }
}  // namespace

void MainHost::ShowMessage(const std::string& text) { ctx_.Dlg.Message(Utf8(text)); }

void MainHost::PaintLetterCell(int team, int goal, int letter, bool marked) {
    // The letter must be 1..4. A call outside these ranges is dropped without a message.
    if (!ValidCell(team, goal) || letter < 1 || letter > 4) return;
    main_.PaintLetterCell(team, goal, letter, marked);
}

void MainHost::PaintGoalCell(int team, int goal, int letter) {
    if (!ValidCell(team, goal)) return;
    main_.PaintGoalCell(team, goal, letter);
}

void MainHost::PaintGoalHeading(int team, int goal) {
    if (!ValidCell(team, goal)) return;
    main_.PaintGoalHeading(team, goal);
}

// ---------------------------------------------------------------- Reduction

void MainHost::ShowReducedRowCount(int count) {
    if (ctx_.Reducera) ctx_.Reducera->ShowReducedRowCount(count);
}

void MainHost::ShowReductionStopped(bool shown) {
    if (ctx_.Reducera) ctx_.Reducera->ShowReductionStopped(shown);
}

void MainHost::DisableCopiesButton() { main_.DisableCopiesButton(); }

}  // namespace vindra
