#pragma once
// The reduction window "Reducering, kryssfördelning": the row counts, the
// reduction target and method, the player's points per goal and the goal
// distributions of the computed rows, the reduced rows and the public, side
// by side; the buttons that run and remove a reduction and copy a
// distribution into the points.
//
// Families are tables indexed as their names read: E[t][g] is E<t><g>
// (team 1..8, goal 0..10 with 10 for F), Lock[n] is Lock<n>.

#include "context/AppContext.h"
#include "model/SystemModel.h"
#include "model/Table.h"
#include "platform/Controls.h"
#include "reduction/core/Reduction.h"

namespace vindra {

template <typename T>
using TeamGoalControls = Table<Table<T*, 0, 10>, 1, 8>;  // [team 1..8][goal 0..10]

class TReducera : public Form {
public:
    explicit TReducera(AppContext& ctx);

    // The caption of the public-distribution cell K<t><g>, team 1..8, goal 0..10.
    void ShowPublicShare(int team, int goal, const QString& text);

    // ---- Method, counts and buttons ----
    RadioButton* RBVarreduc = nullptr;  // "Varierande reducering", checked at start
    RadioButton* RBRakreduc = nullptr;  // "Rak reducering"
    Button* Button28 = nullptr;         // "Info"
    Label* LAntalRader = nullptr;       // computed rows
    Edit* Edit1 = nullptr;              // the reduction target
    Label* LKRader = nullptr;           // reduced rows
    Label* LAvbr = nullptr;             // "Reduceringen är avbruten!"
    Button* Button2 = nullptr;          // "Reducera"
    Button* Kavbryt = nullptr;          // "Avbryt": no action; its click stops a varying run
    Button* Button3 = nullptr;          // "Tillbaka"
    Button* Button1 = nullptr;          // "Ta bort all reducering"
    Button* Button4 = nullptr;          // "Överför till poäng" from the unreduced distribution
    Button* Button5 = nullptr;          // "Överför till poäng" from the public distribution
    Button* Button6 = nullptr;          // "Hämta kryssfördelningen"

    // ---- The four grids and the covers of matches not in play ----
    TeamGoalControls<Edit> E{};   // points 0..100 per goal
    TeamGoalControls<Label> L{};  // percent of the computed rows
    TeamGoalControls<Label> X{};  // percent of the reduced rows
    TeamGoalControls<Label> K{};  // the public's percent
    Table<Shape*, 1, 4> Lock{};   // over the L, X, K and E columns

    // ---- Handlers ----
    void FormActivate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button28Click();
    void Edit1Change();
    // The leave-cell handler of every point cell but E23 (E10Exit .. E810Exit).
    void PointCellExit(int team, int goal);
    void E23Change();

    // ---- Services for the reduction and the main window ----
    // The method "Reducera" runs: varying while RBVarreduc is checked,
    // otherwise straight.
    ReductionMethod ChosenMethod() const;
    // The 88 unreduced-distribution labels L<t><g> back to a plain "0".
    void ClearUnreducedDistribution();
    // The 88 reduced-distribution labels X<t><g> back to a plain "0".
    void ClearReducedDistribution();
    // Every X<t><g> from its percentage, bold above 0; the window is
    // repainted at once.
    void WriteReducedDistribution(const TeamGoalGrid<Integer>& percent);
    void ShowReducedRowCount(int count);    // LKRader
    void ShowUnreducedRowCount(int count);  // LAntalRader
    void ShowReductionStopped(bool shown);  // LAvbr
    void EnableRemoveReduction(bool enabled);
    // Back to unreduced: LKRader "0", the reduced distribution cleared,
    // "Ta bort all reducering" disabled.
    void ResetReduction();
    // The computed row count, also taken as the reduction target.
    void ShowComputedRowCount(int rowCount);
    // No rows computed: LAntalRader "0".
    void ShowNoRows();
    // A whole system reset: "0" into every point cell and reduced cell,
    // LKRader and LAntalRader.
    void ClearReductionSettings();
    // After a system load: the target edit shows count (its change handler
    // takes it as the reduction target), and the 88 point cells the points.
    void ShowReductionTarget(int count);
    void ShowPoints(const TeamGoalGrid<Integer>& points);

private:
    void CreateControls();
    void CreateGrids();
    void ConnectHandlers();
    // Reads a point cell into ReductionPoints and writes the stored value back.
    void ReadPointCell(int team, int goal);
    // Covers the matches not in play and shows the point cells of those in play.
    void CoverMatchesNotInPlay();
    void ShowUnreducedDistribution();
    void ColourCellsByMarks();

    AppContext& ctx_;
};

}  // namespace vindra
