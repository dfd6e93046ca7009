#pragma once
// Small systems for the reduction tests, and readers of the row stores.

#include <algorithm>
#include <initializer_list>
#include <map>
#include <vector>

#include "ReductionHost.h"
#include "model/RowEngine.h"
#include "reduction/core/Reduction.h"

namespace vindra::testing {

inline void MarkGoals(SystemModel& m, int team, std::initializer_list<int> goals, int letter = LetterA) {
    for (int g : goals) m.GoalMarks[team][g] = static_cast<Byte>(letter);
}

inline void GivePoints(SystemModel& m, int team, const std::map<int, int>& points) {
    for (auto [g, p] : points) m.ReductionPoints[team][g] = p;
}

// Points on every marked goal of the live teams.
inline void PointsOnMarked(SystemModel& m, int points) {
    for (int t = 1; t <= 2 * m.MatchCount; ++t)
        for (int g = 0; g <= GoalF; ++g)
            if (m.GoalMarks[t][g] != 0) m.ReductionPoints[t][g] = points;
}

// Only the live bytes of a row.
inline Row LiveGoals(const Row& r, int matchCount) {
    Row live;
    for (int t = 1; t <= 2 * matchCount; ++t) live[t] = r[t];
    return live;
}

inline Row MakeRow(std::initializer_list<int> goals) {
    Row r;
    int t = 1;
    for (int g : goals) r[t++] = static_cast<Byte>(g);
    return r;
}

inline std::vector<Row> ReducedRowsOf(const SystemModel& m) {
    std::vector<Row> rows;
    for (int i = 1; i <= m.ReducedRowCount; ++i) rows.push_back(LiveGoals(m.ReducedRows[i], m.MatchCount));
    return rows;
}

inline std::vector<Row> ComputedRowsOf(const SystemModel& m) {
    std::vector<Row> rows;
    for (int i = 1; i <= m.RowCount; ++i) rows.push_back(LiveGoals(m.Rows[i], m.MatchCount));
    return rows;
}

inline bool IsComputedRow(const SystemModel& m, const Row& row) {
    const std::vector<Row> rows = ComputedRowsOf(m);
    return std::find(rows.begin(), rows.end(), LiveGoals(row, m.MatchCount)) != rows.end();
}

// Every combination of marked goals of the live teams, team 1 outermost.
inline std::vector<Row> CandidateRows(const SystemModel& m) {
    std::vector<Row> out{Row{}};
    for (int t = 1; t <= 2 * m.MatchCount; ++t) {
        std::vector<Row> next;
        for (const Row& r : out)
            for (int g = 0; g <= GoalF; ++g)
                if (m.GoalMarks[t][g] != 0) {
                    Row n = r;
                    n[t] = static_cast<Byte>(g);
                    next.push_back(n);
                }
        out = std::move(next);
    }
    return out;
}

// The ten rows of two matches: team 1 on 0..4, team 2 on 0..1, teams 3 and 4
// on 0. Row i holds team 1 = (i - 1) / 2, team 2 = (i - 1) % 2.
inline void ComputeTenRows(SystemModel& m, RecordingHost& host) {
    SetMatchCount(m, host, 2);
    MarkGoals(m, 1, {0, 1, 2, 3, 4});
    MarkGoals(m, 2, {0, 1});
    MarkGoals(m, 3, {0});
    MarkGoals(m, 4, {0});
    ComputeRows(m, host);
}

}  // namespace vindra::testing
