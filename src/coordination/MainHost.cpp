#include "coordination/MainHost.h"

#include <QApplication>

#include "coordination/RowDisplays.h"
#include "mainwindow/Huvf.h"
#include "context/Palette.h"
#include "platform/Services.h"
#include "printing/Fyllkupong.h"
#include "reduction/Reduc.h"

namespace vindra {

namespace {
QString Text(const std::string& s) { return QString::fromStdString(s); }
bool ValidCell(int team, int goal) { return team >= 1 && team <= 8 && goal >= 0 && goal <= 10; }
}  // namespace

void MainHost::ShowMessage(const std::string& text) { ctx_.Dlg.Message(Text(text)); }

FilterSwitches MainHost::ReadFilterSwitches() {
    FilterSwitches s;
    s.Team = main_.CBlagvlk->Checked();
    s.Match = main_.CBMvlk->Checked();
    s.Letter = main_.CBADvlk->Checked();
    s.Result = main_.CBSperr->Checked();
    s.Payout = main_.CBPoeng->Checked();
    s.Digit = main_.CBNr->Checked();
    s.Goal = main_.CBMalsk->Checked();
    s.Group = main_.CBMarkering->Checked();
    return s;
}

std::optional<GoalLimitTexts> MainHost::ReadGoalLimitTexts() {
    return GoalLimitTexts{main_.EMinmal->Text().toStdString(),  main_.EMaxmal->Text().toStdString(),
                          main_.EMinmalH->Text().toStdString(), main_.EMaxmalH->Text().toStdString(),
                          main_.EMinmalB->Text().toStdString(), main_.EMaxmalB->Text().toStdString()};
}

void MainHost::WriteGoalLimitTexts(const GoalLimitTexts& texts) {
    Edit* edits[6] = {main_.EMinmal,  main_.EMaxmal,  main_.EMinmalH,
                      main_.EMaxmalH, main_.EMinmalB, main_.EMaxmalB};
    for (int i = 0; i < 6; ++i) edits[i]->SetText(Text(texts[static_cast<std::size_t>(i)]));
}

void MainHost::ShowComputedRowCount(int rowCount) {
    ShowComputedRowCountInWindows(ctx_, rowCount);
    if (rowCount > 0) {
        // With rows the row buttons are usable; without rows they keep their state.
        for (Button* b : {main_.Knappreducera, main_.Knappraderna, main_.Knappdelsystem, main_.Knappkopior})
            b->setEnabled(true);
    }
}

void MainHost::ClearDerivedDisplays() {
    ClearKeptRowsGrid(ctx_);
    ClearRemovedRowsGrid(ctx_);
    HideCheckResults(ctx_);
    main_.LAntalkuponger->SetCaption("0");
    ResetRowDisplaysInWindows(ctx_);
}

void MainHost::ShowRowCountTexts(const std::string& oreduc, const std::string& system,
                                 const std::string& ram) {
    main_.LOreduc->SetCaption(Text(oreduc));
    main_.LSystem->SetCaption(Text(system));
    main_.LRam->SetCaption(Text(ram));
}

void MainHost::PaintLetterCell(int team, int goal, int letter, bool marked) {
    if (!ValidCell(team, goal) || letter < 1 || letter > 4) return;
    main_.S[team][goal][letter]->SetBrush(marked ? LetterColor(letter) : colors::White);
    main_.L[team][goal][letter]->setVisible(marked);
}

void MainHost::PaintGoalCell(int team, int goal, int letter) {
    if (!ValidCell(team, goal)) return;
    main_.K[team][goal]->SetColor(LetterColor(letter));
}

void MainHost::PaintGoalHeading(int team, int goal) {
    if (!ValidCell(team, goal)) return;
    main_.SM[team][goal]->SetColor(palette::MainBackground);
}

void MainHost::ShowMatchCountLayout(int matchCount) {
    main_.ShowMatchCount(matchCount);
    ShowGroupWindowMatchCount(ctx_, matchCount);
}

void MainHost::WriteMaxLimitTexts(int total, int home, int away) {
    main_.EMaxmal->SetText(QString::number(total));
    main_.EMaxmalH->SetText(QString::number(home));
    main_.EMaxmalB->SetText(QString::number(away));
}

// ---------------------------------------------------------------- Reduction

void MainHost::ShowBusyCursor(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    // The long-work state shows the hourglass and makes a left click stop
    // the run.
    if (busy)
        ctx_.Services.Work.Begin();
    else
        ctx_.Services.Work.End();
}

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

void MainHost::ShowCouponCount(int count) { main_.LAntalkuponger->SetCaption(QString::number(count)); }

void MainHost::DisableCouponButtons(bool couponFillingToo) {
    main_.Knappkopior->setEnabled(false);
    if (couponFillingToo && ctx_.Fyllikup) ctx_.Fyllikup->DisableCouponPrinting();
}

bool MainHost::LeftButtonPressed() { return ctx_.Services.Work.LeftButtonPressed(); }

int MainHost::UniformRandom(int n) { return ctx_.Services.Rand.Uniform(n); }

}  // namespace vindra
