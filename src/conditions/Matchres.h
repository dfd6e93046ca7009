#pragma once
// The result-condition editor "Matchresultat": per-match result conditions
// on the left, any-match result conditions on the right.

#include "context/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

class TMatchresultat : public Form {
public:
    explicit TMatchresultat(AppContext& ctx);

    // The per-match condition of ScrollBar8, and the three any-match
    // conditions from ScrollBar9.
    void ShowPerMatchResultCondition();
    void ShowAnyMatchResultConditions();
    // CBSperr on the main window ticked and enabled while any result
    // condition forbids a count, else unticked and disabled.
    void UpdateResultConditionsBox();
    // The visible part of match m's result list (m = 1..4).
    void ShowResultListMatch(int m);
    // The whole-system reset's redraw: every list label white and empty, the
    // mark counters "0", the four list bars to the top and the lists drawn,
    // the three any-match column bars moved so each column is redrawn from
    // its top.
    void ResetResultLists();
    // After a system load: per-match condition 1 and any-match conditions
    // 1..3 shown, and the main window's switch brought up to date.
    void ShowFromFirstConditions();

    // ScrollBar1..4: the result lists of matches 1..4 (0 = top of the list);
    // ScrollBar5..7: the three any-match columns; ScrollBar8: the per-match
    // condition shown; ScrollBar9: the first of the three any-match
    // conditions shown.
    Table<vindra::ScrollBar*, 1, 9> ScrollBar{};
    Table<Table<Label*, 1, 13>, 1, 4> LM{};  // LM<m><r>: result list of match m
    Table<Label*, 1, 4> LMmark{};            // LM1mark..LM4mark: marked results per match
};

}  // namespace vindra
