#include "model/SystemFile.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include "model/TextCodec.h"

namespace vindra {

const std::array<CheckBoxKey, SwitchKeyCount> CheckBoxKeys = {{
    {"CBMvlk", "rutamvlkaktiv", "rutamvlkejaktiv"},
    {"CBlagvlk", "rutalagvlkaktiv", "rutalagvlkejaktiv"},
    {"CBMalsk", "rutamalskaktiv", "rutamalskejaktiv"},
    {"CBADvlk", "rutaadvlkaktiv", "rutaadvlkejaktiv"},
    {"CBSperr", "rutasperraktiv", "rutasperrejaktiv"},
    {"CBPoeng", "rutautdelnkaktiv", "rutautdelnejaktiv"},  // the off word lacks the "k"
    {"CBNr", "rutanraktiv", "rutanrejaktiv"},
    {"CBMarkering", "rutamarkeringaktiv", "rutamarkeringejaktiv"},
}};

namespace {

constexpr Integer AnyInteger = std::numeric_limits<Integer>::min();
constexpr Integer AnyIntegerMax = std::numeric_limits<Integer>::max();

// One step of a walk over the lines. The writer turns each call into a line;
// the reader takes a line, checks it and stores it in the cell. The writer
// only reads the cells it is handed.
class LineVisitor {
public:
    virtual ~LineVisitor() = default;
    // Line 1. Returns whether the draw-number line follows.
    virtual bool Version() = 0;
    virtual void Number(Integer& cell, Integer lo, Integer hi, std::string* lineText = nullptr) = 0;
    virtual void Number(Byte& cell, int lo, int hi, std::string* lineText = nullptr) = 0;
    virtual void Text(std::string& text) = 0;
    virtual void Key(bool& on, const CheckBoxKey& key) = 0;
    // A marker line: yes when flag is 1, else no. The reader sets flag from
    // the line; a line that is neither word rejects the file when strict and
    // reads as no otherwise. Returns whether the marked section follows.
    virtual bool Marker(Byte& flag, std::string_view yes, std::string_view no, bool strict) = 0;
    virtual void End(std::string_view word) = 0;
};

// Everything a walk reaches: the model, the controls and, when reading, the
// edit texts.
struct FileParts {
    SystemModel& M;
    SavedControls& C;
    LoadedEditTexts& E;
};

// One line per cell of a table of Integers (any 32-bit value) or of bytes
// (0 to hi).
template <int Lo, int Hi>
void Numbers(LineVisitor& v, Table<Integer, Lo, Hi>& t) {
    for (Integer& cell : t) v.Number(cell, AnyInteger, AnyIntegerMax);
}
template <int Lo, int Hi>
void Numbers(LineVisitor& v, Table<Byte, Lo, Hi>& t, int hi = 255) {
    for (Byte& cell : t) v.Number(cell, 0, hi);
}

// --- The blocks of the file, in file order ------------------------------

void WalkVersionAndHeader(LineVisitor& v, FileParts& p) {
    SystemModel& m = p.M;
    if (v.Version()) v.Number(m.DrawNumber, AnyInteger, AnyIntegerMax);
    v.Number(m.MatchCount, 2, 4);
    v.Number(m.RowCount, 0, MaxRows);
    for (auto& name : p.C.MatchNames) v.Text(name);
    v.Text(p.C.SystemName);
    v.Text(p.C.PlayDate);
    v.Number(m.GameNumber, 1, 10, &p.E.EVindranr);
    v.Number(m.Stake, 1, 921, &p.E.EInsats);
    v.Text(p.C.RowsLabel);
    v.Text(p.C.CouponCountLabel);
}

void WalkMatchConditions(LineVisitor& v, FileParts& p) {
    SystemModel& m = p.M;
    for (int c = 1; c <= 20; ++c) {
        Numbers(v, m.MatchConditionMatches[c]);
        v.Number(m.MatchConditionActive[c], AnyInteger, AnyIntegerMax);
        v.Number(m.MatchConditionGoalsMin[c], AnyInteger, AnyIntegerMax);
        v.Number(m.MatchConditionGoalsMax[c], AnyInteger, AnyIntegerMax);
        Numbers(v, m.MatchConditionGoalsCounts[c]);
        v.Number(m.MatchConditionTotalMin[c], AnyInteger, AnyIntegerMax);
        v.Number(m.MatchConditionTotalMax[c], AnyInteger, AnyIntegerMax);
        v.Number(m.MatchConditionDiffMin[c], AnyInteger, AnyIntegerMax);
        v.Number(m.MatchConditionDiffMax[c], AnyInteger, AnyIntegerMax);
        Numbers(v, m.MatchConditionDiffCounts[c]);
    }
    v.Number(m.MatchConditionCount, AnyInteger, AnyIntegerMax);
}

void WalkTeamConditions(LineVisitor& v, FileParts& p) {
    SystemModel& m = p.M;
    for (int c = 1; c <= 20; ++c) {
        v.Number(m.TeamConditionActive[c], AnyInteger, AnyIntegerMax);
        Numbers(v, m.TeamConditionTeams[c]);
        v.Number(m.TeamConditionGoalsMin[c], AnyInteger, AnyIntegerMax);
        v.Number(m.TeamConditionGoalsMax[c], AnyInteger, AnyIntegerMax);
        Numbers(v, m.TeamConditionCounts[c]);
        v.Number(m.TeamConditionTotalMin[c], AnyInteger, AnyIntegerMax);
        v.Number(m.TeamConditionTotalMax[c], AnyInteger, AnyIntegerMax);
        v.Number(m.TeamConditionSpreadMin[c], AnyInteger, AnyIntegerMax);
        v.Number(m.TeamConditionSpreadMax[c], AnyInteger, AnyIntegerMax);
    }
    v.Number(m.TeamConditionCount, AnyInteger, AnyIntegerMax);
}

void WalkGoalConditions(LineVisitor& v, FileParts& p) {
    SystemModel& m = p.M;
    for (int c = 1; c <= 20; ++c) {
        v.Number(m.GoalConditionActive[c], AnyInteger, AnyIntegerMax);
        for (int t = 1; t <= 8; ++t) Numbers(v, m.GoalConditionMarks[c][t]);
        Numbers(v, m.GoalConditionCounts[c]);
    }
    v.Number(m.GoalConditionCount, AnyInteger, AnyIntegerMax);
}

void WalkLetterConditions(LineVisitor& v, FileParts& p) {
    SystemModel& m = p.M;
    for (int c = 1; c <= 20; ++c) {
        for (int t = 1; t <= 8; ++t) Numbers(v, m.LetterConditionMarks[c][t]);
        Numbers(v, m.LetterConditionCounts[c]);
        v.Number(m.LetterConditionActive[c], AnyInteger, AnyIntegerMax);
    }
    v.Number(m.LetterConditionCount, AnyInteger, AnyIntegerMax);
}

void WalkResultConditions(LineVisitor& v, FileParts& p) {
    SystemModel& m = p.M;
    for (int c = 1; c <= 100; ++c) {
        for (int r = 1; r <= 121; ++r) {
            for (int match = 1; match <= 4; ++match)
                v.Number(m.PerMatchResultMarks[match][c][r], AnyInteger, AnyIntegerMax);
            v.Number(m.AnyMatchResultMarks[c][r], 0, 255);
        }
        for (int n = 0; n <= 4; ++n) {
            v.Number(m.PerMatchResultCounts[c][n], AnyInteger, AnyIntegerMax);
            v.Number(m.AnyMatchResultCounts[c][n], AnyInteger, AnyIntegerMax);
        }
    }
}

void WalkDigitAndGroupConditions(LineVisitor& v, FileParts& p) {
    SystemModel& m = p.M;
    Numbers(v, m.DigitPatterns);
    for (int match = 1; match <= 4; ++match) {
        Numbers(v, m.GroupSignMarks[match]);
        Numbers(v, m.GroupGoalSumMarks[match]);
        Numbers(v, m.GroupGoalDiffMarks[match]);
    }
    Numbers(v, m.GroupSignCountAllowed);
    for (int n = 0; n <= 4; ++n) {
        v.Number(m.GroupGoalSumCountAllowed[n], AnyInteger, AnyIntegerMax);
        v.Number(m.GroupGoalDiffCountAllowed[n], AnyInteger, AnyIntegerMax);
    }
}

void WalkQuickConditions(LineVisitor& v, FileParts& p) {
    SystemModel& m = p.M;
    for (int match = 1; match <= 4; ++match) {
        Numbers(v, m.MatchSignAllowed[match]);
        Numbers(v, m.MatchGoalsAllowed[match]);
        Numbers(v, m.MatchDiffAllowed[match]);
    }
    for (int n = 0; n <= 8; ++n)
        for (int letter = 1; letter <= 4; ++letter)
            v.Number(m.LetterCountAllowed[letter][n], AnyInteger, AnyIntegerMax);
    for (int n = 0; n <= 4; ++n)
        for (int sign = 1; sign <= 3; ++sign) v.Number(m.SignCountAllowed[sign][n], 0, 255);
    v.Number(m.TotalGoalsMax, 0, 255, &p.E.EMaxmal);
    v.Number(m.TotalGoalsMin, 0, 255, &p.E.EMinmal);
    v.Number(m.HomeGoalsMax, 0, 255, &p.E.EMaxmalH);
    v.Number(m.HomeGoalsMin, 0, 255, &p.E.EMinmalH);
    v.Number(m.AwayGoalsMax, 0, 255, &p.E.EMaxmalB);
    v.Number(m.AwayGoalsMin, 0, 255, &p.E.EMinmalB);
}

void WalkGoalGrids(LineVisitor& v, FileParts& p) {
    SystemModel& m = p.M;
    for (int t = 1; t <= 8; ++t)
        for (int g = 0; g <= 10; ++g) {
            v.Number(m.ReductionPoints[t][g], AnyInteger, AnyIntegerMax);
            v.Number(m.GoalFrequency[t][g], AnyInteger, AnyIntegerMax);
            v.Number(m.ReducedGoalFrequency[t][g], AnyInteger, AnyIntegerMax);
            v.Number(m.ReducedGoalPercent[t][g], AnyInteger, AnyIntegerMax);
        }
    for (int t = 1; t <= 8; ++t) Numbers(v, m.GoalMarks[t], LetterD);
}

void WalkReduction(LineVisitor& v, FileParts& p) {
    SystemModel& m = p.M;
    if (!v.Marker(m.RowsReduced, "Reducering finns", "Ej reducerat", true)) return;
    v.Number(m.ReducedRowCount, 0, MaxRows);
    for (int i = 1; i <= m.ReducedRowCount; ++i)
        for (Byte& goals : m.ReducedRows[i].Goals) v.Number(goals, 0, GoalF);  // all eight teams
}

void WalkPayoutAndKeys(LineVisitor& v, FileParts& p) {
    v.Number(p.M.PayoutMin, AnyInteger, AnyIntegerMax);
    v.Number(p.M.PayoutMax, AnyInteger, AnyIntegerMax);
    for (int k = 0; k < SwitchKeyCount; ++k) v.Key(p.C.Switches[k], CheckBoxKeys[k]);
}

void WalkDistributionAndEnd(LineVisitor& v, FileParts& p) {
    SystemModel& m = p.M;
    if (v.Marker(m.DistributionFetched, "kryssenfinns", "kryssenfinnsej", false)) {
        const int liveTeams = std::min(2 * m.MatchCount, 8);
        for (int t = 1; t <= liveTeams; ++t) Numbers(v, m.PublicDistribution[t]);
        v.Text(m.DistributionFetchedAt);
    }
    v.End("Sist");
}

// The line layout: the blocks in file order.
struct LayoutBlock {
    std::string_view Content;
    void (*Walk)(LineVisitor&, FileParts&);
};

constexpr LayoutBlock SystemFileLayout[] = {
    {"version, draw number (3.1 only), header", WalkVersionAndHeader},
    {"20 match-condition slots, their count", WalkMatchConditions},
    {"20 team-condition slots, their count", WalkTeamConditions},
    {"20 goal-condition slots, their count", WalkGoalConditions},
    {"20 letter-group slots, their count", WalkLetterConditions},
    {"100 result-condition slots", WalkResultConditions},
    {"digit patterns, group marks and counts", WalkDigitAndGroupConditions},
    {"quick conditions and goal limits", WalkQuickConditions},
    {"four goal grids, goal marks", WalkGoalGrids},
    {"reduction marker and reduced rows", WalkReduction},
    {"payout interval, eight check-box keys", WalkPayoutAndKeys},
    {"distribution marker and distribution, end marker", WalkDistributionAndEnd},
};

void WalkSystemFile(LineVisitor& v, FileParts& p) {
    for (const LayoutBlock& block : SystemFileLayout) block.Walk(v, p);
}

// --- Writing ----------------------------------------------------------------

class FileWriter final : public LineVisitor {
public:
    explicit FileWriter(std::size_t expectedLines) { out_.reserve(expectedLines * 4); }
    std::string Take() { return std::move(out_); }

