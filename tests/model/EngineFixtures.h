#pragma once
// Small helpers shared by the engine tests: marking goals and running both
// the pruned computation and the plain walk on the same model.

#include <functional>
#include <vector>

#include "RecordingHost.h"
#include "model/RowEngine.h"

namespace vindra::testing {

// Marks every goal of the live teams; goal g carries letter 1 + g % 4, so
// A is on 0, 4, 8, B on 1, 5, 9, C on 2, 6, F and D on 3, 7.
inline void MarkAllGoals(SystemModel& m) {
    for (int t = 1; t <= 2 * m.MatchCount; ++t)
        for (int g = 0; g <= GoalF; ++g) m.GoalMarks[t][g] = static_cast<Byte>(1 + g % 4);
}

// What a computation leaves behind that the two computations must agree on.
struct ComputedState {
    std::vector<Row> Rows;  // live bytes only
    TeamGoalGrid<Integer> Frequency{};
    TeamGoalGrid<Byte> Shares{};
    std::vector<std::string> Messages;
    bool operator==(const ComputedState&) const = default;
};

inline ComputedState RunComputation(SystemModel& m, RecordingHost& host, bool fast) {
    host.Messages.clear();
    if (fast)
        ComputeRows(m, host);
    else
        ComputeRowsByWalk(m, host);
    ComputedState s;
    for (int i = 1; i <= m.RowCount; ++i) {
        Row r;
        for (int t = 1; t <= 2 * m.MatchCount; ++t) r[t] = m.Rows[i][t];
        s.Rows.push_back(r);
    }
    s.Frequency = m.GoalFrequency;
    s.Shares = m.PublicDistribution;
    s.Messages = host.Messages;
    return s;
}

// Runs the plain walk, restores the public shares, then runs the pruned
// computation; returns both outcomes (walk first).
inline std::pair<ComputedState, ComputedState> RunBoth(SystemModel& m, RecordingHost& host) {
    const TeamGoalGrid<Byte> shares = m.PublicDistribution;
    ComputedState walk = RunComputation(m, host, false);
    m.PublicDistribution = shares;
    ComputedState fast = RunComputation(m, host, true);
    return {walk, fast};
}

}  // namespace vindra::testing
