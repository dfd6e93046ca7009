#pragma once
// The system file (".vdr"): a whole system as one value a line, written in a
// fixed order and read back by position. One description of the line layout
// (SystemFile.cpp) is walked by both the writer and the reader.
//
// Writing: "Vindra 3.1", Windows-1252, CR LF after every line, no byte-order
// mark, built in one buffer. Reading: "Vindra 3.1", or "Vindra 3" and
// "Vindra 4", which lack the draw-number line; CR LF, LF or CR; Windows-1252
// unless the file starts with a UTF-8 or UTF-16 byte-order mark. The reader
// checks the whole file into a SystemFileContent, which holds only what the
// file holds, before anything is applied to the live model.
//
// The reduced rows, the bulk of a large file, are written and read as one
// block. WriteSystemFileByLines and ReadSystemFileByLines are the plain
// forms, one line at a time over the file split into a list of lines, that
// the fast ones are checked against.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/SystemModel.h"

namespace vindra {

inline constexpr std::string_view SystemFileVersionWritten = "Vindra 3.1";
inline constexpr std::string_view SystemFileExtension = ".vdr";
inline constexpr std::string_view SystemFileRejectedMessage = "Systemet kunde inte läsas in.";
// The first lines a reader accepts.
inline bool IsSystemFileVersion(std::string_view firstLine) {
    return firstLine == SystemFileVersionWritten || firstLine == "Vindra 3" || firstLine == "Vindra 4";
}
// The largest file a reader reads. The heaviest file written, a reduction
// of MaxRows rows (1.6 million goal lines of up to two digits) beside the
// 66,065 other lines at their widest numbers, is about 7.3 MB; an editor
// that saves it as UTF-16 doubles that. Anything larger is no system.
inline constexpr std::uintmax_t MaxSystemFileBytes = 16u * 1024u * 1024u;
// Initial caption of the main window's hidden label Labelrader.
inline constexpr std::string_view InitialRowsLabel =
    "Ram: 567002345 rader    System : 146789 rader reduc. till 25000 r.";

// The eight "aktiv" switches in the order of their keys in the file.
enum SwitchKey { KeyMatch, KeyTeam, KeyGoal, KeyLetter, KeyResult, KeyPayout, KeyDigit, KeyGroup };
inline constexpr int SwitchKeyCount = 8;

struct CheckBoxKey {
    std::string_view Switch;   // the main window's check box
    std::string_view OnWord;   // written when ticked; the only line read as ticked
    std::string_view OffWord;  // written when unticked
};
extern const std::array<CheckBoxKey, SwitchKeyCount> CheckBoxKeys;

// What the file holds of the main window's controls besides the model.
struct SavedControls {
    std::array<std::string, 4> MatchNames;        // captions of LMatch1..LMatch4
    std::string SystemName;                       // text of ESystemnamn
    std::string PlayDate;                         // text of ESpeldatum
    std::string RowsLabel{InitialRowsLabel};      // caption of Labelrader
    std::string CouponCountLabel = "0";           // caption of LAntalkuponger
    std::array<bool, SwitchKeyCount> Switches{};  // ticks, indexed by SwitchKey
    bool operator==(const SavedControls&) const = default;
};

// The number lines a load writes as they stand into the main window's edits.
struct LoadedEditTexts {
    std::string EVindranr, EInsats;
    std::string EMaxmal, EMinmal, EMaxmalH, EMinmalH, EMaxmalB, EMinmalB;
};

// The whole file text. The eight key lines come from controls.Switches, the
// match names from controls.MatchNames. A CR or LF inside a text is written
// as a blank, and a character Windows-1252 cannot hold as "?".
std::string WriteSystemFile(const SystemModel& model, const SavedControls& controls);

// Every value of the model that the file stores, under the model's names
// and types, and nothing else: no row, odds or coupon stores. RowCount is the
// saved count. The reduced rows are a list of ReducedRowCount rows, reduced
// row i at index i - 1. The public distribution holds the live teams read
// and 0 for the others.
struct SystemFileContent {
    using M = SystemModel;
    decltype(M::DrawNumber) DrawNumber{};
    decltype(M::MatchCount) MatchCount{};
    decltype(M::RowCount) RowCount{};
    decltype(M::GameNumber) GameNumber{};
    decltype(M::Stake) Stake{};

    decltype(M::MatchConditionMatches) MatchConditionMatches{};
    decltype(M::MatchConditionActive) MatchConditionActive{};
    decltype(M::MatchConditionGoalsMin) MatchConditionGoalsMin{};
    decltype(M::MatchConditionGoalsMax) MatchConditionGoalsMax{};
    decltype(M::MatchConditionGoalsCounts) MatchConditionGoalsCounts{};
    decltype(M::MatchConditionTotalMin) MatchConditionTotalMin{};
    decltype(M::MatchConditionTotalMax) MatchConditionTotalMax{};
    decltype(M::MatchConditionDiffMin) MatchConditionDiffMin{};
    decltype(M::MatchConditionDiffMax) MatchConditionDiffMax{};
    decltype(M::MatchConditionDiffCounts) MatchConditionDiffCounts{};
    decltype(M::MatchConditionCount) MatchConditionCount{};

