/*
 * Turns the conditions held in a SystemModel into lines of the system printout. Each section
 * function scans the model's flag tables, which hold a 0 or 1 per match, value or count. It
 * collects the flagged values with Picked, formats them with one of the list helpers and writes
 * the lines through the shared job.Cursor. PrintConditionSections runs the nine sections in a
 * fixed order, each only when its gate is set, so each section starts where the previous one left
 * the cursor. Most sections ask the cursor for room with Need before their heading. Only the
 * letter-count table draws by coordinates, and it may sit level with a goal grid whose right edge
 * is job.GridRight.
 */
#include "printing/core/ConditionSections.h"

#include <functional>

#include "printing/core/PrintoutText.h"
#include "printing/core/Rounding.h"

namespace vindra {

namespace {

// The values lo..hi for which pick holds, ascending.
std::vector<int> Picked(int lo, int hi, const std::function<bool(int)>& pick) {
    // The range is inclusive at both ends, and values come out in ascending order. The result is
    // empty when lo > hi or nothing is picked, and the callers take an empty result to mean there
    // is nothing to print.
    std::vector<int> out;
    for (int v = lo; v <= hi; ++v)
        if (pick(v)) out.push_back(v);
    return out;
}

// "0,3,5"
std::string CommaList(const std::vector<int>& items) {
    std::string s;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A comma goes before every item except the first, so there is no trailing comma: {0,3,5}
        // gives "0,3,5" and an empty list gives "".
        if (i) s += ',';
        s += Num(items[i]);
    }
    return s;
}
// "0, 3, 5"
std::string CommaBlankList(const std::vector<int>& items) {
    std::string s;
    for (std::size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + Num(items[i]);
    return s;
}
// "0 3 5 "
std::string BlankAfterList(const std::vector<int>& items) {
    std::string s;
    // Each value keeps a trailing blank, and callers rely on it by appending text directly, as in
    // "Ej 0 3 av matcherna."
    for (int v : items) s += Num(v) + " ";
    return s;
}
// " 0 3 5"
std::string BlankBeforeList(const std::vector<int>& items) {
    std::string s;
    // Each value gets a leading blank, so a caller's label can end without a space, as with
    // "Förbjudet antal markerade:" followed by " 1 2".
    for (int v : items) s += " " + Num(v);
    return s;
}
// "035"
std::string Run(const std::vector<int>& items) {
    std::string s;
    // Counts are joined with no separator at all, so {0,2} prints as "02".
    for (int v : items) s += Num(v);
    return s;
}

// Both ends are always printed, even when equal: 2 and 2 give "2 - 2".
std::string Range(long long lo, long long hi) { return Num(lo) + " - " + Num(hi); }

// Slot 0 is empty so that sign numbers 1 to 3 index the table directly.
const char* const SignTexts[4] = {"", "1", "X", "2"};

// ---------------------------------------------------------------- 1. quick conditions

void PrintLetterCountTable(PrintJob& job, const SystemModel& m) {
    PrintCursor& cur = job.Cursor;
    // The table is needed only when at least one letter (1..4) has a forbidden count
    // (LetterCountAllowed == 0) somewhere in 0..2*mc.
    const int mc = m.MatchCount, lh = job.Page.LineHeight, lm = job.Page.LeftMargin;
    bool restricted = false;
    for (int l = 1; l <= 4; ++l)
        for (int n = 0; n <= 2 * mc; ++n)
            if (m.LetterCountAllowed[l][n] == 0) restricted = true;

    // Beside the grids: take their last 13 lines back.
    const bool takenBack = job.GridRight.has_value();
    // With a grid printed above, the table is drawn level with the grid's last 13 lines, so the
    // cursor first moves up 13. Every path that does not end up drawing beside the grid moves it
    // back down again.
    if (takenBack) cur.MoveLines(-13);
    // e is the table's left edge: the grid's right edge when a grid exists, otherwise the left
    // margin.
    int e = job.GridRight.value_or(lm);
    if (!restricted) {
        if (takenBack) cur.MoveLines(13);
        return;
    }
    // When the heading would run past the printable width beside the grid, the table drops below
    // the grid at the left margin. The cursor returns down 13 lines, and e = lm also selects the
    // "alone" case at the end.
    if (job.Width("Tillåtna antal") + e + lm > job.Page.PrintableWidth) {
        if (takenBack) cur.MoveLines(13);
        e = lm;
    }
    // The table is indented two "m" widths, and each of the four letter columns is as wide as " A
    // ".
    const int x0 = e + job.Width("mm");
    const int c = job.Width(" A ");
    const int y = cur.Y;
    // Vertical layout relative to y: the heading is 0.2 lines above, a rule sits at 1 line, the
    // letter row at 1.2 lines and the rule under it at 2.2 lines.
    job.Text(x0, y - job.Lines(0.2), "Tillåtna antal");
    job.Rule(x0, y + lh, x0 + 4 * c, y + lh);
    for (int l = 1; l <= 4; ++l) job.Text(x0 + (l - 1) * c, y + job.Lines(1.2), std::string(" ") + LetterTexts[l]);
    job.Rule(x0, y + job.Lines(2.2), x0 + 4 * c, y + job.Lines(2.2));
    // Counts run from 2.4 lines, one line each for n = 0..2*mc, and the bottom rule falls 1 line
    // below the last count. For mc = 4 the last count (8) is at 10.4 lines and the bottom at 11.4
    // lines.
    const int bottom = y + job.Lines(0.4) + (2 * mc + 3) * lh;
    job.Rule(x0, y + lh, x0, bottom);
    job.Rule(x0, bottom, x0 + 4 * c, bottom);
    job.Rule(x0 + 4 * c, bottom, x0 + 4 * c, y + lh);
    // Three inner vertical rules split the box into the four letter columns.
    for (int k = 1; k <= 3; ++k) job.Rule(x0 + k * c, y + lh, x0 + k * c, bottom);
    const int blank = job.Width(" ");
    for (int l = 1; l <= 4; ++l)
        for (int n = 0; n <= 2 * mc; ++n)
            if (m.LetterCountAllowed[l][n] == 1)
                job.Text(x0 + (l - 1) * c + blank, y + job.Lines(2.4) + n * lh, Num(n));
    // Alone the table takes its own lines; beside the grids the cursor goes
    // back below them.
    if (e == lm)
        cur.MoveLines(2 * mc + 4);
    else
        cur.MoveLines(13);
}

// Each match with something forbidden, as "Match m: " + the list.
struct MatchList {
    int Match;
    std::vector<int> Values;
};

}  // namespace

TeamNames DefaultTeamNames() {
    TeamNames names;
    // Odd t is a home team and even t an away team, and (t+1)/2 is the match number. So teams 1
    // and 2 become "Hemmalag 1" and "Bortalag 1", and team 8 becomes "Bortalag 4".
    for (int t = 1; t <= TeamCount; ++t) names[t] = std::string(t % 2 ? "Hemmalag " : "Bortalag ") + Num((t + 1) / 2);
    return names;
}

void PrintQuickConditions(PrintJob& job, const SystemModel& m) {
    PrintCursor& cur = job.Cursor;
    const int mc = m.MatchCount;
    // The table comes first because it is the one part that can sit beside the grid printed above
    // the sections. Room is asked for only after it has placed the cursor.
    PrintLetterCountTable(job, m);
    cur.Need(6);

    // Forbidden signs.
    std::vector<std::string> signLines;
    // For each match, the forbidden signs are listed in sign order; forbidding 1 and 2 in match 3
    // gives "Match 3: 12". Matches with none are omitted, and the heading prints only when at
    // least one line exists.
    for (int mt = 1; mt <= mc; ++mt) {
        std::string signs;
        for (int s = 1; s <= 3; ++s)
            if (m.MatchSignAllowed[mt][s] == 0) signs += SignTexts[s];
        if (!signs.empty()) signLines.push_back("Match " + Num(mt) + ": " + signs);
    }
    if (!signLines.empty()) {
        cur.BlankLine();
        cur.PrintLine("Förbjudna tipstecken");
        for (const auto& l : signLines) cur.PrintLine(l);
    }

    // For each match, returns the values 0..hi that isForbidden marks. Matches with no such value
    // are dropped, so an empty result skips the whole block.
    auto forbidden = [mc](int hi, const std::function<bool(int, int)>& isForbidden) {
        std::vector<MatchList> out;
        for (int mt = 1; mt <= mc; ++mt) {
            auto values = Picked(0, hi, [&](int v) { return isForbidden(mt, v); });
            if (!values.empty()) out.push_back({mt, values});
        }
        return out;
    };
    auto printMatchLists = [&cur](const std::vector<MatchList>& lists) {
        for (const auto& l : lists) cur.PrintLine("Match " + Num(l.Match) + ": " + CommaList(l.Values));
    };

    // Forbidden goal totals.
    const auto totals = forbidden(20, [&m](int mt, int v) { return m.MatchGoalsAllowed[mt][v] == 0; });
    if (!totals.empty()) {
        cur.BlankLine();
        // This asks for room for the heading plus one line per listed match.
        cur.Need(static_cast<int>(totals.size()) + 1);
        cur.PrintLine("Förbjudna antal mål i matcherna");
        printMatchLists(totals);
    }

    // Forbidden goal differences.
    const auto diffs = forbidden(10, [&m](int mt, int v) { return m.MatchDiffAllowed[mt][v] == 0; });
    if (!diffs.empty()) {
        cur.Need(5);
        cur.BlankLine();
        cur.PrintLine("Förbjudna målskillnader");
        printMatchLists(diffs);
    }

    // Forbidden numbers of home wins, draws and away wins.
    static const char* const kinds[4] = {
        "", "Förbjudet antal hemmavinster: ", "Förbjudet antal oavgjorda: ", "Förbjudet antal bortavinster: "};
    std::vector<std::string> kindLines;
    for (int k = 1; k <= 3; ++k) {
        // For each kind (home wins, draws, away wins), the forbidden counts among 0..4 are
        // collected. Kinds with none are left out.
        auto counts = Picked(0, 4, [&](int n) { return m.SignCountAllowed[k][n] == 0; });
        if (!counts.empty()) kindLines.push_back(kinds[k] + CommaList(counts));
    }
    if (!kindLines.empty()) {
        cur.Need(4);
        cur.BlankLine();
        for (const auto& l : kindLines) cur.PrintLine(l);
    }

    // Goal limits other than those of the match count.
    const int homeAway = 10 * mc, total = 20 * mc;
    if (m.HomeGoalsMin > 0 || m.HomeGoalsMax < homeAway || m.AwayGoalsMin > 0 || m.AwayGoalsMax < homeAway ||
        m.TotalGoalsMin > 0 || m.TotalGoalsMax < total) {
        cur.Need(4);
        cur.BlankLine();
        cur.PrintLine("Tillåtet antal mål");
        cur.PrintLine("Hemma: " + Range(m.HomeGoalsMin, m.HomeGoalsMax));
        cur.PrintLine("Borta: " + Range(m.AwayGoalsMin, m.AwayGoalsMax));
        cur.PrintLine("Totalt: " + Range(m.TotalGoalsMin, m.TotalGoalsMax));
    }
}

// ---------------------------------------------------------------- 2. group conditions

void PrintGroupConditions(PrintJob& job, const SystemModel& m) {
    PrintCursor& cur = job.Cursor;
    const int mc = m.MatchCount;

    // The section prints only when some count 0..mc of marked signs is forbidden. Marks alone,
    // without a forbidden count, print nothing.
    if (!Picked(0, mc, [&](int n) { return m.GroupSignCountAllowed[n] == 0; }).empty()) {
        cur.BlankLine();
        cur.Need(5);
        cur.PrintLine("Markerade tipstecken");
        std::string line;
        for (int mt = 1; mt <= mc; ++mt) {
            std::string signs;
            for (int s = 1; s <= 3; ++s)
                if (m.GroupSignMarks[mt][s] == 1) signs += SignTexts[s];
            if (signs.empty()) continue;
            // All matches with marks share one line, three blanks apart, as in "Match 1: 1X
            // Match 3: 2".
            line += (line.empty() ? "" : "   ") + ("Match " + Num(mt) + ": " + signs);
        }
        cur.PrintLine(line);
        cur.PrintLine("Förbjudna antal markerade tecken: " +
                      CommaList(Picked(0, 4, [&](int n) { return m.GroupSignCountAllowed[n] == 0; })));
    }

    // Like the sign section, a block is gated by a forbidden count in 0..mc. Unlike it, every
    // match gets its own line, showing "-" when none of its values 0..hi is marked.
    auto block = [&](const char* title, int hi, const std::function<bool(int, int)>& marked,
                     const std::function<bool(int)>& forbiddenCount) {
        const auto counts = Picked(0, mc, forbiddenCount);
        if (counts.empty()) return;
        cur.BlankLine();
        cur.Need(6);
        cur.PrintLine(title);
        for (int mt = 1; mt <= mc; ++mt) {
            const auto values = Picked(0, hi, [&](int v) { return marked(mt, v); });
            cur.PrintLine("Match " + Num(mt) + ": " + (values.empty() ? "-" : CommaBlankList(values)));
        }
        // The label has no trailing blank because BlankBeforeList puts a blank before each count.
        cur.PrintLine("Förbjudet antal markerade:" + BlankBeforeList(counts));
    };
    block(
        "Markerade mål", 20, [&](int mt, int v) { return m.GroupGoalSumMarks[mt][v] == 1; },
        [&](int n) { return m.GroupGoalSumCountAllowed[n] == 0; });
    block(
        "Markerade målskillnader", 10, [&](int mt, int v) { return m.GroupGoalDiffMarks[mt][v] == 1; },
        [&](int n) { return m.GroupGoalDiffCountAllowed[n] == 0; });
}

// ---------------------------------------------------------------- 3. match conditions

void PrintMatchConditions(PrintJob& job, const SystemModel& m) {
    PrintCursor& cur = job.Cursor;
    const int mc = m.MatchCount;
    // There are up to 20 match conditions. One prints only when it is active and selects at least
    // one match in 1..mc.
    for (int i = 1; i <= 20; ++i) {
        if (m.MatchConditionActive[i] != 1) continue;
        const auto matches = Picked(1, mc, [&](int mt) { return m.MatchConditionMatches[i][mt] == 1; });
        if (matches.empty()) continue;
        cur.BlankLine();
        cur.Need(5);
        cur.PrintLine("Matchvillkor " + Num(i) + ". Match nr " + BlankAfterList(matches));
        // The goal line appears only when some number of matches is excluded. A range of 1 to 3
        // with {0} excluded gives "1 - 3 mål. Ej 0 av matcherna."
        const auto goals = Picked(0, mc, [&](int n) { return m.MatchConditionGoalsCounts[i][n] == 1; });
        if (!goals.empty())
            cur.PrintLine(Range(m.MatchConditionGoalsMin[i], m.MatchConditionGoalsMax[i]) + " mål. Ej " +
                          BlankAfterList(goals) + "av matcherna.");
        // The total line prints only when the range is narrower than 0..20*mc.
        if (m.MatchConditionTotalMin[i] > 0 || m.MatchConditionTotalMax[i] < 20 * mc)
            cur.PrintLine("Totalt antal mål: " + Range(m.MatchConditionTotalMin[i], m.MatchConditionTotalMax[i]));
        const auto diffs = Picked(0, mc, [&](int n) { return m.MatchConditionDiffCounts[i][n] == 1; });
        if (!diffs.empty())
            cur.PrintLine("Målskillnad: " + Range(m.MatchConditionDiffMin[i], m.MatchConditionDiffMax[i]) + ". Ej " +
                          BlankAfterList(diffs) + "av matcherna.");
    }
}

// ---------------------------------------------------------------- 4. team conditions

void PrintTeamConditions(PrintJob& job, const SystemModel& m, const TeamNames& teams) {
    PrintCursor& cur = job.Cursor;
    const int mc = m.MatchCount;
    // Once active, a team condition always prints its heading and a "Valda:" line, even when no
    // team is chosen.
    for (int i = 1; i <= 20; ++i) {
        if (m.TeamConditionActive[i] != 1) continue;
        cur.BlankLine();
        cur.Need(5);
        cur.PrintLine("Lagvillkor " + Num(i));
        std::string chosen = "Valda: ";
        // Team positions run from 1 to 2*mc, and each chosen name is followed by a blank.
        for (int t = 1; t <= 2 * mc; ++t)
            if (m.TeamConditionTeams[i][t] == 1) chosen += teams[t] + " ";
        cur.PrintLine(chosen);
        // The per-team goal range is shown only when narrower than 0..10. The excluded team counts
        // come from TeamConditionCounts over 0..2*mc.
        if (m.TeamConditionGoalsMin[i] > 0 || m.TeamConditionGoalsMax[i] < 10)
            cur.PrintLine(Range(m.TeamConditionGoalsMin[i], m.TeamConditionGoalsMax[i]) + " mål. Ej " +
                          BlankAfterList(Picked(0, 2 * mc, [&](int n) { return m.TeamConditionCounts[i][n] == 1; })) +
                          "lag.");
        // The total line prints when narrower than 0..80, and the spread line when narrower than
        // 0..10.
        if (m.TeamConditionTotalMin[i] > 0 || m.TeamConditionTotalMax[i] < 80)
            cur.PrintLine("Totalt antal mål: " + Range(m.TeamConditionTotalMin[i], m.TeamConditionTotalMax[i]));
        if (m.TeamConditionSpreadMin[i] > 0 || m.TeamConditionSpreadMax[i] < 10)
            cur.PrintLine("Största skillnaden i antal gjorda mål: " +
                          Range(m.TeamConditionSpreadMin[i], m.TeamConditionSpreadMax[i]));
    }
}

// ---------------------------------------------------------------- 5. goal conditions

void PrintGoalConditions(PrintJob& job, const SystemModel& m) {
    PrintCursor& cur = job.Cursor;
    const int mc = m.MatchCount;
    for (int i = 1; i <= 20; ++i) {
        if (m.GoalConditionActive[i] != 1) continue;
        cur.BlankLine();
        cur.Need(6);
        cur.PrintLine("Målvillkor " + Num(i));
        for (int mt = 1; mt <= mc; ++mt) {
            // Match mt has home position 2*mt-1 and away position 2*mt, each with goal marks
            // 0..10. A match with no marks on either side is skipped.
            const auto home = Picked(0, 10, [&](int g) { return m.GoalConditionMarks[i][2 * mt - 1][g] == 1; });
            const auto away = Picked(0, 10, [&](int g) { return m.GoalConditionMarks[i][2 * mt][g] == 1; });
            if (home.empty() && away.empty()) continue;
            cur.PrintLine("Match " + Num(mt) + ": H " + BlankAfterList(home) + " B " + BlankAfterList(away));
        }
        // This line is printed even when no count is flagged, in which case it ends after the
        // colon.
        cur.PrintLine("Ej tillåtna antal markerade: " +
                      BlankAfterList(Picked(0, 2 * mc, [&](int n) { return m.GoalConditionCounts[i][n] == 1; })));
    }
}

// ---------------------------------------------------------------- 6. letter-group conditions

void PrintLetterConditions(PrintJob& job, const SystemModel& m) {
    PrintCursor& cur = job.Cursor;
    const int mc = m.MatchCount;
    for (int i = 1; i <= 20; ++i) {
        if (m.LetterConditionActive[i] != 1) continue;
        cur.BlankLine();
        cur.Need(6);
        cur.PrintLine("ABCD-villkor " + Num(i));
        for (int mt = 1; mt <= mc; ++mt) {
            std::string home, away;
            for (int l = 1; l <= 4; ++l) {
                // Letter positions follow the same home and away scheme, using LetterTexts for
                // letters 1 to 4, each followed by a blank.
                if (m.LetterConditionMarks[i][2 * mt - 1][l] == 1) home += std::string(LetterTexts[l]) + " ";
                if (m.LetterConditionMarks[i][2 * mt][l] == 1) away += std::string(LetterTexts[l]) + " ";
            }
            if (home.empty() && away.empty()) continue;
            cur.PrintLine("Match " + Num(mt) + ": Hemmalag " + home + " Bortalag " + away);
        }
        cur.PrintLine("Förbjudna antal markerade: " +
                      BlankAfterList(Picked(0, 2 * mc, [&](int n) { return m.LetterConditionCounts[i][n] == 1; })));
    }
}

// ---------------------------------------------------------------- 7. result conditions

std::vector<std::string> ResultListLines(const std::string& start, const std::vector<int>& codes,
                                         const ResultTextTable& texts) {
    // The first text follows the start after one blank, and later texts follow ", ". After every
    // tenth text the line is stored and a fresh one begins. So 23 codes give lines of 10, 10 and
    // 3, 20 codes give exactly two lines, and no codes give no lines at all, not even the start
    // text.
    std::vector<std::string> lines;
    std::string line = start;
    int onLine = 0;
    for (int code : codes) {
        line += (onLine == 0 ? " " : ", ") + texts[code];
        if (++onLine == 10) {
            lines.push_back(line);
            line = std::string(12, ' ');
            onLine = 0;
        }
    }
    if (onLine > 0) lines.push_back(line);
    return lines;
}

void PrintResultConditions(PrintJob& job, const SystemModel& m) {
    PrintCursor& cur = job.Cursor;
    const int mc = m.MatchCount;
    auto printList = [&cur, &m](const std::string& start, const std::vector<int>& codes) {
        for (const auto& l : ResultListLines(start, codes, m.ResultTexts)) cur.PrintLine(l);
    };

    // There are up to 100 conditions on results in chosen matches. One prints only when some count
    // 0..mc of them is forbidden.
    for (int i = 1; i <= 100; ++i) {
        const auto counts = Picked(0, mc, [&](int n) { return m.PerMatchResultCounts[i][n] == 1; });
        if (counts.empty()) continue;
        // The array is indexed by match number, so it holds matches 1 to 4, with slot 0 unused.
        std::vector<int> marked[5];
        // Two lines are reserved for the heading and the count line, plus c/10+1 for each match
        // with c marked codes; for example, 23 codes add 3 lines.
        int need = 2;
        for (int mt = 1; mt <= mc; ++mt) {
            // Result codes run from 1 to 121 and index m.ResultTexts.
            marked[mt] = Picked(1, 121, [&](int r) { return m.PerMatchResultMarks[mt][i][r] == 1; });
            const int c = static_cast<int>(marked[mt].size());
            if (c > 0) need += c / 10 + 1;
        }
        cur.BlankLine();
        cur.Need(need);
        cur.PrintLine("Resultat i valda matcher, villkor nr " + Num(i));
        for (int mt = 1; mt <= mc; ++mt)
            if (!marked[mt].empty()) printList("Match " + Num(mt) + ": ", marked[mt]);
        cur.PrintLine("Förbjudet antal valda resultat: " + Run(counts));
    }

    for (int i = 1; i <= 100; ++i) {
        const auto counts = Picked(0, mc, [&](int n) { return m.AnyMatchResultCounts[i][n] == 1; });
        if (counts.empty()) continue;
        const auto marked = Picked(1, 121, [&](int r) { return m.AnyMatchResultMarks[i][r] == 1; });
        const int c = static_cast<int>(marked.size());
        cur.BlankLine();
        // With no marked codes, the list is left out and only the heading and the count line
        // print.
        cur.Need(c / 10 + 4);
        cur.PrintLine("Resultat bland alla matcher, villkor nr " + Num(i));
        if (c > 0) printList("Resultat: ", marked);
        cur.PrintLine("Förbjudet antal valda resultat: " + Run(counts));
    }
}

// ---------------------------------------------------------------- 8. payout, 9. goal digits

void PrintPayoutInterval(PrintJob& job, const SystemModel& m) {
    job.Cursor.BlankLine();
    job.Cursor.Need(3);
    job.Cursor.PrintLine("Ungefärligt utdelningsintervall: " + Range(m.PayoutMin, m.PayoutMax) + " kr");
}

// Each pattern has its "must occur" and "must not occur" wording, and the array order is the print
// order.
const std::array<DigitPhrase, 20> DigitPhrases = {{
    {ettpar, "Ett par måste finnas", "Ett par får ej finnas"},
    {tvapar, "Två par måste finnas", "Två par får ej finnas"},
    {trepar, "Tre par måste finnas", "Tre par får ej finnas"},
    {fyrapar, "Fyra par måste finnas", "Fyra par får ej finnas"},
    {entriss, "Tretal måste finnas", "Tretal får ej finnas"},
    {tvatriss, "Två tretal måste finnas", "Två tretal får ej finnas"},
    {trissopar, "Tretal och par måste finnas", "Tretal och par får ej finnas"},
    {trissotvapar, "Tretal och två par måste finnas", "Tretal och två par får ej finnas"},
    {tvatrissopar, "Två tretal och par måste finnas", "Två tretal och par får ej finnas"},
    {ettfyrtal, "Fyrtal måste finnas", "Fyrtal får ej finnas"},
    {tvafyrtal, "Två fyrtal måste finnas", "Två fyrtal får ej finnas"},
    {fyrtalopar, "Fyrtal och par måste finnas", "Fyrtal och par får ej finnas"},
    {fyrtalotvapar, "Fyrtal och två par måste finnas", "Fyrtal och två par får ej finnas"},
    {fyrtalotriss, "Fyrtal och tretal måste finnas", "Fyrtal och tretal får ej finnas"},
    {femtal, "Femtal måste finnas", "Femtal får ej finnas"},
    {femtalopar, "Femtal och par måste finnas", "Femtal och par får ej finnas"},
    {femtalotriss, "Femtal och tretal måste finnas", "Femtal och tretal får ej finnas"},
    {sextal, "Sextal måste finnas", "Sextal får ej finnas"},
    {sextalopar, "Sextal och par måste finnas", "Sextal och par får ej finnas"},
    {sjutal, "Sjutal måste finnas", "Sjutal får ej finnas"},
}};

void PrintDigitConditions(PrintJob& job, const SystemModel& m) {
    PrintCursor& cur = job.Cursor;
    std::vector<const char*> lines;
    for (const DigitPhrase& p : DigitPhrases) {
        // A pattern in the PatternMayOccur state prints nothing. PatternMustOccur prints the Must
        // text, and every other state prints MustNot.
        const int state = m.DigitPatterns[p.Pattern];
        if (state == PatternMayOccur) continue;
        lines.push_back(state == PatternMustOccur ? p.Must : p.MustNot);
    }
    // The heading prints whenever this section runs, even if no pattern is constrained.
    cur.BlankLine();
    cur.Need(static_cast<int>(lines.size()) + 2);
    cur.PrintLine("Villkor på målsiffror");
    for (const char* l : lines) cur.PrintLine(l);
}

// The sections print in a fixed order, each reading the cursor where the previous one left it.
// Only Quick can use job.GridRight, so it must come first for the table to sit beside the grid.
void PrintConditionSections(PrintJob& job, const SystemModel& m, const ConditionGates& gates, const TeamNames& teams) {
    if (gates.Quick) PrintQuickConditions(job, m);
    if (gates.Group) PrintGroupConditions(job, m);
    if (gates.Match) PrintMatchConditions(job, m);
    if (gates.Team) PrintTeamConditions(job, m, teams);
    if (gates.Goal) PrintGoalConditions(job, m);
    if (gates.Letter) PrintLetterConditions(job, m);
    if (gates.Result) PrintResultConditions(job, m);
    if (gates.Payout) PrintPayoutInterval(job, m);
    if (gates.Digit) PrintDigitConditions(job, m);
}

}  // namespace vindra
