#pragma once
// The letter-group condition editor "Villkor på ABCD": twenty slots, five
// shown at a time. A slot picks rank letters per team and forbids numbers of
// teams whose goal in a row carries a picked letter.

#include "conditions/EditorParts.h"
#include "context/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

class TADVillkor : public Form {
public:
    explicit TADVillkor(AppContext& ctx);

    // Shows the five letter-group slots from ScrollBar1's position: boxes,
    // titles, letter cells with their captions, count cells. A box that
    // changes runs its handler; the count label is then written from the
    // active flags.
    void ShowABCDConditions();
    // ScrollBar1 to the first slot, then ShowABCDConditions (the whole-system
    // reset and the redraw after a system load).
    void ShowFromFirstSlot();
    // The 32 letter cells and captions of block 1.
    void PaintFirstABCDConditionRow();
    // Counts the active slots into LAntalADvillkor and onto the main window.
    void CountActiveABCDConditions();
    // Shown or hidden, in all five blocks: the count cells 5 and 6 and the
    // letter cells and captions of teams 5 and 6 (match 3), or count cells 7
    // and 8 and teams 7 and 8 (match 4).
    void ShowMatch3ABCDControls();
    void HideMatch3ABCDControls();
    void ShowMatch4ABCDControls();
    void HideMatch4ABCDControls();
    // Each activation: the match-3 and match-4 controls by the number of
    // matches, then the slots shown.
    void FormActivate();

    // ---- Controls, indexed as their names read ----
    Table<Table<Table<Label*, 1, 4>, 1, 8>, 1, 5> L{};       // L<k><t><l>: letter l of team t
    Table<Table<Table<Label*, 1, 4>, 1, 8>, 1, 5> Letter{};  // A<k><t>1 .. D<k><t>4: its caption
    Table<Table<Label*, 0, 8>, 1, 5> LS{};                   // LS<k><n>: count n
    Table<Label*, 1, 5> Lv{};
    Table<CheckBox*, 1, 5> CBAktiv{};
    ScrollBar* ScrollBar1 = nullptr;  // the first of the five slots shown
    Label* LAntalADvillkor = nullptr;
    Button *Button13 = nullptr, *Button1 = nullptr;  // Beräkna rader, Tillbaka

private:
    void CreateControls();
    void ConnectHandlers();
    void PaintLetterCells(int block);
    void ShowMatchControls(int match, bool shown);

    AppContext& ctx_;
    SlotEditor slots_;
    Table<Table<Table<SwitchCell*, 1, 4>, 1, 8>, 1, 5> letterCells_{};
    Table<Table<SwitchCell*, 0, 8>, 1, 5> countCells_{};
    // Teams whose controls are on screen for the number of matches of the
    // last activation; a picked letter shows its caption only there.
    Table<bool, 1, 8> teamShown_ = Filled(true);
};

}  // namespace vindra
