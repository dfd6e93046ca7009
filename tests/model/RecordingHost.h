/*
 * The host overrides the engine's message and paint callbacks and pushes each call's arguments
 * onto public vectors. Engine routines that return their effects instead are wrapped by same-named
 * helpers, which call the vindra:: routine and pass its result to a matching Record overload.
 * RowsDiscarded results raise DerivedClears and append count texts, and a RankChange records its
 * steps in order. A test can then check all effects in one place, in the order they happened.
 */
#pragma once
// A host that records every message and paint the engine makes, and
// helpers that run an engine routine and record what it returns the same
// way, in the order a window shows it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/EngineHost.h"
#include "model/RowEngine.h"

namespace vindra::testing {

// Counters and vectors only grow. A test that reuses a host must clear what it wants to compare
// again.
class RecordingHost : public EngineHost {
public:
    struct LetterPaint {
        int Team, Goal, Letter;
        bool Marked;
        bool operator==(const LetterPaint&) const = default;
    };
    struct GoalPaint {
        int Team, Goal, Letter;
        bool operator==(const GoalPaint&) const = default;
    };

    // Recorded output.
    std::vector<std::string> Messages;
    std::vector<GoalLimitTexts> WrittenLimits;
    std::vector<int> ComputedCounts;
    // Counts recorded RowsDiscarded results, not a host callback.
    int DerivedClears = 0;
    // Each entry holds the Oreduc, System and Ram texts, in that order.
    std::vector<std::array<std::string, 3>> CountTexts;
    std::vector<LetterPaint> LetterPaints;
    std::vector<GoalPaint> GoalPaints;
    int GoalHeadings = 0;
    std::vector<int> Layouts;
    std::vector<std::array<int, 3>> MaxLimits;

    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    void PaintLetterCell(int team, int goal, int letter, bool marked) override {
        LetterPaints.push_back({team, goal, letter, marked});
    }
    void PaintGoalCell(int team, int goal, int letter) override { GoalPaints.push_back({team, goal, letter}); }
    // Only the number of heading paints is kept, not their arguments.
    void PaintGoalHeading(int, int) override { ++GoalHeadings; }
};

// ---- What the routines return, recorded as shown ----
inline void Record(RecordingHost& h, const RowCountTexts& t) { h.CountTexts.push_back({t.Oreduc, t.System, t.Ram}); }
inline void Record(RecordingHost& h, const RowsDiscarded& d) {
    ++h.DerivedClears;
    Record(h, d.Counts);
}
inline void Record(RecordingHost& h, const RankChange& c) {
    // For each step, the discarded rows are recorded before the recomputed full size.
    for (const RankStep& step : c) {
        Record(h, step.Discarded);
        Record(h, step.FullSize);
    }
}

inline void ToggleRankTeam(SystemModel& m, RecordingHost& h, int team) {
    // The vindra:: qualifier reaches the engine routine. Without it the call would pick this
    // wrapper again.
    Record(h, vindra::ToggleRankTeam(m, h, team));
}
inline void SetRankTeam(SystemModel& m, RecordingHost& h, int team, int letter, int upTo) {
    Record(h, vindra::SetRankTeam(m, h, team, letter, upTo));
}
inline void ClearRankTeam(SystemModel& m, RecordingHost& h, int team, int letter, int upTo) {
    Record(h, vindra::ClearRankTeam(m, h, team, letter, upTo));
}
inline void ToggleRankTeamRange(SystemModel& m, RecordingHost& h, int team, int letter, int upTo) {
    Record(h, vindra::ToggleRankTeamRange(m, h, team, letter, upTo));
}

inline FilterSettings PrepareRowFilter(SystemModel& m, RecordingHost& h) {
    const FilterSettings s = vindra::PrepareRowFilter(m);
    // LimitTexts is dereferenced only when the result says it was taken, so it must be set in that
    // case.
    if (s.LimitTextsTaken) h.WrittenLimits.push_back(*m.LimitTexts);
    return s;
}
inline void Record(RecordingHost& h, const ComputeResult& r, const SystemModel& m) {
    if (r.LimitTextsTaken) h.WrittenLimits.push_back(*m.LimitTexts);
    if (!r.Message.empty()) h.Messages.push_back(r.Message);
    h.ComputedCounts.push_back(r.RowCount);
}
inline void ComputeRows(SystemModel& m, RecordingHost& h) { Record(h, vindra::ComputeRows(m), m); }
inline void ComputeRowsByWalk(SystemModel& m, RecordingHost& h) { Record(h, vindra::ComputeRowsByWalk(m), m); }
inline void ResetRows(SystemModel& m, RecordingHost& h) { Record(h, vindra::ResetRows(m)); }
inline void ShowRowCounts(SystemModel& m, RecordingHost& h) { Record(h, RowCounts(m)); }
inline void ComputeFullSystemSize(SystemModel& m, RecordingHost& h) { Record(h, vindra::ComputeFullSystemSize(m)); }

inline void SetMatchCount(SystemModel& m, RecordingHost& h, int n) {
    const MatchCountSwitch s = vindra::SetMatchCount(m, n);
    // A refused switch records nothing at all, not even a layout.
    if (s.Refused) return;
    if (s.MaxLimitsWritten) h.MaxLimits.push_back(s.MaxLimits);
    Record(h, s.Discarded);
    Record(h, s.FullSize);
    // The layout entry is the count the switch reports, appended after the reset and the size.
    h.Layouts.push_back(s.MatchCount);
}
inline void SetTwoMatches(SystemModel& m, RecordingHost& h) { SetMatchCount(m, h, 2); }
inline void SetThreeMatches(SystemModel& m, RecordingHost& h) { SetMatchCount(m, h, 3); }
inline void SetFourMatches(SystemModel& m, RecordingHost& h) { SetMatchCount(m, h, 4); }

}  // namespace vindra::testing
