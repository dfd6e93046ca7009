#pragma once
// The reduction window "Reducering, kryssfördelning": the row counts, the
// reduction target, the players' points per goal and the goal distributions
// of the computed rows, the reduced rows and the public.

#include "context/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

template <typename T>
using TeamGoalControls = Table<Table<T*, 0, 10>, 1, 8>;  // [team 1..8][goal 0..10]

class TReducera : public Form {
    Q_OBJECT
public:
    explicit TReducera(AppContext& ctx);

    Label* LAntalRader;  // computed rows
    Label* LKRader;      // reduced rows
    Edit* Edit1;         // the reduction target
    Button* Button1;     // "Ta bort all reducering"
    TeamGoalControls<Edit> E{};   // points 0..100 per goal
    TeamGoalControls<Label> L{};  // percent of the computed rows
    TeamGoalControls<Label> X{};  // percent of the reduced rows
    TeamGoalControls<Label> K{};  // the public's percent

    void Edit1Change();
    // The 88 reduced-distribution labels back to a plain "0".
    void ClearReducedDistribution();
    // Back to unreduced: LKRader "0", the reduced distribution cleared,
    // "Ta bort all reducering" disabled.
    void ResetReduction();
    // The computed row count, also taken as the reduction target.
    void ShowComputedRowCount(int rowCount);
    // No rows computed: LAntalRader "0".
    void ShowNoRows();

private:
    AppContext& ctx_;
};

}  // namespace vindra
