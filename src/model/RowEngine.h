#pragma once
// Row computation, the row filter, row state and goal ranking: the core of a
// system. All routines run on the GUI thread and report to the windows only
// through the EngineHost.

#include <string>

#include "model/EngineHost.h"
#include "model/SystemModel.h"

namespace vindra {

// ---- Row filter ----
// Settings read once per computation by PrepareRowFilter.
struct FilterSettings {
    FilterSwitches Switches;
    bool AnySlotInUse[101]{};      // any-match result slot c in use (1..100)
    bool AnyFamilyInUse = false;
    bool PerSlotInUse[101]{};      // per-match result slot c in use (1..100)
    bool PerFamilyInUse = false;
    bool SignRule = false;         // some MatchSignAllowed entry is 0
    bool SignCountRule = false;    // some SignCountAllowed entry is 0
    bool MatchGoalsRule = false;   // some MatchGoalsAllowed entry is 0
    bool PayoutOff = false;        // payout group treated as off
};

// Reads the switches and the goal-limit edits (through the host) and the
// tables' in-use flags. The limit texts are validated and clamped as the
// edits' exit rules do before anything is computed.
FilterSettings PrepareRowFilter(SystemModel& m, EngineHost& host);
// True when the row passes every condition group. Raises zero shares of the
// public distribution to 1 for every row that passes the goal-digit group.
bool RowPassesFilter(SystemModel& m, const FilterSettings& s, const Row& row);

// ---- Row computation and row state ----
void ComputeRows(SystemModel& m, EngineHost& host);
// The plain walk: every candidate offered to RowPassesFilter. Same contract
// as ComputeRows; kept as the reference the fast walk is compared against.
void ComputeRowsByWalk(SystemModel& m, EngineHost& host);
void ResetRows(SystemModel& m, EngineHost& host);
void ShowRowCounts(SystemModel& m, EngineHost& host);
void ComputeFullSystemSize(SystemModel& m, EngineHost& host);
// True when every live team has at least one marked goal, so that some
// candidate row exists.
bool EveryLiveTeamMarked(const SystemModel& m);

// "1 rad", "12 rader", and with shortForm "12345 r" from 10,000 on.
std::string RowCountText(long long count, bool shortForm);

// ---- Match-count switching ----
void SetTwoMatches(SystemModel& m, EngineHost& host);
void SetThreeMatches(SystemModel& m, EngineHost& host);
void SetFourMatches(SystemModel& m, EngineHost& host);
void SetMatchCount(SystemModel& m, EngineHost& host, int n);  // n = 2, 3, 4

// ---- Goal ranking ----
// ToggleRankTeam<t>: reads ClickCode (letter x 100 + goal).
void ToggleRankTeam(SystemModel& m, EngineHost& host, int team);
// Range operations: upTo is 5 (goals 0-5) or 10 (goals 0-F); letter 1..4.
void SetRankTeam(SystemModel& m, EngineHost& host, int team, int letter, int upTo);
void ClearRankTeam(SystemModel& m, EngineHost& host, int team, int letter, int upTo);
void ToggleRankTeamRange(SystemModel& m, EngineHost& host, int team, int letter, int upTo);
void ShowAllRanks(SystemModel& m, EngineHost& host);
void ClearAllRanks(SystemModel& m, EngineHost& host);
// The letter the next click on goal cell K<t><g> gives (the ClickCode).
int GoalCellClickCode(const SystemModel& m, int team, int goal);

}  // namespace vindra
