/*
 * Tests the system file format: WriteSystemFile writes a model and saved controls, ReadSystemFile
 * reads them back, and ApplyLoadedSystem puts a read into a live model. Most tests split written
 * bytes into lines with Lines, change or count them, rejoin them with CR LF and compare a rewrite
 * with FirstDifference, which names the first line that differs. The line numbers used throughout
 * follow the default table built in DefaultSystemFollowsTheTableOfLines, where a default file has
 * 66065 lines ending in Sist. Rejected reads are checked to carry no model and a fault text naming
 * the line or the early end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "model/SystemFile.h"
#include "model/SystemFileFixture.h"
#include "model/TextCodec.h"

namespace vindra {
namespace {

using test::DefaultControls;
using test::ExpectStoredEqual;
using Fixture = test::FullSystem;

// Copies each line SplitLines yields into its own string so tests can edit it; a final CR LF adds
// no empty entry, as the default-table test counts 66065 lines and 66065 line ends in one file.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (auto l : SplitLines(text)) lines.emplace_back(l);
    return lines;
}

// Ends every line, the last one too, with CR LF as the writer does, so Join(Lines(x)) gives back x
// for a written file.
std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

// Empty when the two files are equal, else their first differing line.
std::string FirstDifference(const std::string& a, const std::string& b) {
    // Equal bytes give the empty string, so EXPECT_EQ against "" prints a line only when the files
    // differ.
    if (a == b) return {};
    const auto la = Lines(a), lb = Lines(b);
    for (std::size_t i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const std::string x = i < la.size() ? la[i] : "<none>", y = i < lb.size() ? lb[i] : "<none>";
        if (x != y) return "line " + std::to_string(i + 1) + ": \"" + x + "\" against \"" + y + "\"";
    }
    // Reached when the bytes differ but every split line matches, as with LF against CR LF line
    // ends.
    return "same lines, other line ends";
}

TEST(SystemFile, RoundTripGivesBackEveryTableSwitchAndText) {
    const Fixture fx;
    const std::string bytes = fx.File();
    const SystemFileRead read = ReadSystemFile(bytes);
    ASSERT_TRUE(read.Accepted) << read.Fault;
    // HasDrawNumber is set only when the version line is one that carries a draw number, as the
    // older-version test shows.
    EXPECT_TRUE(read.HasDrawNumber);
    EXPECT_EQ(read.Model->DrawNumber, 4711);
    ExpectStoredEqual(*fx.Model, *read.Model);
    EXPECT_EQ(read.Controls, fx.Controls);
    // LoadedRowCount mirrors RowCount 123, and the loaded names are 1-based, the fourth being the
    // default name the fixture kept.
    EXPECT_EQ(read.Model->LoadedRowCount, 123);
    EXPECT_EQ(read.Model->LoadedMatchNames[1], "Malmö – Örebro");
    EXPECT_EQ(read.Model->LoadedMatchNames[4], "Match 4");
    // The eight loaded flags, in the order the switch test indexes them by SwitchKey; all are 1
    // because the fixture turns every switch on.
    const Byte loaded[] = {read.Model->LoadedSwitchMatch,  read.Model->LoadedSwitchTeam,
                           read.Model->LoadedSwitchGoal,   read.Model->LoadedSwitchLetter,
                           read.Model->LoadedSwitchResult, read.Model->LoadedSwitchPayout,
                           read.Model->LoadedSwitchDigit,  read.Model->LoadedSwitchGroup};
    for (Byte flag : loaded) EXPECT_EQ(flag, 1);
    // The same numbers the fixture sets in GameNumber, Stake, TotalGoalsMax and AwayGoalsMin, as
    // decimal text.
    EXPECT_EQ(read.EditTexts.EVindranr, "7");
    EXPECT_EQ(read.EditTexts.EInsats, "5");
    EXPECT_EQ(read.EditTexts.EMaxmal, "50");
    EXPECT_EQ(read.EditTexts.EMinmalB, "2");

    // Windows-1252 on disk: "ö" is one byte.
    EXPECT_NE(bytes.find("Malm\xF6 \x96 \xD6rebro\r\n"), std::string::npos);
    // Saving what was read gives the same bytes.
    EXPECT_EQ(FirstDifference(WriteSystemFile(*read.Model, read.Controls), bytes), "");
}

TEST(SystemFile, ApplyPutsEveryStoredValueAndNothingElse) {
    const Fixture fx;
    const SystemFileRead read = ReadSystemFile(fx.File());
    ASSERT_TRUE(read.Accepted) << read.Fault;
    // Fields outside the stored list are set first to show apply leaves them alone;
    // DistributionFetchedAt is stored, so its "old" must be replaced.
    auto live = CreateModel();
    live->DigitCountForbidden[3][2] = 1;  // not stored: kept
    live->HomeSpreadMax = 7;
    live->DistributionFetchedAt = "old";
    ApplyLoadedSystem(read, *live);
    ExpectStoredEqual(*fx.Model, *live);
    EXPECT_EQ(live->DrawNumber, 4711);
    EXPECT_EQ(live->LoadedRowCount, 123);
    EXPECT_EQ(live->LoadedSwitchGroup, 1);
    EXPECT_EQ(live->LoadedMatchNames[2], "Häcken – Åtvidaberg");
    EXPECT_EQ(live->DigitCountForbidden[3][2], 1);
    EXPECT_EQ(live->HomeSpreadMax, 7);
    // Writing the live model gives the fixture's file again, so apply carries every stored value.
    EXPECT_EQ(FirstDifference(WriteSystemFile(*live, read.Controls), fx.File()), "");
}

// Every number line of a default file gets a random value that every line
// admits; reading and applying must carry each of them back to the same line.
TEST(SystemFile, ApplyCarriesEveryNumberLine) {
    auto base = CreateModel();
    std::vector<std::string> lines = Lines(WriteSystemFile(*base, DefaultControls()));
    // Fixed seed, so each run writes the same file.
    std::mt19937 random(20240504);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        // Only lines of digits and minus signs count as numbers; the empty check keeps the blank
        // text lines, which would pass find_first_not_of, from being turned into numbers.
        if (!l.empty() && l.find_first_not_of("0123456789-") == std::string::npos)
            lines[i] = std::to_string(2 + random() % 3);
    }
    const std::string bytes = Join(lines);
    const SystemFileRead read = ReadSystemFile(bytes);
    ASSERT_TRUE(read.Accepted) << read.Fault;
    auto live = CreateModel();
    ApplyLoadedSystem(read, *live);
    // A number that apply dropped would be written back as its default and show up here with its
    // line.
    EXPECT_EQ(FirstDifference(WriteSystemFile(*live, read.Controls), bytes), "");
}

// The default system against the table of lines, built here block by block
// with the first line number of each block.
TEST(SystemFile, DefaultSystemFollowsTheTableOfLines) {
    std::vector<std::string> want;
    // add appends n copies; at checks that the next line added will be line number `line`, so each
    // block's length is proved by where the next one starts.
    auto add = [&](const std::string& s, int n = 1) { want.insert(want.end(), n, s); };
    auto at = [&](int line) { EXPECT_EQ(static_cast<int>(want.size()) + 1, line); };
    add("Vindra 3.1");
    add("0");  // draw number
    add("4");
    add("0");
    add("Match 1"), add("Match 2"), add("Match 3"), add("Match 4");
    add(""), add("");
    add("1"), add("1");
    add(std::string(InitialRowsLabel));
    add("0");
    at(15);
    // Twenty match conditions of 21 lines: 15 + 20 × 21 = 435, the count line.
    for (int c = 1; c <= 20; ++c) add("0", 6), add("20"), add("0", 6), add("80"), add("0"), add("10"), add("0", 5);
    at(435), add("0");
    // Twenty team conditions of 24 lines: 436 + 20 × 24 = 916.
    for (int c = 1; c <= 20; ++c) add("0", 10), add("10"), add("0", 10), add("80"), add("0"), add("10");
    at(916), add("0");
    // Twenty goal conditions of 98 lines: 917 + 1960 = 2877; the letter conditions below take 43
    // lines each, 2878 + 860 = 3738.
    for (int c = 1; c <= 20; ++c) add("0", 98);
    at(2877), add("0");
    for (int c = 1; c <= 20; ++c) add("0", 43);
    at(3738), add("0");
    add("0", 61500);
    at(65239), add("2", 22);
    at(65261), add("0", 140);
    at(65401), add("1", 15);
    // From 65401 the Allowed tables are written as 1: 15 lines, then 140 + 36 + 15.
    at(65416), add("1", 140 + 36 + 15);
    // The six goal limits, TotalGoalsMax at 65607 through AwayGoalsMin at 65612.
    at(65607), add("80"), add("0"), add("40"), add("0"), add("40"), add("0");
    at(65613), add("0", 352 + 88);
    // Unreduced marker, PayoutMin's 0 at 66054, 10000000, then one off word per CheckBoxKeys
    // entry; at(66065) holds only with eight entries.
    at(66053), add("Ej reducerat");
    add("0"), add("10000000");
    for (const auto& key : CheckBoxKeys) add(std::string(key.OffWord));
    add("kryssenfinnsej");
    at(66065), add("Sist");

    auto m = CreateModel();
    const std::string bytes = WriteSystemFile(*m, DefaultControls());
    const auto got = Lines(bytes);
    // Checked first so the index loop below stays in range.
    ASSERT_EQ(got.size(), 66065u);
    for (std::size_t i = 0; i < want.size(); ++i) ASSERT_EQ(got[i], want[i]) << "line " << i + 1;

    // Every line ends in CR LF, the last one too, and there is no byte-order mark.
    EXPECT_TRUE(bytes.starts_with("Vindra 3.1\r\n"));
    EXPECT_TRUE(bytes.ends_with("\r\nSist\r\n"));
    std::size_t crlf = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
        }
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at " << i;
        }
        crlf += bytes[i] == '\n';
    }
    // One LF per line, so no empty line follows Sist.
    EXPECT_EQ(crlf, 66065u);
}

// One cell of each block lands on the line the table gives it.
TEST(SystemFile, EachBlockSitsAtItsLines) {
    auto m = CreateModel();
    const std::string base = WriteSystemFile(*m, DefaultControls());
    struct Probe {
        int Line;
        std::function<void(SystemModel&, int)> Set;
    };
    const Probe probes[] = {
        {51, [](SystemModel& s, int v) { s.MatchConditionDiffMax[2] = v; }},
        {435, [](SystemModel& s, int v) { s.MatchConditionCount = v; }},
        {915, [](SystemModel& s, int v) { s.TeamConditionSpreadMax[20] = v; }},
        {916, [](SystemModel& s, int v) { s.TeamConditionCount = v; }},
        {1005, [](SystemModel& s, int v) { s.GoalConditionMarks[1][8][10] = v; }},
        {2876, [](SystemModel& s, int v) { s.GoalConditionCounts[20][8] = v; }},
        {2884, [](SystemModel& s, int v) { s.LetterConditionMarks[1][2][3] = v; }},
        {2920, [](SystemModel& s, int v) { s.LetterConditionActive[1] = v; }},
        {3738, [](SystemModel& s, int v) { s.LetterConditionCount = v; }},
        {4341, [](SystemModel& s, int v) { s.PerMatchResultMarks[3][1][121] = v; }},
        {64628, [](SystemModel& s, int v) { s.AnyMatchResultMarks[100][1] = static_cast<Byte>(v); }},
        {65238, [](SystemModel& s, int v) { s.AnyMatchResultCounts[100][4] = v; }},
        {65260, [](SystemModel& s, int v) { s.DigitPatterns[fyrtalotriss] = v; }},
        {65296, [](SystemModel& s, int v) { s.GroupSignMarks[2][1] = v; }},
        {65400, [](SystemModel& s, int v) { s.GroupGoalDiffMarks[4][10] = static_cast<Byte>(v); }},
        {65401, [](SystemModel& s, int v) { s.GroupSignCountAllowed[0] = v; }},
        {65415, [](SystemModel& s, int v) { s.GroupGoalDiffCountAllowed[4] = v; }},
        {65555, [](SystemModel& s, int v) { s.MatchDiffAllowed[4][10] = static_cast<Byte>(v); }},
        {65557, [](SystemModel& s, int v) { s.LetterCountAllowed[2][0] = v; }},
        {65591, [](SystemModel& s, int v) { s.LetterCountAllowed[4][8] = v; }},
        {65592, [](SystemModel& s, int v) { s.SignCountAllowed[1][0] = static_cast<Byte>(v); }},
        {65606, [](SystemModel& s, int v) { s.SignCountAllowed[3][4] = static_cast<Byte>(v); }},
        {65607, [](SystemModel& s, int v) { s.TotalGoalsMax = static_cast<Byte>(v); }},
        {65612, [](SystemModel& s, int v) { s.AwayGoalsMin = static_cast<Byte>(v); }},
        {65614, [](SystemModel& s, int v) { s.GoalFrequency[1][0] = v; }},
        {65964, [](SystemModel& s, int v) { s.ReducedGoalPercent[8][10] = v; }},
        {65965, [](SystemModel& s, int v) { s.GoalMarks[1][0] = static_cast<Byte>(v); }},
        {66052, [](SystemModel& s, int v) { s.GoalMarks[8][10] = static_cast<Byte>(v); }},
        {66054, [](SystemModel& s, int v) { s.PayoutMin = v; }},
    };
    const auto baseLines = Lines(base);
    for (const Probe& p : probes) {
        auto probe = CreateModel();
        // 3 appears on no line of the default table, so the target line always changes.
        p.Set(*probe, 3);
        const auto lines = Lines(WriteSystemFile(*probe, DefaultControls()));
        // Equal counts mean a probe never adds or drops a line.
        ASSERT_EQ(lines.size(), baseLines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Every other line must equal the default file, so a value written to a neighbouring
            // line also fails.
            const bool target = static_cast<int>(i) + 1 == p.Line;
            if (target) {
                EXPECT_EQ(lines[i], "3") << "line " << p.Line;
            } else if (lines[i] != baseLines[i]) {
                ADD_FAILURE() << "probe of line " << p.Line << " changed line " << i + 1;
            }
        }
    }
}

TEST(SystemFile, SectionsAddTheirLines) {
    struct Case {
        int MatchCount;
        bool Distribution;
        int Reduced;
        std::size_t Lines;
    };
    // The distribution adds 1 line plus 22 per match: 45, 67 and 89 for 2, 3 and 4 matches; two
    // reduced rows add a count line and 2 × 8 goals.
    const Case cases[] = {{4, false, 0, 66065},
                          {2, true, 0, 66065 + 45},
                          {3, true, 0, 66065 + 67},
                          {4, true, 0, 66065 + 89},
                          {4, false, 2, 66065 + 1 + 16}};
    for (const Case& c : cases) {
        auto m = CreateModel();
        m->MatchCount = static_cast<Byte>(c.MatchCount);
        m->DistributionFetched = c.Distribution;
        // Reduced only when rows exist, as a reduced file with zero rows is not one of the cases.
        m->RowsReduced = c.Reduced > 0;
        m->ReducedRowCount = c.Reduced;
        const std::string bytes = WriteSystemFile(*m, DefaultControls());
        EXPECT_EQ(Lines(bytes).size(), c.Lines) << c.MatchCount << " matches";
        EXPECT_TRUE(ReadSystemFile(bytes).Accepted);
    }
}

TEST(SystemFile, LineBreakInsideATextIsWrittenAsABlank) {
    auto m = CreateModel();
    SavedControls c = DefaultControls();
    c.SystemName = "två\r\nrader";
    c.PlayDate = "a\nb\rc";
    m->DistributionFetched = 1;
    m->DistributionFetchedAt = "kl\n12";
    const std::string bytes = WriteSystemFile(*m, c);
    // CR LF becomes two blanks and a lone CR or LF one, and 66065 + 89 lines show no text broke
    // onto a new line.
    EXPECT_EQ(Lines(bytes).size(), 66065u + 89);
    const SystemFileRead read = ReadSystemFile(bytes);
    ASSERT_TRUE(read.Accepted) << read.Fault;
    EXPECT_EQ(read.Controls.SystemName, "två  rader");
    EXPECT_EQ(read.Controls.PlayDate, "a b c");
    EXPECT_EQ(read.Model->DistributionFetchedAt, "kl 12");
}

TEST(SystemFile, ReadsEveryLineEndAndByteOrderMark) {
    const Fixture fx;
    const std::string bytes = fx.File();
    // Scans left to right and replaces non-overlapping matches.
    auto replaceAll = [](std::string s, const std::string& from, const std::string& to) {
        std::string out;
        for (std::size_t i = 0; i < s.size();) {
            if (s.compare(i, from.size(), from) == 0) {
                out += to;
                i += from.size();
            } else {
                out += s[i++];
            }
        }
        return out;
    };
    // Writes each code point as one 16-bit unit after the byte-order mark; text from
    // Windows1252ToUtf8 stays below U+10000, so no surrogate pairs arise.
    auto utf16 = [](const std::string& utf8, bool big) {
        std::string out = big ? "\xFE\xFF" : "\xFF\xFE";
        for (std::size_t i = 0; i < utf8.size();) {
            char32_t c = static_cast<unsigned char>(utf8[i]);
            // The lead byte gives the count of continuation bytes and the mask keeps its payload:
            // for 0xC3 0xB6, extra is 1, 0xC3 & 0x1F is 3, and (3 << 6) | 0x36 gives 0xF6.
            int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
            c &= extra == 0 ? 0x7F : (0x3F >> extra);
            for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
            i += extra + 1;
            const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
            out += big ? std::string{hi, lo} : std::string{lo, hi};
        }
        return out;
    };
    const std::string utf8 = Windows1252ToUtf8(bytes);
    const std::pair<const char*, std::string> variants[] = {
        {"LF", replaceAll(bytes, "\r\n", "\n")},
        {"CR", replaceAll(bytes, "\r\n", "\r")},
        {"no final line end", bytes.substr(0, bytes.size() - 2)},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + utf8},
        {"UTF-16 LE", utf16(utf8, false)},
        {"UTF-16 BE", utf16(utf8, true)},
    };
    for (const auto& [name, variant] : variants) {
        const SystemFileRead read = ReadSystemFile(variant);
        ASSERT_TRUE(read.Accepted) << name << ": " << read.Fault;
        // Each variant must write back the original Windows-1252 bytes with CR LF.
        EXPECT_EQ(FirstDifference(WriteSystemFile(*read.Model, read.Controls), bytes), "") << name;
    }
}

TEST(SystemFile, BrokenFilesAreRejected) {
    auto m = CreateModel();
    const auto base = Lines(WriteSystemFile(*m, DefaultControls()));
    const int last = static_cast<int>(base.size());
    struct Case {
        const char* Name;
        std::function<void(std::vector<std::string>&)> Break;
        int FaultLine;  // 0: the file ends early
    };
    // Builds a change that puts text on 1-based line `line`.
    auto set = [](int line, std::string text) { return [=](std::vector<std::string>& l) { l[line - 1] = text; }; };
    auto reduction = [last](std::vector<std::string> rows) {
        return [=](std::vector<std::string>& l) {
            l[last - 13] = "Reducering finns";
            l.insert(l.begin() + (last - 12), rows.begin(), rows.end());
        };
    };
    const Case cases[] = {
        {"unknown version", set(1, "Vindra 3.2"), 1},
        {"version in other case", set(1, "vindra 3.1"), 1},
        {"letters in a number", set(2, "12a"), 2},
        {"empty number line", set(2, ""), 2},
        {"blank before a number", set(2, " 5"), 2},
        {"plus sign", set(2, "+5"), 2},
        {"Integer beyond 32 bits", set(2, "2147483648"), 2},
        {"Integer below 32 bits", set(2, "-2147483649"), 2},
        {"one match", set(3, "1"), 3},
        {"five matches", set(3, "5"), 3},
        {"negative row count", set(4, "-1"), 4},
        {"row count above the store", set(4, "200001"), 4},
        {"game number 0", set(11, "0"), 11},
        {"game number 11", set(11, "11"), 11},
        {"stake 0", set(12, "0"), 12},
        {"stake 922", set(12, "922"), 12},
        {"text in a table", set(435, "x"), 435},
        {"byte line 256", set(65400, "256"), 65400},
        {"byte line -1", set(65607, "-1"), 65607},
        {"rank letter 5", set(66052, "5"), 66052},
        {"unknown reduction marker", set(66053, "Reducerat"), 66053},
        {"reduced count above the store", reduction({"200001"}), 66054},
        {"reduced goal 11", reduction({"1", "0", "1", "2", "3", "4", "5", "6", "11"}), 66062},
        {"fewer reduced rows than counted", reduction({"2", "0", "1", "2", "3", "4", "5", "6", "7"}), 66064},
        {"wrong end line", set(last, "Slut"), last},
        {"extra line before the end", [](auto& l) { l.insert(l.end() - 1, "0"); }, last},
        {"end line missing", [](auto& l) { l.pop_back(); }, 0},
        {"cut in the result conditions", [](auto& l) { l.resize(5000); }, 0},
        {"only the version line", [](auto& l) { l.resize(1); }, 0},
        {"empty file", [](auto& l) { l.clear(); }, 0},
        {"distribution cut short",
         [last](auto& l) {
             l[last - 2] = "kryssenfinns";
             l.pop_back();
             l.insert(l.end(), 10, "5");
         },
         0},
        {"text in the distribution",
         [last](auto& l) {
             l[last - 2] = "kryssenfinns";
             l.insert(l.end() - 1, "x");
         },
         last},
    };
    for (const Case& c : cases) {
        auto lines = base;
        c.Break(lines);
        const SystemFileRead read = ReadSystemFile(Join(lines));
        EXPECT_FALSE(read.Accepted) << c.Name;
        EXPECT_EQ(read.Model, nullptr) << c.Name;
        // The fault must start with "rad " and the line number, or with "filen slutar" when the
        // file ends early.
        const std::string fault = c.FaultLine > 0 ? "rad " + std::to_string(c.FaultLine) + ":" : "filen slutar";
        EXPECT_TRUE(read.Fault.starts_with(fault)) << c.Name << ": " << read.Fault;
    }
}

// Cut and changed files: each is either read whole, within the model's
// ranges, or rejected without a model.
TEST(SystemFile, MutatedFilesAreReadOrRejected) {
    const Fixture fx;
    const auto base = Lines(fx.File());
    const std::string junk[] = {"",
                                "x",
                                "-1",
                                "0",
                                "1",
                                "4",
                                "5",
                                "11",
                                "256",
                                "200001",
                                "2147483648",
                                "Sist",
                                "Reducering finns",
                                "Ej reducerat",
                                "kryssenfinns",
                                "Vindra 3"};
    // Fixed seed, so the same 120 files are tried each run and the closing checks that both
    // outcomes occur hold.
    std::mt19937 random(9);
    int accepted = 0, rejected = 0;
    for (int round = 0; round < 120; ++round) {
        auto lines = base;
        // at may be 0, so a cut can leave an empty file.
        const std::size_t at = random() % lines.size();
        switch (random() % 4) {
        case 0: lines.resize(at); break;
        case 1: lines.erase(lines.begin() + static_cast<long>(at)); break;
        case 2: {
            // Copied first because insert may reallocate the vector and leave a reference into it
            // dangling.
            const std::string copy = lines[at];
            lines.insert(lines.begin() + static_cast<long>(at), copy);
            break;
        }
        default: lines[at] = junk[random() % std::size(junk)]; break;
        }
        const SystemFileRead read = ReadSystemFile(Join(lines));
        if (!read.Accepted) {
            ++rejected;
            EXPECT_EQ(read.Model, nullptr);
            EXPECT_FALSE(read.Fault.empty());
            continue;
        }
        ++accepted;
        const SystemModel& m = *read.Model;
        // The ranges the rejection cases enforce: 2 to 4 matches, row counts up to MaxRows, game
        // number 1 to 10, stake 1 to 921.
        EXPECT_TRUE(m.MatchCount >= 2 && m.MatchCount <= 4);
        EXPECT_TRUE(m.RowCount >= 0 && m.RowCount <= MaxRows);
        EXPECT_TRUE(m.ReducedRowCount >= 0 && m.ReducedRowCount <= MaxRows);
        EXPECT_TRUE(m.GameNumber >= 1 && m.GameNumber <= 10);
        EXPECT_TRUE(m.Stake >= 1 && m.Stake <= 921);
        // A rewritten accepted read must be accepted again.
        const std::string again = WriteSystemFile(m, read.Controls);
        EXPECT_TRUE(ReadSystemFile(again).Accepted) << "round " << round;
    }
    // Both outcomes were reached.
    EXPECT_GT(accepted, 0);
    EXPECT_GT(rejected, 0);
}

TEST(SystemFile, OlderVersionsLackTheDrawNumber) {
    const Fixture fx;
    for (const char* version : {"Vindra 3", "Vindra 4"}) {
        auto lines = Lines(fx.File());
        lines[0] = version;
        lines.erase(lines.begin() + 1);
        const SystemFileRead read = ReadSystemFile(Join(lines));
        ASSERT_TRUE(read.Accepted) << version << ": " << read.Fault;
        EXPECT_FALSE(read.HasDrawNumber);
        EXPECT_EQ(read.Version, version);
        ExpectStoredEqual(*fx.Model, *read.Model);
        auto live = CreateModel();
        live->DrawNumber = 99;
        ApplyLoadedSystem(read, *live);
        // With no draw number in the read, apply keeps the live value.
        EXPECT_EQ(live->DrawNumber, 99) << version;
        EXPECT_EQ(live->MatchCount, 3);
    }
    // Read as the current version, a file without the draw-number line is one line short.
    auto lines = Lines(fx.File());
    lines.erase(lines.begin() + 1);
    EXPECT_FALSE(ReadSystemFile(Join(lines)).Accepted);
}

TEST(SystemFile, OnlyTheOnWordTicksASwitch) {
    auto m = CreateModel();
    const auto base = Lines(WriteSystemFile(*m, DefaultControls()));
    const int firstKey = static_cast<int>(base.size()) - 10;  // CBMvlk's line, 0-based
    struct Case {
        SwitchKey Key;
        const char* Line;
        bool On;
    };
    // Only the exact on word turns a switch on; a trailing blank, upper case, a different word, an
    // empty line or a digit all read as off and the file is still accepted.
    const Case cases[] = {
        {KeyMatch, "rutamvlkaktiv", true},
        {KeyMatch, "rutamvlkejaktiv", false},
        {KeyMatch, "rutamvlkaktiv ", false},
        {KeyMatch, "RUTAMVLKAKTIV", false},
        {KeyMatch, "", false},
        {KeyMatch, "rutalagvlkaktiv", false},
        {KeyPayout, "rutautdelnkaktiv", true},
        {KeyPayout, "rutautdelnaktiv", false},
        {KeyGroup, "rutamarkeringaktiv", true},
        {KeyDigit, "1", false},
    };
    for (const Case& c : cases) {
        auto lines = base;
        lines[firstKey + c.Key] = c.Line;
        const SystemFileRead read = ReadSystemFile(Join(lines));
        ASSERT_TRUE(read.Accepted) << c.Line;
        // Every other key reads as off because the default file writes off words.
        for (int k = 0; k < SwitchKeyCount; ++k)
            EXPECT_EQ(read.Controls.Switches[k], k == c.Key && c.On) << c.Line << " key " << k;
        const Byte flags[] = {read.Model->LoadedSwitchMatch,  read.Model->LoadedSwitchTeam,
                              read.Model->LoadedSwitchGoal,   read.Model->LoadedSwitchLetter,
                              read.Model->LoadedSwitchResult, read.Model->LoadedSwitchPayout,
                              read.Model->LoadedSwitchDigit,  read.Model->LoadedSwitchGroup};
        // Indexed by key, so the Loaded flags must follow SwitchKey order.
        EXPECT_EQ(flags[c.Key], c.On ? 1 : 0) << c.Line;
    }
}

TEST(SystemFile, AnyOtherDistributionMarkerMeansNone) {
    auto m = CreateModel();
    auto lines = Lines(WriteSystemFile(*m, DefaultControls()));
    // The marker line before Sist in another case reads as no distribution and the file is
    // accepted, while an unknown reduction marker is rejected.
    lines[lines.size() - 2] = "Kryssenfinns";
    const SystemFileRead read = ReadSystemFile(Join(lines));
    ASSERT_TRUE(read.Accepted) << read.Fault;
    EXPECT_EQ(read.Model->DistributionFetched, 0);
}

// The reduced rows are read as one block, a goal line of one digit or "10"
// taken at once and any other line judged as every number line is; the
// lines are taken where they stand in the bytes. Both readers agree on each
// form of a goal line, on a fault's line and text, and without a model of
// its own a read still gives the whole content.
TEST(SystemFile, BlockReaderAgreesWithThePlainReader) {
    const Fixture fx;
    const auto base = Lines(fx.File());
    const std::size_t firstGoal = 66054;  // reduced row 1, team 1 (0-based)
    ASSERT_EQ(base[firstGoal - 2], "Reducering finns");
    ASSERT_EQ(base[firstGoal - 1], "3");
    const char* forms[] = {"7", "10", "00", "-0", "010", "11", "+1", "1 ", "", "xå", "-1", "99999999999"};
    for (const char* form : forms) {
        auto lines = base;
        // Row 2 starts 8 lines later, so +9 is its second team.
        lines[firstGoal + 9] = form;  // reduced row 2, team 2
        const std::string bytes = Join(lines);
        // FileModel::None leaves the read without a model, so its content reaches a model only
        // through ApplyLoadedSystem.
        const SystemFileRead fast = ReadSystemFile(bytes, FileModel::None);
        const SystemFileRead plain = ReadSystemFileByLines(bytes);
        ASSERT_EQ(fast.Accepted, plain.Accepted) << form;
        EXPECT_EQ(fast.Fault, plain.Fault) << form;
        EXPECT_EQ(fast.Model, nullptr);
        if (!fast.Accepted) continue;
        auto live = CreateModel();
        ApplyLoadedSystem(fast, *live);
        EXPECT_EQ(FirstDifference(WriteSystemFile(*live, fast.Controls), WriteSystemFile(*plain.Model, plain.Controls)),
                  "")
            << form;
        // The block writer must give the same bytes as WriteSystemFileByLines.
        EXPECT_EQ(WriteSystemFile(*live, fast.Controls), WriteSystemFileByLines(*live, fast.Controls)) << form;
    }
}

TEST(SystemFile, LinesAfterTheEndAreIgnored) {
    const Fixture fx;
    const std::string bytes = fx.File();
    // Lines after Sist, a second Sist among them, are not read, and the rewrite equals the
    // original.
    const SystemFileRead read = ReadSystemFile(bytes + "skräp\r\n12\r\nSist\r\n");
    ASSERT_TRUE(read.Accepted) << read.Fault;
    EXPECT_EQ(FirstDifference(WriteSystemFile(*read.Model, read.Controls), bytes), "");
}

}  // namespace
}  // namespace vindra
