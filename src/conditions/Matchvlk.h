#pragma once
// The match-condition editor "Matchvillkor": twenty slots, five shown at a
// time. A slot covers matches and bounds how many of them have their goals
// inside an interval, the total of their goals, and how many of them have a
// goal difference inside a second interval.

#include "conditions/EditorParts.h"
#include "context/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

class TMatchvillkorF : public Form {
public:
    explicit TMatchvillkorF(AppContext& ctx);

    // The caption of the five match labels LV1M<m>..LV5M<m>, m = 1..4.
    void ShowMatchName(int m, const QString& name);

    // "<n> rader" of the last computation, "0 rader" after a reset.
    void ShowRowCount(int rowCount);

    // Shows the five slots from the scroll position (boxes before titles).
    // Boxes and spin edits that change run their handlers; the count label
    // is then written from the active flags.
    void ShowMatchConditions();
    // ScrollBar1 to the first slot, then ShowMatchConditions (the whole-system reset
    // and the redraw after a system load).
    void ShowFromFirstSlot();
    // The window closed when it is open (the whole-system reset).
    void CloseWhenOpen();
    // Counts the active slots into Lantalmatchvillkor and onto the main window.
    void CountActiveMatchConditions();
    // Each activation: the goal spin edits and goal counts 3 to 0 from the
    // tables, enabled states by the number of matches.
    void FormActivate();

    // ---- Controls, indexed as their names read ----
    Table<Table<Label*, 1, 4>, 1, 5> LV{};   // LV<k>M<m>: match m in block k
    Table<Table<Label*, 0, 4>, 1, 5> L{};    // L<k><n>: count n inside the goal interval
    Table<Table<Label*, 0, 4>, 1, 5> Lms{};  // Lms<k><n>: count n inside the difference interval
    Table<Label*, 1, 5> LVillkor{};
    Table<CheckBox*, 1, 5> CBAktiv{};
    Table<SpinEdit*, 1, 5> SEmin{}, SEmax{};      // SE<k>min, SE<k>max: goals of one match
    Table<SpinEdit*, 1, 5> SENmin{}, SENmax{};    // SEN<k>min, SEN<k>max: total goals
    Table<SpinEdit*, 1, 5> SEMsmin{}, SEMsmax{};  // SEMs<k>min, SEMs<k>max: goal difference
    ScrollBar* ScrollBar1 = nullptr;
    Label* Lantalmatchvillkor = nullptr;
    Label* LRadredov = nullptr;
    Button *Button2 = nullptr, *Button13 = nullptr, *Button1 = nullptr;  // Info, Beräkna rader, Tillbaka

private:
    void CreateControls();
    void ConnectHandlers();

    AppContext& ctx_;
    SlotEditor slots_;
    Table<Table<SwitchCell*, 1, 4>, 1, 5> matchCells_{};
    Table<Table<SwitchCell*, 0, 4>, 1, 5> goalCountCells_{};
    Table<Table<SwitchCell*, 0, 4>, 1, 5> diffCountCells_{};
};

}  // namespace vindra
