// Switching between two, three and four matches, model side. Everything
// shown per count is left to the host in one call.

#include "model/FilterRules.h"
#include "model/RowEngine.h"

namespace vindra {

void SetMatchCount(SystemModel& m, EngineHost& host, int n) {
    if (n < 2 || n > 4) return;
    // Only a real change of the count rewrites the maxima, so limits the
    // player typed survive a repeated selection or a reload.
    if (m.MatchCount != n) {
        m.MatchCount = static_cast<Byte>(n);
        host.WriteMaxLimitTexts(TotalGoalsBound(n), SideGoalsBound(n), SideGoalsBound(n));
        m.TotalGoalsMax = static_cast<Byte>(TotalGoalsBound(n));
        m.HomeGoalsMax = static_cast<Byte>(SideGoalsBound(n));
        m.AwayGoalsMax = static_cast<Byte>(SideGoalsBound(n));
    }
    // Every call, changed count or not.
    ResetRows(m, host);
    ComputeFullSystemSize(m, host);
    host.ShowMatchCountLayout(n);
}

void SetTwoMatches(SystemModel& m, EngineHost& host) { SetMatchCount(m, host, 2); }
void SetThreeMatches(SystemModel& m, EngineHost& host) { SetMatchCount(m, host, 3); }
void SetFourMatches(SystemModel& m, EngineHost& host) { SetMatchCount(m, host, 4); }

}  // namespace vindra