    bool Version() override {
        Line(SystemFileVersionWritten);
        return true;
    }
    void Number(Integer& cell, Integer, Integer, std::string*) override { Decimal(cell); }
    void Number(Byte& cell, int, int, std::string*) override { Decimal(cell); }
    void Text(std::string& text) override {
        // A line break inside a text would shift every later line.
        std::string flat = text;
        for (char& c : flat)
            if (c == '\r' || c == '\n') c = ' ';
        Line(Utf8ToWindows1252(flat));
    }
    void Key(bool& on, const CheckBoxKey& key) override { Line(on ? key.OnWord : key.OffWord); }
    bool Marker(Byte& flag, std::string_view yes, std::string_view no, bool) override {
        Line(flag == 1 ? yes : no);
        return flag == 1;
    }
    void End(std::string_view word) override { Line(word); }

private:
    void Line(std::string_view text) {
        out_ += text;
        out_ += "\r\n";
    }
    void Decimal(long long value) {
        char buf[24];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
        (void)ec;
        out_.append(buf, end);
        out_ += "\r\n";
    }
    std::string out_;
};

// --- Reading ----------------------------------------------------------------

class FileReader final : public LineVisitor {
public:
    explicit FileReader(std::vector<std::string_view> lines) : lines_(std::move(lines)) {}

