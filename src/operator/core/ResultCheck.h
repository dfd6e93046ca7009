#pragma once
// Checking the current rows against a score: how many goals each row still
// needs, which rows can still win and in what order, whether the winning row
// is there, and which coupon holds the score.

#include <memory>
#include <string>
#include <vector>

#include "model/SystemModel.h"

namespace vindra {

// A distance of this or more: the row can no longer win.
constexpr int DeadDistance = 100;

// The winning row and the ten listed rows: the only places of the order that
// are ever read.
constexpr int CheckPlacesRead = 11;
constexpr int CheckListLines = 10;

// The check's own tables; each check overwrites them. About 1.6 MB, so it
// lives on the heap (CreateResultCheckState).
struct ResultCheckState {
    Table<Byte, 1, 8> CheckScore{};             // goals of team 1..8
    Table<Integer, 1, MaxRows> GoalDistance{};  // per row of the current set
    Table<Integer, 1, MaxRows> AliveRows{};     // row numbers with a distance below 100
    Integer AliveRowCount = 0;
};

std::unique_ptr<ResultCheckState> CreateResultCheckState();

using MatchLocks = Table<bool, 1, 4>;  // "Lås resultat" of match 1..4

// The distance of every row of the current set for s.CheckScore and the
// locks, and the alive rows in row order. Covers 2, 3 and 4 matches.
void CheckRows(const SystemModel& m, const MatchLocks& locks, ResultCheckState& s);

// Orders s.AliveRows by ascending distance. Places 1 to 11 are exactly those
// the complete exchange sort leaves (ties included); later places are not
// ordered.
void OrderAliveRows(ResultCheckState& s);

// The complete exchange sort: for each place p, every later place q whose
// distance is strictly smaller swaps with p. Quadratic; the reference the
// fast ordering is checked against.
void OrderAliveRowsFully(ResultCheckState& s);

// Passes 1..passes of the exchange sort over the places alive[0..count-1],
// which hold row numbers; the distance of row r is distance[r - 1]. Both
// orderings above are this with a different count of passes.
void ExchangeSortPasses(Integer* alive, int count, const Integer* distance, int passes);

// What "Rätta" shows after a check.
struct CheckOutcome {
    bool NoRows = false;              // "Det finns inga rader att rätta."; nothing else changed
    bool WinningRowFound = false;     // "Raden finns"
    bool ShowCouponButton = false;    // "Visa kupongnr": the winning row is there and coupons are built
    Integer MoreGoalsCount = 0;       // alive rows other than the winning row
    std::string MoreGoalsCaption;     // "Rader med fler mål, " n " st"
    std::vector<Integer> ListedRows;  // up to ten row numbers of the current set, nearest first
    // Cell texts of each listed row, team 1..8: the decimal goal (ten is "10").
    std::vector<Table<std::string, 1, 8>> ListedCells;
};

// Steps 1 to 7 of "Rätta": stores the score, runs the check, orders the
// alive rows, takes the winning row off the list and collects the list.
CheckOutcome RunCheck(const SystemModel& m, const Table<Byte, 1, 8>& score, const MatchLocks& locks,
                      ResultCheckState& s);

// The first coupon 1..CouponCount whose goal masks hold the score for every
// live team, or 0 when none does.
int CouponHoldingScore(const SystemModel& m, const Table<Byte, 1, 8>& score);

// Shown by "Visa kupongnr" when no coupon holds the score (the rows changed
// since the check).
inline constexpr const char* NoCouponHoldsScoreText = "Ingen kupong innehåller den vinnande raden.";

}  // namespace vindra
