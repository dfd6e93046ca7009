#pragma once
// The result-check window "Rätta": the score per team, the match names, and
// the outputs of a check (the winning row, its coupon, the rows that can
// still win and their odds).

#include "context/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

class TRett : public Form {
public:
    explicit TRett(AppContext& ctx);

    // Hides every output of a check.
    void HideCheckResults();
    // Blanks the ten rows of result labels.
    void ClearCheckRows();
    // Before a system file is loaded: the fetched result's texts hidden, the
    // check rows blank, every score 0.
    void ClearBeforeSystemLoad();
    // The caption of LMatch<m>, m = 1..4.
    void ShowMatchName(int m, const QString& name);

    Label* Lsvarsalternativ;  // kind of the fetched result
    Label* Aktuelltodds;
    Label* LSpelstopp;
    Table<Label*, 1, 4> LMatch{};
    Table<vindra::SpinEdit*, 1, 8> SpinEdit{};  // SpinEdit1..SpinEdit8: goals of team 1..8
    Label* LVinst;                      // "Raden finns"
    Button* Knrknapp;                   // "Visa kupongnr"
    Label* LVinstkupnr;
    Label* LOdds;
    Label* Oddsv;
    Table<Label*, 1, 10> Odds{};               // odds of list line 1..10
    Table<Table<Label*, 1, 8>, 1, 10> LR{};    // [list line 1..10][team 1..8]
};

}  // namespace vindra
