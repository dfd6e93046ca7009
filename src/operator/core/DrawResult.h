#pragma once
// The final result or live forecast of a draw from the operator's draw
// service, cut in full before anything of it is shown.

#include <string>
#include <string_view>

#include "model/Table.h"

namespace vindra {

struct DrawResultReading {
    enum class Status {
        Ok,
        Broken,             // a score or name could not be read: show that no result was found
        MatchCountDiffers,  // the answer's match count is missing or not the system's
    };
    Status State = Status::Broken;
    std::string Message;  // Swedish, for MatchCountDiffers
    Integer MatchCount = 0;
    Table<std::string, 1, 4> MatchName;  // only for a final result; empty beyond MatchCount
    Table<Integer, 1, 8> Goals{};        // goals of team t, 0..10 (10 = F); 0 beyond 2 x MatchCount
    std::string OddsText;   // shown after "Odds: "; empty without its anchors
    std::string CloseText;  // date, two blanks, time, shown after "Spelstopp: "; empty without its anchor
};

// Cuts the answer of /result (final) or /forecast (not final). The result of
// another number of matches than systemMatchCount is refused.
DrawResultReading ReadDrawResult(std::string_view answer, bool final, Integer systemMatchCount);

}  // namespace vindra