    bool Failed() const { return !fault_.empty(); }
    const std::string& Fault() const { return fault_; }
    const std::string& VersionLine() const { return version_; }

    bool Version() override {
        const auto line = Next();
        if (!line) return false;
        version_ = std::string(*line);
        if (*line == SystemFileVersionWritten) return true;
        if (*line != "Vindra 3" && *line != "Vindra 4") Fail("okänd version");
        return false;
    }
    void Number(Integer& cell, Integer lo, Integer hi, std::string* lineText) override {
        if (auto value = ReadNumber(lo, hi, lineText)) cell = static_cast<Integer>(*value);
    }
    void Number(Byte& cell, int lo, int hi, std::string* lineText) override {
        if (auto value = ReadNumber(lo, hi, lineText)) cell = static_cast<Byte>(*value);
    }
    void Text(std::string& text) override {
        if (const auto line = Next()) text = std::string(*line);
    }
    void Key(bool& on, const CheckBoxKey& key) override {
        if (const auto line = Next()) on = *line == key.OnWord;
    }
    bool Marker(Byte& flag, std::string_view yes, std::string_view no, bool strict) override {
        const auto line = Next();
        if (!line) return false;
        flag = *line == yes ? 1 : 0;
        if (strict && !flag && *line != no) Fail("väntade \"" + std::string(yes) + "\" eller \"" + std::string(no) + "\"");
        return flag == 1 && !Failed();
    }
    void End(std::string_view word) override {
        const auto line = Next();
        if (line && *line != word) Fail("väntade \"" + std::string(word) + "\"");
        // Lines after the end marker are not read.
    }

private:
    // The next line, or nothing once the file has failed or ended.
    std::optional<std::string_view> Next() {
        if (Failed()) return std::nullopt;
        if (next_ >= lines_.size()) {
            fault_ = "filen slutar före rad " + std::to_string(next_ + 1);
            return std::nullopt;
        }
        return lines_[next_++];
    }
    void Fail(const std::string& why) {
        if (!Failed()) fault_ = "rad " + std::to_string(next_) + ": " + why;
    }
    std::optional<long long> ReadNumber(long long lo, long long hi, std::string* lineText) {
        const auto line = Next();
        if (!line) return std::nullopt;
        const char* first = line->data();
        const char* last = first + line->size();
        long long value = 0;
        auto [end, ec] = std::from_chars(first, last, value);
        // Digits with an optional minus sign, and nothing else on the line.
        if (line->empty() || ec != std::errc() || end != last || *first == '+') {
            Fail("\"" + std::string(*line) + "\" är inget heltal");
            return std::nullopt;
        }
        if (value < lo || value > hi) {
            Fail(std::string(*line) + " ligger utanför " + std::to_string(lo) + " till " + std::to_string(hi));
            return std::nullopt;
        }
        if (lineText) *lineText = std::string(*line);
        return value;
    }

    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
    std::string fault_;
    std::string version_;
};

}  // namespace

std::string WriteSystemFile(const SystemModel& model, const SavedControls& controls) {
    const std::size_t lines = 66065 + 8 * static_cast<std::size_t>(model.RowsReduced == 1 ? model.ReducedRowCount : 0);
    FileWriter writer(lines);
    LoadedEditTexts unused;
    // The writer only reads the cells it is handed.
    FileParts parts{const_cast<SystemModel&>(model), const_cast<SavedControls&>(controls), unused};
    WalkSystemFile(writer, parts);
    return writer.Take();
}

SystemFileRead ReadSystemFile(std::string_view bytes) {
    SystemFileRead result;
    const std::string text = DecodeTextFile(bytes);
    FileReader reader(SplitLines(text));
    auto model = CreateModel();
    FileParts parts{*model, result.Controls, result.EditTexts};
    WalkSystemFile(reader, parts);
    result.Version = reader.VersionLine();
    if (reader.Failed()) {
        result.Fault = reader.Fault();
        result.Controls = SavedControls{};
        result.EditTexts = LoadedEditTexts{};
        return result;
    }
    result.Accepted = true;
    result.HasDrawNumber = result.Version == SystemFileVersionWritten;

    SystemModel& m = *model;
    m.LoadedRowCount = m.RowCount;
    for (int i = 1; i <= 4; ++i) m.LoadedMatchNames[i] = result.Controls.MatchNames[i - 1];
    const auto& s = result.Controls.Switches;
    m.LoadedSwitchMatch = s[KeyMatch];
    m.LoadedSwitchTeam = s[KeyTeam];
    m.LoadedSwitchGoal = s[KeyGoal];
    m.LoadedSwitchLetter = s[KeyLetter];
    m.LoadedSwitchResult = s[KeyResult];
    m.LoadedSwitchPayout = s[KeyPayout];
    m.LoadedSwitchDigit = s[KeyDigit];
    m.LoadedSwitchGroup = s[KeyGroup];
    result.Model = std::move(model);
    return result;
}

void ApplyLoadedSystem(const SystemFileRead& read, SystemModel& live) {
    if (!read.Accepted || !read.Model) return;
    const SystemModel& f = *read.Model;

    if (read.HasDrawNumber) live.DrawNumber = f.DrawNumber;
    live.MatchCount = f.MatchCount;
    live.RowCount = f.RowCount;
    live.LoadedRowCount = f.LoadedRowCount;
    live.LoadedMatchNames = f.LoadedMatchNames;
    live.GameNumber = f.GameNumber;
    live.Stake = f.Stake;

    live.MatchConditionMatches = f.MatchConditionMatches;
    live.MatchConditionActive = f.MatchConditionActive;
    live.MatchConditionGoalsMin = f.MatchConditionGoalsMin;
    live.MatchConditionGoalsMax = f.MatchConditionGoalsMax;
    live.MatchConditionGoalsCounts = f.MatchConditionGoalsCounts;
    live.MatchConditionTotalMin = f.MatchConditionTotalMin;
    live.MatchConditionTotalMax = f.MatchConditionTotalMax;
    live.MatchConditionDiffMin = f.MatchConditionDiffMin;
    live.MatchConditionDiffMax = f.MatchConditionDiffMax;
    live.MatchConditionDiffCounts = f.MatchConditionDiffCounts;
    live.MatchConditionCount = f.MatchConditionCount;

    live.TeamConditionActive = f.TeamConditionActive;
    live.TeamConditionTeams = f.TeamConditionTeams;
    live.TeamConditionGoalsMin = f.TeamConditionGoalsMin;
    live.TeamConditionGoalsMax = f.TeamConditionGoalsMax;
    live.TeamConditionCounts = f.TeamConditionCounts;
    live.TeamConditionTotalMin = f.TeamConditionTotalMin;
    live.TeamConditionTotalMax = f.TeamConditionTotalMax;
    live.TeamConditionSpreadMin = f.TeamConditionSpreadMin;
    live.TeamConditionSpreadMax = f.TeamConditionSpreadMax;
    live.TeamConditionCount = f.TeamConditionCount;

    live.GoalConditionActive = f.GoalConditionActive;
    live.GoalConditionMarks = f.GoalConditionMarks;
    live.GoalConditionCounts = f.GoalConditionCounts;
    live.GoalConditionCount = f.GoalConditionCount;

    live.LetterConditionMarks = f.LetterConditionMarks;
    live.LetterConditionCounts = f.LetterConditionCounts;
    live.LetterConditionActive = f.LetterConditionActive;
    live.LetterConditionCount = f.LetterConditionCount;

    live.PerMatchResultMarks = f.PerMatchResultMarks;
    live.AnyMatchResultMarks = f.AnyMatchResultMarks;
    live.PerMatchResultCounts = f.PerMatchResultCounts;
    live.AnyMatchResultCounts = f.AnyMatchResultCounts;

    live.DigitPatterns = f.DigitPatterns;
    live.GroupSignMarks = f.GroupSignMarks;
    live.GroupGoalSumMarks = f.GroupGoalSumMarks;
    live.GroupGoalDiffMarks = f.GroupGoalDiffMarks;
    live.GroupSignCountAllowed = f.GroupSignCountAllowed;
    live.GroupGoalSumCountAllowed = f.GroupGoalSumCountAllowed;
    live.GroupGoalDiffCountAllowed = f.GroupGoalDiffCountAllowed;

    live.MatchSignAllowed = f.MatchSignAllowed;
    live.MatchGoalsAllowed = f.MatchGoalsAllowed;
    live.MatchDiffAllowed = f.MatchDiffAllowed;
    live.LetterCountAllowed = f.LetterCountAllowed;
    live.SignCountAllowed = f.SignCountAllowed;
    live.TotalGoalsMax = f.TotalGoalsMax;
    live.TotalGoalsMin = f.TotalGoalsMin;
    live.HomeGoalsMax = f.HomeGoalsMax;
    live.HomeGoalsMin = f.HomeGoalsMin;
    live.AwayGoalsMax = f.AwayGoalsMax;
    live.AwayGoalsMin = f.AwayGoalsMin;

    live.ReductionPoints = f.ReductionPoints;
    live.GoalFrequency = f.GoalFrequency;
    live.ReducedGoalFrequency = f.ReducedGoalFrequency;
    live.ReducedGoalPercent = f.ReducedGoalPercent;
    live.GoalMarks = f.GoalMarks;

    live.RowsReduced = f.RowsReduced;
    live.ReducedRowCount = f.ReducedRowCount;
    for (int i = 1; i <= f.ReducedRowCount; ++i) live.ReducedRows[i] = f.ReducedRows[i];

    live.PayoutMin = f.PayoutMin;
    live.PayoutMax = f.PayoutMax;
    live.LoadedSwitchMatch = f.LoadedSwitchMatch;
    live.LoadedSwitchTeam = f.LoadedSwitchTeam;
    live.LoadedSwitchGoal = f.LoadedSwitchGoal;
    live.LoadedSwitchLetter = f.LoadedSwitchLetter;
    live.LoadedSwitchResult = f.LoadedSwitchResult;
    live.LoadedSwitchPayout = f.LoadedSwitchPayout;
    live.LoadedSwitchDigit = f.LoadedSwitchDigit;
    live.LoadedSwitchGroup = f.LoadedSwitchGroup;

    live.DistributionFetched = f.DistributionFetched;
    live.PublicDistribution = f.PublicDistribution;
    if (f.DistributionFetched == 1) live.DistributionFetchedAt = f.DistributionFetchedAt;
}

}  // namespace vindra
