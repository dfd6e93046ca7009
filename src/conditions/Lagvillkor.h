#pragma once
// The team-condition editor "Lagvillkor": twenty slots, five shown at a
// time. A slot marks teams and bounds how many of them score inside a goal
// interval, the total of their goals and the spread between the most and the
// fewest goals among them.

#include "conditions/EditorParts.h"
#include "context/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

class TLagvillkorF : public Form {
public:
    explicit TLagvillkorF(AppContext& ctx);

    // "<n> rader" of the last computation, "0 rader" after a reset.
    void ShowRowCount(int rowCount);

    // Shows the five slots from the scroll position. Boxes and spin edits
    // that change run their handlers (and so discard the rows); the count
    // label is then written from the active flags.
    void ShowTeamConditions();
    // ScrollBar1 to the first slot, then ShowTeamConditions (the whole-system reset
    // and the redraw after a system load).
    void ShowFromFirstSlot();
    // Counts the active slots into LAntallagvillkor and onto the main window.
    void CountActiveTeamConditions();
    // Each activation: team names from the main window's match labels, the
    // goal and total spin edits from the tables, enabled states by the
    // number of matches.
    void FormActivate();

    // The home and away names of a match, split from its caption.
    static std::pair<QString, QString> TeamNames(const QString& matchCaption, int match);

    // ---- Controls, indexed as their names read ----
    Table<Table<Label*, 1, 8>, 1, 5> L{};   // L<k><t>: team t in block k
    Table<Label*, 1, 8>& L1 = L[1];         // the first block's team labels name the teams
    Table<Table<Label*, 0, 8>, 1, 5> Ln{};  // L<k>n<n>: count n of marked teams in the interval
    Table<Label*, 1, 5> LVillkor{};
    Table<CheckBox*, 1, 5> CBAktiv{};
    Table<SpinEdit*, 1, 5> SEmin{}, SEmax{};      // SE<k>min, SE<k>max: goal interval
    Table<SpinEdit*, 1, 5> Tmin{}, Tmax{};        // T<k>min, T<k>max: total goals
    Table<SpinEdit*, 1, 5> SEmsmin{}, SEmsmax{};  // SEmsmin<k>, SEmsmax<k>: spread
    ScrollBar* ScrollBar1 = nullptr;
    Label* LAntallagvillkor = nullptr;
    Label* LRadredov = nullptr;
    Button *Button1 = nullptr, *Button13 = nullptr, *Button2 = nullptr;  // Info, Beräkna rader, Tillbaka

private:
    void CreateControls();
    void ConnectHandlers();

    AppContext& ctx_;
    SlotEditor slots_;
    Table<Table<SwitchCell*, 1, 8>, 1, 5> teamCells_{};
    Table<Table<SwitchCell*, 0, 8>, 1, 5> countCells_{};
};

}  // namespace vindra
