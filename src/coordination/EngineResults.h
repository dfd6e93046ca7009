#pragma once
// What the row engine returns, shown in the real windows in the order the
// engine's steps give it.

#include "context/AppContext.h"
#include "model/RowEngine.h"

namespace vindra {

// LOreduc, LSystem and LRam of the main window.
void ShowRowCountTexts(AppContext& ctx, const RowCountTexts& texts);
// The displays derived from the discarded rows cleared in the other windows
// and the main window's coupon count, then the counts.
void ShowRowsDiscarded(AppContext& ctx, const RowsDiscarded& discarded);
// The end of a computation: the limit edits, the message, the computed count.
void ShowComputeResult(AppContext& ctx, const ComputeResult& result);
// A switch of the match count: the maximum edits, the discarded rows, the
// full size, then what is shown per count in the main and group windows.
void ShowMatchCountSwitch(AppContext& ctx, const MatchCountSwitch& shown);
// A ranking that changed marks: for each changed goal the discarded rows,
// then the full size.
void ShowRankChange(AppContext& ctx, const RankChange& change);
// The six goal-limit edits written with these texts.
void ShowGoalLimitTexts(AppContext& ctx, const GoalLimitTexts& texts);

// ResetRows and its displays. Nothing happens before the main window exists.
void DiscardRows(AppContext& ctx);

}  // namespace vindra
