#pragma once
// A host that serves scripted switches and limit texts and records every
// message and write the engine makes.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/EngineHost.h"

namespace vindra::testing {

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

    // Scripted input.
    FilterSwitches Switches;
    std::optional<GoalLimitTexts> Limits;

    // Recorded output.
    std::vector<std::string> Messages;
    std::vector<GoalLimitTexts> WrittenLimits;
    std::vector<int> ComputedCounts;
    int DerivedClears = 0;
    std::vector<std::array<std::string, 3>> CountTexts;
    std::vector<LetterPaint> LetterPaints;
    std::vector<GoalPaint> GoalPaints;
    int GoalHeadings = 0;
    std::vector<int> Layouts;
    std::vector<std::array<int, 3>> MaxLimits;

    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    FilterSwitches ReadFilterSwitches() override { return Switches; }
    std::optional<GoalLimitTexts> ReadGoalLimitTexts() override { return Limits; }
    void WriteGoalLimitTexts(const GoalLimitTexts& texts) override { WrittenLimits.push_back(texts); }
    void ShowComputedRowCount(int rowCount) override { ComputedCounts.push_back(rowCount); }
    void ClearDerivedDisplays() override { ++DerivedClears; }
    void ShowRowCountTexts(const std::string& oreduc, const std::string& system,
                           const std::string& ram) override {
        CountTexts.push_back({oreduc, system, ram});
    }
    void PaintLetterCell(int team, int goal, int letter, bool marked) override {
        LetterPaints.push_back({team, goal, letter, marked});
    }
    void PaintGoalCell(int team, int goal, int letter) override { GoalPaints.push_back({team, goal, letter}); }
    void PaintGoalHeading(int, int) override { ++GoalHeadings; }
    void ShowMatchCountLayout(int matchCount) override { Layouts.push_back(matchCount); }
    void WriteMaxLimitTexts(int total, int home, int away) override { MaxLimits.push_back({total, home, away}); }
};

}  // namespace vindra::testing
