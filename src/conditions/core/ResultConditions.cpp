/*
 * Counts over the model's result-condition tables: how many conditions have some count set to 1,
 * whether any count is 1 at all, and the result codes a match offers for a per-match condition,
 * zero-padded to 121 entries.
 */
#include "conditions/core/ResultConditions.h"

namespace vindra {

int ResultConditionsInUse(const ResultCountTable& counts, int matchCount) {
    // Clamping to -1..4 keeps n inside counts 0..4. A negative match count checks nothing and
    // gives 0. With 2 matches, a 1 at count 3 is ignored.
    const int top = matchCount < 0 ? -1 : (matchCount > 4 ? 4 : matchCount);
    int inUse = 0;
    for (int c = 1; c <= 100; ++c)
        for (int n = 0; n <= top; ++n)
            if (counts[c][n] == 1) {
                ++inUse;
                break;
            }
    return inUse;
}

bool AnyResultCountForbidden(const SystemModel& m) {
    for (int c = 1; c <= 100; ++c)
        for (int n = 0; n <= 4; ++n)
            if (m.PerMatchResultCounts[c][n] == 1 || m.AnyMatchResultCounts[c][n] == 1) return true;
    return false;
}

int BuildResultList(const SystemModel& m, int match, int condition, ResultList& list) {
    const auto& marks = m.PerMatchResultMarks[match][condition];
    int count = 0;
    for (int home = 0; home <= GoalF; ++home)
        for (int away = 0; away <= GoalF; ++away) {
            const int r = ResultCodeOf(home, away);
            const bool bothMarked = m.GoalMarks[2 * match - 1][home] != 0 && m.GoalMarks[2 * match][away] != 0;
            if (bothMarked || marks[r] == 1) list[++count] = static_cast<Byte>(r);
        }
    for (int i = count + 1; i <= 121; ++i) list[i] = 0;
    return count;
}

}  // namespace vindra
