#include "coordination/SystemFiles.h"

#include <filesystem>
#include <system_error>

#include "conditions/Gvillkor.h"
#include "coordination/SystemReset.h"
#include "mainwindow/Huvf.h"
#include "model/FileStore.h"
#include "model/SystemModel.h"
#include "platform/Text.h"

namespace vindra {

namespace fs = std::filesystem;

namespace {

// The dialog's name as a full Unicode path with the extension ".vdr".
fs::path SystemFilePath(const QString& chosen) {
    return WithExtension(fs::path(chosen.toStdU16String()), SystemFileExtension);
}

// The ticks in the order of the file's check-box keys.
bool SwitchOfKey(const FilterSwitches& s, int key) {
    const bool switches[SwitchKeyCount] = {s.Match, s.Team, s.Goal, s.Letter, s.Result, s.Payout, s.Digit, s.Group};
    return switches[key];
}

// What the reader puts into the main window's controls besides the model,
// in the order of the file's lines.
void ShowLoadedControls(AppContext& ctx, const SystemFileRead& read) {
    SystemModel& m = ctx.Model;
    TVindra& w = *ctx.Vindra;
    const SavedControls& c = read.Controls;
    const LoadedEditTexts& e = read.EditTexts;

    // The header.
    w.ShowLoadedHeader(c, e);

    // Each slot kind's badge and switch from its count; the ticks come with
    // the check-box keys, through the redraw.
    w.ShowLoadedConditionCount(ConditionGroup::Match, m.MatchConditionCount);
    w.ShowLoadedConditionCount(ConditionGroup::Team, m.TeamConditionCount);
    w.ShowLoadedConditionCount(ConditionGroup::Goal, m.GoalConditionCount);
    w.ShowLoadedConditionCount(ConditionGroup::Letter, m.LetterConditionCount);

    // After the group conditions.
    if (ctx.Gruppvillkor) ctx.Gruppvillkor->UpdateGroupConditionsBox();

    // The goal limits, as their lines stand.
    w.ShowLoadedGoalLimitTexts(e);

    // After the check-box keys: the payout switch can be ticked only with an
    // interval of its own, the digit switch only when it was saved ticked.
    w.EnablePayoutSwitch(!(m.PayoutMin == Defaults::PayoutMin && m.PayoutMax == Defaults::PayoutMax));
    w.EnableDigitSwitch(m.LoadedSwitchDigit == 1);
}

// Every typed or fetched text the file holds, for the code-page check.
std::string TextsOfTheFile(const SavedControls& c, const SystemModel& m) {
    std::string texts;
    for (const std::string& name : c.MatchNames) texts += name;
    texts += c.SystemName + c.PlayDate + c.RowsLabel + c.CouponCountLabel;
    if (m.DistributionFetched == 1) texts += m.DistributionFetchedAt;
    return texts;
}

}  // namespace

SavedControls MainWindowControlsToSave(AppContext& ctx) {
    const SystemModel& m = ctx.Model;
    TVindra& w = *ctx.Vindra;
    SavedControls c;
    for (int i = 1; i <= 4; ++i) c.MatchNames[static_cast<std::size_t>(i - 1)] = m.MatchNames[i];
    c.SystemName = m.SystemName;
    c.PlayDate = m.PlayDate;
    c.RowsLabel = w.RowsLabelCaption().toStdString();
    c.CouponCountLabel = w.CouponCountCaption().toStdString();
    for (int k = 0; k < SwitchKeyCount; ++k) c.Switches[static_cast<std::size_t>(k)] = SwitchOfKey(m.Switches, k);
    return c;
}

void SaveSystemFile(AppContext& ctx) {
    SystemModel& m = ctx.Model;
    TVindra& w = *ctx.Vindra;

    const QString chosen = w.ChooseSystemFileToSave(ctx.Dlg);
    if (chosen.isEmpty()) return;
    // The full path: a name cut short would lose its extension and never be
    // found by a load.
    const fs::path path = SystemFilePath(chosen);

    std::error_code ec;
    if (fs::exists(path, ec)) {
        const QString question = "Ska systemet " + Utf8(PathText(path.filename())) + " skrivas över?";
        if (ctx.Dlg.Ask(question) != Reply::Yes) return;
    }

    // One buffer, written to a temporary file that replaces the old file
    // only once it is complete.
    const SavedControls controls = MainWindowControlsToSave(ctx);
    if (const std::string lost = LostCharactersMessage(TextsOfTheFile(controls, m)); !lost.empty())
        ctx.Dlg.Message(Utf8(lost));
    const std::string text = WriteSystemFile(m, controls);
    if (const FileWriteResult written = WriteFileReplacing(path, text); !written) {
        ctx.Dlg.Message(Utf8(CannotWriteFileMessage(path, written)));
        return;
    }
    w.RememberSavedSystemFile(Utf8(PathText(path)));
    m.SystemSaved = 1;
}

void LoadSystemFile(AppContext& ctx) {
    SystemModel& m = ctx.Model;
    TVindra& w = *ctx.Vindra;

    const QString chosen = w.ChooseSystemFileToLoad(ctx.Dlg);
    if (chosen.isEmpty()) return;
    const fs::path path = SystemFilePath(chosen);

    std::error_code ec;
    if (!fs::exists(path, ec)) {
        ctx.Dlg.Message("Filen " + Utf8(PathText(path)) + " finns ej.");
        return;
    }
    // A file too large to be a system, or one that does not begin as one,
    // is refused before the rest of it is read.
    const FileReadResult file = ReadFileChecked(path, MaxSystemFileBytes, IsSystemFileVersion);
    if (file.Status == FileReadStatus::Unreadable) {
        ctx.Dlg.Message(Utf8(CannotReadFileMessage(path)));
        return;
    }
    w.RememberLoadedSystemFile(Utf8(PathText(path)));
    if (!file.Ok()) {
        m.SystemLoading = 0;
        ctx.Dlg.Message(Utf8(SystemFileRejectedMessage));
        return;
    }

    // The whole file is checked before anything changes: a file that is not
    // a whole system leaves the player's system as it is.
    // The content alone: the live model is the only whole model.
    const SystemFileRead read = ReadSystemFile(file.Bytes, FileModel::None);
    if (!read.Accepted) {
        m.SystemLoading = 0;
        ctx.Dlg.Message(Utf8(SystemFileRejectedMessage));
        return;
    }

    m.DistributionFetched = 0;
    m.SystemLoading = 1;
    ResetSystem(ctx);
    ApplyLoadedSystem(read, m);
    ShowLoadedControls(ctx, read);
    // The reduction comes after those lines in the file: the handlers they
    // ran discarded the rows, the reduction with them, before it was read.
    m.RowsReduced = read.Content->RowsReduced;
    m.ReducedRowCount = read.Content->ReducedRowCount;

    // Loading, like saving, leaves the system saved, unless the recount
    // shows that the file no longer gives the system it held.
    if (RefreshAllAfterLoad(ctx)) m.SystemSaved = 1;
}

}  // namespace vindra
