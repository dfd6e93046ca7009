// Goal ranking: giving goal alternatives a rank letter A to D, one at a time
// or over a range of goals, and showing or clearing all letters at once.

#include "model/RowEngine.h"

namespace vindra {

namespace {

// Teams 5 and 6 play only with three or four matches, 7 and 8 only with four.
bool TeamInPlay(const SystemModel& m, int team) {
    if (team >= 1 && team <= 4) return true;
    if (team == 5 || team == 6) return m.MatchCount > 2;
    if (team == 7 || team == 8) return m.MatchCount == 4;
    return false;
}

bool ValidLetter(int letter) { return letter >= LetterA && letter <= LetterD; }

void Append(RankChange& total, const RankChange& more) { total.insert(total.end(), more.begin(), more.end()); }

}  // namespace

RankChange ToggleRankTeam(SystemModel& m, EngineHost& host, int team) {
    RankChange change;
    if (!TeamInPlay(m, team)) return change;
    const int letter = m.ClickCode / 100;
    const int goal = m.ClickCode - 100 * letter;
    if (!ValidLetter(letter) || goal < 0 || goal > GoalF) return change;

    RankStep step;
    step.Discarded = ResetRows(m);
    const int old = m.GoalMarks[team][goal];
    if (old != NoLetter) {
        host.PaintLetterCell(team, goal, old, false);
        m.GoalMarks[team][goal] = NoLetter;
    }
    // The letter the goal already held clears it; any other letter replaces it.
    if (old != letter) {
        host.PaintLetterCell(team, goal, letter, true);
        m.GoalMarks[team][goal] = static_cast<Byte>(letter);
    }
    host.PaintGoalCell(team, goal, m.GoalMarks[team][goal]);
    step.FullSize = ComputeFullSystemSize(m);
    change.push_back(step);
    return change;
}

RankChange SetRankTeam(SystemModel& m, EngineHost& host, int team, int letter, int upTo) {
    RankChange change;
    if (team < 1 || team > 8 || !ValidLetter(letter)) return change;
    const int last = upTo >= GoalF ? GoalF : 5;
    for (int g = 0; g <= last; ++g) {
        if (m.GoalMarks[team][g] != NoLetter) continue;
        m.ClickCode = letter * 100 + g;
        Append(change, ToggleRankTeam(m, host, team));
    }
    return change;
}

RankChange ClearRankTeam(SystemModel& m, EngineHost& host, int team, int letter, int upTo) {
    RankChange change;
    if (team < 1 || team > 8 || !ValidLetter(letter)) return change;
    const int last = upTo >= GoalF ? GoalF : 5;
    for (int g = 0; g <= last; ++g) {
        if (m.GoalMarks[team][g] != letter) continue;
        m.ClickCode = letter * 100 + g;
        Append(change, ToggleRankTeam(m, host, team));
    }
    return change;
}

RankChange ToggleRankTeamRange(SystemModel& m, EngineHost& host, int team, int letter, int upTo) {
    if (team < 1 || team > 8 || !ValidLetter(letter)) return {};
    const int last = upTo >= GoalF ? GoalF : 5;
    int carrying = 0;
    for (int g = 0; g <= last; ++g)
        if (m.GoalMarks[team][g] == letter) ++carrying;
    if (carrying == 0) return SetRankTeam(m, host, team, letter, upTo);
    return ClearRankTeam(m, host, team, letter, upTo);
}

void ShowAllRanks(SystemModel& m, EngineHost& host) {
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            const int letter = m.GoalMarks[t][g];
            if (ValidLetter(letter)) host.PaintLetterCell(t, g, letter, true);
        }
}

void ClearAllRanks(SystemModel& m, EngineHost& host) {
    m.GoalMarks.Fill(0);
    m.GoalPoints.Fill(0);
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            host.PaintGoalHeading(t, g);
            for (int k = LetterA; k <= LetterD; ++k) host.PaintLetterCell(t, g, k, false);
        }
}

int GoalCellClickCode(const SystemModel& m, int team, int goal) {
    // none -> A -> B -> C -> D; D hands over D again, which clears the goal.
    const int letter = m.GoalMarks[team][goal];
    const int next = (letter >= LetterA && letter < LetterD) ? letter + 1 : (letter == LetterD ? LetterD : LetterA);
    return next * 100 + goal;
}

}  // namespace vindra
