#pragma once
// The final result or live forecast of a draw from the operator's draw
// service, cut in full before anything of it is shown.

#include <optional>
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
    // Shown after "Odds: "; none when the answer has no "odds".
    std::optional<std::string> OddsText;
    // Date, two blanks and time, shown after "Spelstopp: "; none when the
    // answer has no "closeTime".
    std::optional<std::string> CloseText;
};

// Cuts the answer of /result (final) or /forecast (not final), whole, before
// anything of it is used. The result of another number of matches than
// systemMatchCount is refused (MatchCountDiffers, with a Swedish message),
// unless the answer is cut short (a bracket or a quoted text left open): then
// it may end before the events the draw has, and it is Broken. A
// score that is no number, a missing name or score anchor, or a cut that runs
// past the end of the answer (a name or score, the odds without their end,
// a close time shorter than date and time) makes the answer Broken.
DrawResultReading ReadDrawResult(std::string_view answer, bool final, Integer systemMatchCount);

}  // namespace vindra
