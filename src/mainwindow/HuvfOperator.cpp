// What the draw programme and the public distribution write into the main
// window: the match names, the game number and the goal cells'
// percentages with the time of the fetch.

#include "mainwindow/Huvf.h"
#include "model/SystemModel.h"

namespace vindra {

void TVindra::ShowMatchName(int match, const QString& name) {
    if (match < 1 || match > 4) return;
    // The model keeps every caption the label shows.
    ctx_.Model.MatchNames[match] = name.toStdString();
    LMatch[match]->SetCaption(name);
}

void TVindra::ShowGameNumber() { EVindranr->SetText(QString::number(ctx_.Model.GameNumber)); }

void TVindra::ShowStake() { EInsats->SetText(QString::number(ctx_.Model.Stake)); }

void TVindra::ShowPublicShare(int team, int goal, const QString& text) {
    if (team >= 1 && team <= 8 && goal >= 0 && goal <= GoalF) K[team][goal]->SetCaption(text);
}

void TVindra::ClearPublicDistributionCells() {
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) K[t][g]->SetCaption("0");
    // By letter, not all in the window's colour: the marks stay in force
    // when another draw of the same number of matches is chosen.
    ShowRankColours();
    LHemtad->hide();
}

void TVindra::ShowFetchedAt(const QString& time) { LHemtad->SetCaption(QString::fromUtf8("Hämtad ") + time); }

}  // namespace vindra
