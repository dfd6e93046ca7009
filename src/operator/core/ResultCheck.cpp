/*
 * Checks the current rows against a score. CheckRows gives each row a goal distance and lists the
 * rows below DeadDistance, and ExchangeSortPasses orders that list by distance. RunCheck runs both
 * on one ResultCheckState, removes a zero-distance winner and collects up to ten listed rows. The
 * state is overwritten by each check, and the score must be stored in it before CheckRows reads
 * it. CouponHoldingScore separately finds the first coupon whose goal masks hold the score.
 */
#include "operator/core/ResultCheck.h"

#include <algorithm>
#include <utility>

#include "model/RowText.h"

namespace vindra {

std::unique_ptr<ResultCheckState> CreateResultCheckState() { return std::make_unique<ResultCheckState>(); }

void CheckRows(const SystemModel& m, const MatchLocks& locks, ResultCheckState& s) {
    const auto& rows = CurrentRows(m);
    const int count = CurrentRowCount(m);
    const int teams = 2 * m.MatchCount;
    // Size 9 lets teams 1..8 index directly. Team t belongs to match (t + 1) / 2, so team 4
    // belongs to match 2.
    bool locked[9] = {};
    int score[9] = {};
    for (int t = 1; t <= teams; ++t) {
        locked[t] = locks[(t + 1) / 2];
        score[t] = s.CheckScore[t];
    }

    s.AliveRowCount = 0;
    // A row's distance is the sum of its goals beyond the score over all teams. For score 1-0 and
    // row 2-1, d is 1 for both teams, so the distance is 2.
    for (int i = 1; i <= count; ++i) {
        const Row& row = rows[i];
        int distance = 0;
        for (int t = 1; t <= teams; ++t) {
            const int d = row[t] - score[t];
            // Team 1 starts the sum instead of adding to it, so the distance needs no reset
            // between rows.
            if (t == 1) {
                if (locked[t])
                    distance = d == 0 ? 0 : DeadDistance;
                else
                    distance = d >= 0 ? d : DeadDistance;
            } else if (locked[t]) {
                if (d != 0) distance = DeadDistance;
            } else if (d < 0) {
                distance = DeadDistance;
            } else {
                distance += d;  // a dead row may climb past 100; it stays dead
            }
        }
        s.GoalDistance[i] = distance;
        // AliveRows is filled in row order, so before sorting it lists alive rows by ascending row
        // number.
        if (distance < DeadDistance) s.AliveRows[++s.AliveRowCount] = i;
    }
}

void ExchangeSortPasses(Integer* alive, int count, const Integer* distance, int passes) {
    // count - 1 passes already order the whole list; an empty or one-entry list gets none.
    const int lastPass = std::min(passes, count - 1);
    for (int p = 0; p < lastPass; ++p) {
        Integer front = alive[p];
        // front and frontDistance follow the current holder of place p, so each comparison is
        // against the smallest distance seen so far.
        Integer frontDistance = distance[front - 1];
        for (int q = p + 1; q < count; ++q) {
            const Integer d = distance[alive[q] - 1];
            // Only a strictly smaller distance swaps, so a tie never displaces the entry already
            // holding place p.
            if (d < frontDistance) {
                // The entry at q takes the place being settled; the one it
                // displaces goes to q.
                alive[p] = alive[q];
                alive[q] = front;
                front = alive[p];
                frontDistance = d;
            }
        }
    }
}

void OrderAliveRows(ResultCheckState& s) {
    // Pass p settles place p and never touches an earlier place, so the
    // passes after place 11 change nothing that is read.
    ExchangeSortPasses(s.AliveRows.begin(), s.AliveRowCount, s.GoalDistance.begin(), CheckPlacesRead);
}

void OrderAliveRowsFully(ResultCheckState& s) {
    ExchangeSortPasses(s.AliveRows.begin(), s.AliveRowCount, s.GoalDistance.begin(), s.AliveRowCount);
}

CheckOutcome RunCheck(const SystemModel& m, const Table<Byte, 1, 8>& score, const MatchLocks& locks,
                      ResultCheckState& s) {
    CheckOutcome out;
    // With no rows the state is left as it was.
    if (m.RowCount == 0) {
        out.NoRows = true;
        return out;
    }
    s.CheckScore = score;
    CheckRows(m, locks, s);
    OrderAliveRows(s);

    // After ordering, the nearest row is at place 1; a distance of 0 means every team matches the
    // score exactly.
    if (s.AliveRowCount > 0 && s.GoalDistance[s.AliveRows[1]] == 0) {
        out.WinningRowFound = true;
        out.ShowCouponButton = m.CouponsBuilt == 1;
        // The winning row leaves the list; the rest move up one place.
        Integer* alive = s.AliveRows.begin();
        // Moves places 2..count up by one, overwriting the winner.
        std::copy(alive + 1, alive + s.AliveRowCount, alive);
        --s.AliveRowCount;
    }
    out.MoreGoalsCount = s.AliveRowCount;
    // The caption counts the alive rows after the winner was removed.
    out.MoreGoalsCaption = "Rader med fler mål, " + std::to_string(s.AliveRowCount) + " st";

    const auto& rows = CurrentRows(m);
    // After the winner's removal, the 11 ordered places become places 1..10, which covers every
    // row listed here.
    const int listed = std::min<int>(s.AliveRowCount, CheckListLines);
    for (int k = 1; k <= listed; ++k) {
        const Integer r = s.AliveRows[k];
        out.ListedRows.push_back(r);
        Table<std::string, 1, 8> cells;
        // Cells are filled for all TeamCount teams, including those beyond the system's match
        // count.
        for (int t = 1; t <= TeamCount; ++t) cells[t] = std::to_string(rows[r][t]);
        out.ListedCells.push_back(std::move(cells));
    }
    return out;
}

int CouponHoldingScore(const SystemModel& m, const Table<Byte, 1, 8>& score) {
    const int teams = 2 * m.MatchCount;
    for (int k = 1; k <= m.CouponCount; ++k) {
        const CouponRecord& coupon = m.Coupons[k];
        bool holds = true;
        // Bit g of a team's mask tests goal g, so a score of 3 tests bit 3. The loop stops at the
        // first team whose bit is clear.
        for (int t = 1; t <= teams && holds; ++t) holds = ((coupon.TeamMask[t] >> score[t]) & 1) != 0;
        // Coupons are tried in order, so the lowest-numbered coupon that holds the score is
        // returned.
        if (holds) return k;
    }
    return 0;
}

}  // namespace vindra
