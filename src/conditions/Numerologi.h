#pragma once
// The goal-digit condition editor "Villkor på målsiffror": for each of 22
// patterns of repeated goal values (pairs, triples, ...) whether a row must
// have it, may have it or must not have it.

#include "context/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

class TNummer : public Form {
public:
    explicit TNummer(AppContext& ctx);

    // Blanks all 66 state cells, the hidden and off-screen rows included.
    void ClearNumerologyMarks();
    // "X" in the cell of each pattern's state; the main window's CBNr is
    // unticked and disabled when every pattern may occur, else enabled and
    // ticked.
    void ShowNumerologyConditions();
    // Each activation: beside the main window, and redrawn from the table.
    void FormActivate();

    // The state cells <stem>1, <stem>2, <stem>3 of each pattern, by its index
    // 0..21 in DigitPatterns (ettpar1 is State[ettpar][1]).
    Table<Table<Label*, 1, 3>, 0, 21> State{};
    Table<Label*, 0, 21> Caption{};                  // the row captions
    Button *Button13 = nullptr, *Button1 = nullptr;  // Beräkna rader, Tillbaka

private:
    void CreateControls();
    void ConnectHandlers();
    void StateClicked(int pattern, int state);

    AppContext& ctx_;
};

}  // namespace vindra
