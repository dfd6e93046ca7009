#pragma once
// The group-condition window "Markeringar": marked signs, goal totals and
// goal differences per match, and how many matches of a row may show a
// marked outcome.

#include <vector>

#include "conditions/EditorParts.h"
#include "context/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

class TGruppvillkor : public Form {
public:
    explicit TGruppvillkor(AppContext& ctx);

    // The match-3 and match-4 controls shown or hidden and the count labels
    // for 3 and 4 enabled for this number of matches.
    void ShowGroupWindowMatchCount(int matchCount);
    // Paints all 155 cells from the six tables; touches neither the rows nor
    // the main window's switch.
    void ShowGroupConditions();
    // The main window's CBMarkering: enabled and ticked while a count 0 ..
    // MatchCount of the three allowed-count tables is forbidden, else
    // unticked and disabled.
    void UpdateGroupConditionsBox();
    // Each activation: placed at the main window's Top + 253, Left + 472.
    void FormActivate();

    // [match 1..4][sign 1..3 = "1", "X", "2"]: LMarkm<m>1, LMarkm<m>x,
    // LMarkm<m>2 (match 3's "2" is Lmarkm32).
    Table<Table<Label*, 1, 3>, 1, 4> LMarkm{};
    Table<Table<Label*, 0, 20>, 1, 4> LMM{};  // LM<m>M<n>: goal total n of match m
    Table<Table<Label*, 0, 10>, 1, 4> LMS{};  // LMS<m><n>: goal difference n of match m
    Table<Label*, 0, 4> LAntalm{};            // allowed numbers of marked signs
    Table<Label*, 0, 4> LAntalmal{};          // ... of marked goal totals
    Table<Label*, 0, 4> LAntalmalsk{};        // ... of marked goal differences
    Button* Button13 = nullptr;               // "Beräkna rader"

private:
    void CreateControls();
    void ConnectHandlers();
    void MarkClicked(const SwitchCell& cell);
    void CountClicked(const SwitchCell& cell);

    AppContext& ctx_;
    // Every cell in the order ShowGroupConditions paints them.
    std::vector<SwitchCell> cells_;
};

}  // namespace vindra
