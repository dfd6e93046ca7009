#pragma once
// The goal-condition editor "Målvillkor": twenty slots, five shown at a
// time. A slot marks goal values per team and forbids numbers of teams whose
// goal in a row is marked.

#include "conditions/EditorParts.h"
#include "context/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

class TMalvillkorF : public Form {
public:
    explicit TMalvillkorF(AppContext& ctx);

    // "<n> rader" of the last computation, "0 rader" after a reset.
    void ShowRowCount(int rowCount);

    // Shows the five slots from the scroll position: boxes, titles, cells.
    // A box that changes runs its handler; the count label is then written
    // from the active flags.
    void ShowGoalConditions();
    // ScrollBar1 to the first slot, then ShowGoalConditions (the whole-system reset
    // and the redraw after a system load).
    void ShowFromFirstSlot();
    // Colours the 45 count cells, then the 440 goal cells, from the tables.
    void PaintGoalConditionCells();
    // Counts the active slots into LAntalmalvillkor and onto the main window.
    void CountActiveGoalConditions();
    // The goal cells of teams 5 and 6 and the count cells 5 and 6 (match 3),
    // or of teams 7 and 8 and counts 7 and 8 (match 4), in all five blocks.
    void EnableMatch3GoalCells();
    void DisableMatch3GoalCells();
    void EnableMatch4GoalCells();
    void DisableMatch4GoalCells();
    // Each activation: the match-3 and match-4 cells by the number of matches.
    void FormActivate();

    // ---- Controls, indexed as their names read ----
    Table<Table<Table<Label*, 0, 10>, 1, 8>, 1, 5> M{};  // M<k><t><g>: goal g of team t
    Table<Table<Label*, 0, 8>, 1, 5> L{};                // L<k><n>: count n
    Table<Label*, 1, 5> LVillkor{};
    Table<CheckBox*, 1, 5> CBAktiv{};
    ScrollBar* ScrollBar1 = nullptr;
    Label* LAntalmalvillkor = nullptr;
    Label* LRadredov = nullptr;
    Button *Button1 = nullptr, *Button13 = nullptr, *Button2 = nullptr;  // Info, Beräkna rader, Tillbaka

private:
    void CreateControls();
    void ConnectHandlers();
    void ShowMatchCells(int match, bool enabled);

    AppContext& ctx_;
    SlotEditor slots_;
    Table<Table<Table<SwitchCell*, 0, 10>, 1, 8>, 1, 5> goalCells_{};
    Table<Table<SwitchCell*, 0, 8>, 1, 5> countCells_{};
};

}  // namespace vindra
