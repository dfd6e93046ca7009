#include "coordination/MainHost.h"

#include <QApplication>

#include "coordination/EngineResults.h"
#include "coordination/RowDisplays.h"
#include "mainwindow/Huvf.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "printing/Fyllkupong.h"
#include "reduction/Reduc.h"

namespace vindra {

namespace {
bool ValidCell(int team, int goal) { return team >= 1 && team <= 8 && goal >= 0 && goal <= 10; }
}  // namespace

void MainHost::ShowMessage(const std::string& text) { ctx_.Dlg.Message(Utf8(text)); }

void MainHost::ShowGoalLimitTexts(const GoalLimitTexts& texts) { vindra::ShowGoalLimitTexts(ctx_, texts); }

void MainHost::ShowRowCountTexts(const std::string& oreduc, const std::string& system,
                                 const std::string& ram) {
    vindra::ShowRowCountTexts(ctx_, RowCountTexts{oreduc, system, ram});
}

void MainHost::PaintLetterCell(int team, int goal, int letter, bool marked) {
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

void MainHost::ShowUnreducedRowCount(int count) {
    if (ctx_.Reducera) ctx_.Reducera->ShowUnreducedRowCount(count);
}

void MainHost::EnableRemoveReduction(bool enabled) {
    if (ctx_.Reducera) ctx_.Reducera->EnableRemoveReduction(enabled);
}

void MainHost::ClearReducedDistribution() { vindra::ClearReducedDistribution(ctx_); }

void MainHost::WriteReducedDistribution(const TeamGoalGrid<Integer>& percent) {
    if (ctx_.Reducera) ctx_.Reducera->WriteReducedDistribution(percent);
}

void MainHost::ShowCouponCount(int count) { main_.ShowCouponCount(count); }

void MainHost::DisableCouponButtons(bool couponFillingToo) {
    main_.DisableCopiesButton();
    if (couponFillingToo && ctx_.Fyllikup) ctx_.Fyllikup->DisableCouponPrinting();
}

}  // namespace vindra
