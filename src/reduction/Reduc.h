#pragma once
// The reduction window "Reducering, kryssfördelning": the row counts, the
// reduction target, the players' points per goal and the goal distributions
// of the computed rows, the reduced rows and the public.

#include "app/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

template <typename T>
using TeamGoalControls = Table<Table<T*, 0, 10>, 1, 8>;  // [team 1..8][goal 0..10]

class TReducera : public Form {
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

private:
    AppContext& ctx_;
};

}  // namespace vindra
