#pragma once
// The public distribution of a draw from the operator's older XML service:
// the request text and the reading of its answer.

#include <string>
#include <string_view>

#include "model/SystemModel.h"

namespace vindra {

// The request XML for the draw whose number text the draw list stored. Only
// its digits are sent as the round id.
std::string FuseRequestXml(std::string_view drawNumberText);

struct FuseReading {
    bool Ok = false;              // every value was a whole number 0..100
    std::string FetchedAt;        // the answer's 16-character time, without control characters
    TeamGoalGrid<Byte> Values{};  // teams beyond 2 x the match count stay 0
};

// Reads the percentages of teams 1..4, then 5 and 6 for 3 or 4 matches and 7
// and 8 for 4, eleven goal alternatives each. A missing alternative 1..10
// reads as 0; a value that is not a whole number 0..100 makes the reading
// fail (Ok false), and then nothing of it may be stored.
FuseReading ReadFuseAnswer(std::string_view answer, int matchCount);

}  // namespace vindra
