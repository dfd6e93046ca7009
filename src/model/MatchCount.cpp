// Switching between two, three and four matches, model side. What is shown
// per count is returned for the caller to show.

#include "model/FilterRules.h"
#include "model/RowEngine.h"

namespace vindra {

MatchCountSwitch SetMatchCount(SystemModel& m, int n) {
    MatchCountSwitch shown;
    if (n < 2 || n > 4) return shown;
    shown.Refused = false;
    // Only a real change of the count rewrites the maxima, so limits the
    // player typed survive a repeated selection or a reload.
    if (m.MatchCount != n) {
        m.MatchCount = static_cast<Byte>(n);
        shown.MaxLimitsWritten = true;
        shown.MaxLimits = {TotalGoalsBound(n), SideGoalsBound(n), SideGoalsBound(n)};
        m.TotalGoalsMax = static_cast<Byte>(TotalGoalsBound(n));
        m.HomeGoalsMax = static_cast<Byte>(SideGoalsBound(n));
        m.AwayGoalsMax = static_cast<Byte>(SideGoalsBound(n));
        if (m.LimitTexts) {
            (*m.LimitTexts)[1] = std::to_string(TotalGoalsBound(n));
            (*m.LimitTexts)[3] = std::to_string(SideGoalsBound(n));
            (*m.LimitTexts)[5] = std::to_string(SideGoalsBound(n));
        }
    }
    // Every call, changed count or not.
    shown.Discarded = ResetRows(m);
    shown.FullSize = ComputeFullSystemSize(m);
    shown.MatchCount = n;
    return shown;
}

MatchCountSwitch SetTwoMatches(SystemModel& m) { return SetMatchCount(m, 2); }
MatchCountSwitch SetThreeMatches(SystemModel& m) { return SetMatchCount(m, 3); }
MatchCountSwitch SetFourMatches(SystemModel& m) { return SetMatchCount(m, 4); }

}  // namespace vindra
