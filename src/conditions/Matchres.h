#pragma once
// The result-condition editor "Matchresultat": per-match result conditions
// on the left, any-match result conditions on the right.

#include "context/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

class TMatchresultat : public Form {
public:
    explicit TMatchresultat(AppContext& ctx);

    // ScrollBar1..4: the result lists of matches 1..4 (0 = top of the list);
    // ScrollBar5..7: the three any-match columns; ScrollBar8: the per-match
    // condition shown; ScrollBar9: the first of the three any-match
    // conditions shown.
    Table<vindra::ScrollBar*, 1, 9> ScrollBar{};
    Table<Table<Label*, 1, 13>, 1, 4> LM{};  // LM<m><r>: result list of match m
    Table<Label*, 1, 4> LMmark{};            // LM1mark..LM4mark: marked results per match
};

}  // namespace vindra
