#pragma once
// Row computation, the row filter, row state and goal ranking: the core of a
// system. All routines run on the GUI thread. They return what the windows
// show afterwards; the goal grid's paints go through the EngineHost.

#include <array>
#include <string>
#include <vector>

#include "model/EngineHost.h"
#include "model/SystemModel.h"

namespace vindra {

// ---- Row filter ----
// Settings read once per computation by PrepareRowFilter.
struct FilterSettings {
    FilterSwitches Switches;
    bool AnySlotInUse[101]{};  // any-match result slot c in use (1..100)
    bool AnyFamilyInUse = false;
    bool PerSlotInUse[101]{};  // per-match result slot c in use (1..100)
    bool PerFamilyInUse = false;
    bool SignRule = false;        // some MatchSignAllowed entry is 0
    bool SignCountRule = false;   // some SignCountAllowed entry is 0
    bool MatchGoalsRule = false;  // some MatchGoalsAllowed entry is 0
    bool PayoutOff = false;       // payout group treated as off
    // The model's LimitTexts were taken and rewritten with the values used;
    // the limit edits are to show them.
    bool LimitTextsTaken = false;
};

// Reads the switches and the goal-limit texts of the model and the tables'
// in-use flags. The limit texts are validated and clamped as the edits' exit
// rules do before anything is computed.
FilterSettings PrepareRowFilter(SystemModel& m);
// True when the row passes every condition group. Raises zero shares of the
// public distribution to 1 for every row that passes the goal-digit group.
bool RowPassesFilter(SystemModel& m, const FilterSettings& s, const Row& row);

// ---- Row computation and row state ----
// The three count labels of the main window.
struct RowCountTexts {
    std::string Oreduc;  // LOreduc: the computed rows
    std::string System;  // LSystem: the rows of the system, reduced or not
    std::string Ram;     // LRam: the full system size
    bool operator==(const RowCountTexts&) const = default;
};

// The end of a computation, for the caller to show in this order: the limit
// edits (when LimitTextsTaken, from the model's LimitTexts), the message
// (when there is one), then the computed count (the editors' row-count
// labels, the reduction window's count and target; when rows > 0 the main
// window's row buttons are enabled).
struct ComputeResult {
    bool LimitTextsTaken = false;
    std::string Message;  // "För många rader. Avbryt!" when the row store filled up
    int RowCount = 0;
    bool operator==(const ComputeResult&) const = default;
};

// The rows were discarded: the caller clears the displays derived from them
// in other windows (odds lists, result check, coupon count, editors' and
// reduction window's row counts, coupon filling, printout, part system),
// then shows Counts.
struct RowsDiscarded {
    RowCountTexts Counts;
    bool operator==(const RowsDiscarded&) const = default;
};

ComputeResult ComputeRows(SystemModel& m);
// The plain walk: every candidate offered to RowPassesFilter. Same contract
// as ComputeRows; kept as the reference the fast walk is compared against.
ComputeResult ComputeRowsByWalk(SystemModel& m);
RowsDiscarded ResetRows(SystemModel& m);
// The count texts the model's counts give.
RowCountTexts RowCounts(const SystemModel& m);
// FullSystemSize from the marks; returns the counts to show.
RowCountTexts ComputeFullSystemSize(SystemModel& m);
// True when every live team has at least one marked goal, so that some
// candidate row exists.
bool EveryLiveTeamMarked(const SystemModel& m);

// "1 rad", "12 rader", and with shortForm "12345 r" from 10,000 on.
std::string RowCountText(long long count, bool shortForm);

// ---- Match-count switching ----
// What a switch shows, in this order: the three maximum edits (when
// MaxLimitsWritten, with MaxLimits as total, home, away), the discarded rows,
// the full system size, then everything shown per count for MatchCount
// (frames, titles, selector, visibility of match 3 and 4 controls, enabled
// count labels). Refused: n was not 2, 3 or 4 and nothing changed.
struct MatchCountSwitch {
    bool Refused = true;
    bool MaxLimitsWritten = false;
    std::array<int, 3> MaxLimits{};
    RowsDiscarded Discarded;
    RowCountTexts FullSize;
    int MatchCount = 0;
    bool operator==(const MatchCountSwitch&) const = default;
};
MatchCountSwitch SetTwoMatches(SystemModel& m);
MatchCountSwitch SetThreeMatches(SystemModel& m);
MatchCountSwitch SetFourMatches(SystemModel& m);
MatchCountSwitch SetMatchCount(SystemModel& m, int n);  // n = 2, 3, 4

// ---- Goal ranking ----
// Each goal whose mark a ranking changed discarded the rows and recounted
// the full system size: one step each, in the order of the goals, for the
// caller to show (Discarded, then FullSize). The cells are painted through
// the host as the marks change.
struct RankStep {
    RowsDiscarded Discarded;
    RowCountTexts FullSize;
    bool operator==(const RankStep&) const = default;
};
using RankChange = std::vector<RankStep>;
// ToggleRankTeam<t>: reads ClickCode (letter x 100 + goal).
RankChange ToggleRankTeam(SystemModel& m, EngineHost& host, int team);
// Range operations: upTo is 5 (goals 0-5) or 10 (goals 0-F); letter 1..4.
RankChange SetRankTeam(SystemModel& m, EngineHost& host, int team, int letter, int upTo);
RankChange ClearRankTeam(SystemModel& m, EngineHost& host, int team, int letter, int upTo);
RankChange ToggleRankTeamRange(SystemModel& m, EngineHost& host, int team, int letter, int upTo);
void ShowAllRanks(SystemModel& m, EngineHost& host);
void ClearAllRanks(SystemModel& m, EngineHost& host);
// The letter the next click on goal cell K<t><g> gives (the ClickCode).
int GoalCellClickCode(const SystemModel& m, int team, int goal);

}  // namespace vindra