    decltype(M::TeamConditionActive) TeamConditionActive{};
    decltype(M::TeamConditionTeams) TeamConditionTeams{};
    decltype(M::TeamConditionGoalsMin) TeamConditionGoalsMin{};
    decltype(M::TeamConditionGoalsMax) TeamConditionGoalsMax{};
    decltype(M::TeamConditionCounts) TeamConditionCounts{};
    decltype(M::TeamConditionTotalMin) TeamConditionTotalMin{};
    decltype(M::TeamConditionTotalMax) TeamConditionTotalMax{};
    decltype(M::TeamConditionSpreadMin) TeamConditionSpreadMin{};
    decltype(M::TeamConditionSpreadMax) TeamConditionSpreadMax{};
    decltype(M::TeamConditionCount) TeamConditionCount{};

    decltype(M::GoalConditionActive) GoalConditionActive{};
    decltype(M::GoalConditionMarks) GoalConditionMarks{};
    decltype(M::GoalConditionCounts) GoalConditionCounts{};
    decltype(M::GoalConditionCount) GoalConditionCount{};

    decltype(M::LetterConditionMarks) LetterConditionMarks{};
    decltype(M::LetterConditionCounts) LetterConditionCounts{};
    decltype(M::LetterConditionActive) LetterConditionActive{};
    decltype(M::LetterConditionCount) LetterConditionCount{};

    decltype(M::PerMatchResultMarks) PerMatchResultMarks{};
    decltype(M::AnyMatchResultMarks) AnyMatchResultMarks{};
    decltype(M::PerMatchResultCounts) PerMatchResultCounts{};
    decltype(M::AnyMatchResultCounts) AnyMatchResultCounts{};

    decltype(M::DigitPatterns) DigitPatterns{};
    decltype(M::GroupSignMarks) GroupSignMarks{};
    decltype(M::GroupGoalSumMarks) GroupGoalSumMarks{};
    decltype(M::GroupGoalDiffMarks) GroupGoalDiffMarks{};
    decltype(M::GroupSignCountAllowed) GroupSignCountAllowed{};
    decltype(M::GroupGoalSumCountAllowed) GroupGoalSumCountAllowed{};
    decltype(M::GroupGoalDiffCountAllowed) GroupGoalDiffCountAllowed{};

    decltype(M::MatchSignAllowed) MatchSignAllowed{};
    decltype(M::MatchGoalsAllowed) MatchGoalsAllowed{};
    decltype(M::MatchDiffAllowed) MatchDiffAllowed{};
    decltype(M::LetterCountAllowed) LetterCountAllowed{};
    decltype(M::SignCountAllowed) SignCountAllowed{};
    decltype(M::TotalGoalsMax) TotalGoalsMax{};
    decltype(M::TotalGoalsMin) TotalGoalsMin{};
    decltype(M::HomeGoalsMax) HomeGoalsMax{};
    decltype(M::HomeGoalsMin) HomeGoalsMin{};
    decltype(M::AwayGoalsMax) AwayGoalsMax{};
    decltype(M::AwayGoalsMin) AwayGoalsMin{};

    decltype(M::ReductionPoints) ReductionPoints{};
    decltype(M::GoalFrequency) GoalFrequency{};
    decltype(M::ReducedGoalFrequency) ReducedGoalFrequency{};
    decltype(M::ReducedGoalPercent) ReducedGoalPercent{};
    decltype(M::GoalMarks) GoalMarks{};

    decltype(M::RowsReduced) RowsReduced{};
    decltype(M::ReducedRowCount) ReducedRowCount{};
    std::vector<Row> ReducedRows;

    decltype(M::PayoutMin) PayoutMin{};
    decltype(M::PayoutMax) PayoutMax{};
    decltype(M::DistributionFetched) DistributionFetched{};
    decltype(M::PublicDistribution) PublicDistribution{};
    decltype(M::DistributionFetchedAt) DistributionFetchedAt;
};

struct SystemFileRead {
    bool Accepted = false;
    // Why a file was rejected (line number and cause), for diagnosis; the
    // player is shown SystemFileRejectedMessage.
    std::string Fault;
    std::string Version;         // the first line
    bool HasDrawNumber = false;  // "Vindra 3.1": DrawNumber is in the file
    // Accepted only: everything the file holds of the model.
    std::unique_ptr<SystemFileContent> Content;
    // Accepted and asked for only (FileModel::Built): a model at its
    // defaults holding everything the file holds, LoadedRowCount,
    // LoadedMatchNames and the eight LoadedSwitch flags included (RowCount is
    // the saved count, as the load sets it).
    std::unique_ptr<SystemModel> Model;
    SavedControls Controls;
    LoadedEditTexts EditTexts;
};

// Whether a read also builds a whole model of what it read. A load needs
// none: it applies the content to the live model. A whole model is a second
// set of row and coupon stores, megabytes to allocate and clear.
enum class FileModel { Built, None };

// Reads a file's bytes. A rejected file leaves Content and Model empty.
SystemFileRead ReadSystemFile(std::string_view bytes, FileModel model = FileModel::Built);

// Puts an accepted file's content into the live model, over a reset system:
// every stored table and value, the reduced rows, the distribution, the
// Loaded* values, and DrawNumber only when the file holds it. Nothing that
// the file does not store is touched.
void ApplyLoadedSystem(const SystemFileRead& read, SystemModel& live);

// The plain forms of the writer and the reader: the same lines, one cell at
// a time, the reader over the whole file decoded and split into a list of
// lines. They give what WriteSystemFile and ReadSystemFile give.
std::string WriteSystemFileByLines(const SystemModel& model, const SavedControls& controls);
SystemFileRead ReadSystemFileByLines(std::string_view bytes, FileModel model = FileModel::Built);

}  // namespace vindra
