#pragma once
// The result-condition editor "Matchresultat": per-match result conditions
// on the left, any-match result conditions on the right.

#include "conditions/core/ResultConditions.h"
#include "context/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

class TMatchresultat : public Form {
public:
    explicit TMatchresultat(AppContext& ctx);

    // The per-match condition of ScrollBar8, and the three any-match
    // conditions from ScrollBar9. Both recount, so both discard the rows.
    void ShowPerMatchResultCondition();
    void ShowAnyMatchResultConditions();
    // CBSperr on the main window ticked and enabled while any result
    // condition forbids a count, else unticked and disabled.
    void UpdateResultConditionsBox();
    // Label16 and Antalvlkv: the conditions in use of each family; then the
    // rows are discarded and the main window's switch brought in step.
    void CountPerMatchResultConditions();
    void CountAnyMatchResultConditions();
    // The results marked for match m (1..4) in the shown per-match
    // condition, and in the condition of any-match column k (1..3).
    void CountPerMatchMarks(int m);
    void CountAnyMatchMarks(int k);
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
    // Each activation: placed under the main window's top, the controls of
    // matches in play enabled, condition 1 shown, the lists built and drawn.
    void FormActivate();
    void FormClose();

    // The result codes offered in each match's list and their number, as
    // the last activation built them.
    Table<ResultList, 1, 4> PossibleResults{};
    Table<Integer, 1, 4> PossibleResultCount{};

    // ---- Controls, indexed as their names read ----
    // ScrollBar1..4: the result lists of matches 1..4 (0 = top of the list);
    // ScrollBar5..7: the three any-match columns; ScrollBar8: the per-match
    // condition shown; ScrollBar9: the first of the three any-match
    // conditions shown, less one.
    Table<vindra::ScrollBar*, 1, 9> ScrollBar{};
    Table<Table<Label*, 1, 13>, 1, 4> LM{};  // LM<m><k>: result list of match m
    Table<Label*, 1, 4> LMmark{};            // LM1mark..LM4mark: marked results per match
    Table<Label*, 1, 4> LMatch{};
    Table<Table<Label*, 0, 10>, 1, 8> LS{};            // LS<t><g>: goal g of team t, in its letter's colour
    Table<Label*, 0, 4> PerMatchCount{};               // Label100..Label104
    Table<Table<Label*, 1, 12>, 1, 3> LV{};            // LV<k><i>: results of any-match column k
    Table<Table<Label*, 0, 4>, 1, 3> AnyMatchCount{};  // L<k>n<n>
    Table<Label*, 1, 3> LVlk{};                        // LVlkA, LVlkB, LVlkC
    Table<Label*, 1, 3> Lvmark{};                      // Lv1mark..Lv3mark
    Label *Label98 = nullptr, *Label16 = nullptr, *Antalvlkv = nullptr;
    Button *Button13 = nullptr, *Button1 = nullptr;  // Beräkna rader, Tillbaka

private:
    void CreateControls();
    void ConnectHandlers();
    int PerMatchCondition() const { return ScrollBar[8]->Position(); }
    int AnyMatchCondition(int k) const { return ScrollBar[9]->Position() + k; }
    // The code shown in cell k of match m's list, 0 past the end.
    int ListCode(int m, int k) const;
    void PaintListCell(int m, int k, int code);
    void DrawAnyMatchColumn(int k);
    void PerMatchCellClick(int m, int k);
    void PerMatchCountClick(int n);
    void AnyMatchCellClick(int k, int i);
    void AnyMatchCountClick(int k, int n);
    void ResetRowsNow();

    AppContext& ctx_;
};

}  // namespace vindra
