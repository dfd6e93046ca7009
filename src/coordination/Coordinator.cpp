/*
 * Implements WindowActions by passing each request on to a free function of the coordination layer
 * or to a window held in the AppContext. The flows take the context whole. The window routines
 * look the window up by WindowId and do nothing when it is absent. MainWindowCreated makes the
 * MainHost and PlatformLongRun that the engine reaches through ctx.Host and ctx.Run, and
 * MainWindowDestroyed withdraws them. The reduction and row-discarding flows check those pointers,
 * so they act only while the main window lives.
 */
#include "coordination/Coordinator.h"

#include "coordination/BuildCoupons.h"
#include "coordination/BuildSystem.h"
#include "coordination/DrawSelection.h"
#include "coordination/EngineResults.h"
#include "coordination/MainHost.h"
#include "coordination/PlatformLongRun.h"
#include "coordination/PublicDistributionFetch.h"
#include "coordination/ReductionFlows.h"
#include "coordination/RowDisplays.h"
#include "coordination/SystemFiles.h"
#include "coordination/SystemReset.h"
#include "coordination/WindowClasses.h"
#include "platform/HttpClient.h"

namespace vindra {

// The context is held by reference, so it must outlive the coordinator.
Coordinator::Coordinator(AppContext& ctx) : ctx_(ctx) {}

// The main window lets go of the host when it is destroyed, before this.
Coordinator::~Coordinator() = default;

// ---------------------------------------------------------------- Flows

void Coordinator::BuildSystem() { vindra::BuildSystem(ctx_); }

void Coordinator::ResetSystem() { vindra::ResetSystem(ctx_); }

void Coordinator::SaveSystemFile() { vindra::SaveSystemFile(ctx_); }

void Coordinator::LoadSystemFile() {
    // The result check of the system before belongs to no loaded system.
    if (ctx_.Rett) ctx_.Rett->ClearBeforeSystemLoad();
    // The old check is cleared before the load, and the rows grid is refilled only after it, so
    // the grid is filled from the state the load left.
    vindra::LoadSystemFile(ctx_);
    FillSystemRowsGrid(ctx_);
}

void Coordinator::FetchPublicDistribution() { vindra::FetchPublicDistribution(ctx_); }

void Coordinator::ChooseDraw(int n) { vindra::ChooseDraw(ctx_, n); }

void Coordinator::BuildCoupons() { vindra::BuildCoupons(ctx_); }

void Coordinator::ReduceRows() { vindra::ReduceRows(ctx_); }

void Coordinator::DropReduction() { vindra::DropReduction(ctx_); }

// ---------------------------------------------------------------- Other windows

Form* Coordinator::Window(WindowId window) const {
    // The short name is the one the window macro below expands against.
    AppContext& c = ctx_;
    switch (window) {
// Each window listed in VINDRA_WINDOWS becomes a case that returns the context member of the same
// name, so a window added to that list is covered here with no further edit.
#define VINDRA_WINDOW_CASE(Name, Class) \
    case WindowId::Name: return c.Name;
        VINDRA_WINDOWS(VINDRA_WINDOW_CASE)
#undef VINDRA_WINDOW_CASE
    }
    // Reached only for a value that the window list does not name.
    return nullptr;
}

void Coordinator::Show(WindowId window) {
    // Show, ShowModal and WindowPosition all go through Window, so a window not yet created is
    // skipped or gives nullopt.
    if (Form* w = Window(window)) w->Show();
}

void Coordinator::ShowModal(WindowId window) {
    if (Form* w = Window(window)) w->ShowModal();
}

std::optional<QPoint> Coordinator::WindowPosition(WindowId window) {
    if (const Form* w = Window(window)) return w->FramePosition();
    return std::nullopt;
}

// ---------------------------------------------------------------- The main window

void Coordinator::MainWindowCreated(TVindra& main) {
    // The coordinator owns the host and the run object, and the context only points at them, so
    // each pointer is set after its object exists.
    host_ = std::make_unique<MainHost>(ctx_, main);
    ctx_.Host = host_.get();
    run_ = std::make_unique<PlatformLongRun>(ctx_.Services);
    ctx_.Run = run_.get();
}

void Coordinator::MainWindowDestroyed(TVindra&) {
    // The context's pointer is cleared only if it still points at this coordinator's object, and
    // it is cleared before the reset, so no reader is left holding a pointer to a destroyed host.
    if (ctx_.Host == host_.get()) ctx_.Host = nullptr;
    host_.reset();
    if (ctx_.Run == run_.get()) ctx_.Run = nullptr;
    run_.reset();
}

void Coordinator::ShowConditionCount(ConditionGroup group, int count) {
    // Before the main window exists, or after it is gone, these calls are dropped.
    if (ctx_.Vindra) ctx_.Vindra->ShowConditionCount(group, count);
}

void Coordinator::ShowConditionsInUse(ConditionGroup group, bool inUse) {
    if (ctx_.Vindra) ctx_.Vindra->ShowConditionsInUse(group, inUse);
}

void Coordinator::TickPayoutSwitch(bool ticked) {
    if (ctx_.Vindra) ctx_.Vindra->TickPayoutSwitch(ticked);
}

void Coordinator::EnablePayoutSwitch(bool enabled) {
    if (ctx_.Vindra) ctx_.Vindra->EnablePayoutSwitch(enabled);
}

void Coordinator::ShowStake() {
    if (ctx_.Vindra) ctx_.Vindra->ShowStake();
}

void Coordinator::ShowGameNumber() {
    if (ctx_.Vindra) ctx_.Vindra->ShowGameNumber();
}

// The result is null without a main window, so callers must check it.
HttpClient* Coordinator::MainWindowHttpClient() { return ctx_.Vindra ? ctx_.Vindra->HttpsClient() : nullptr; }

// ---------------------------------------------------------------- What the engine returns

void Coordinator::DiscardRows() { vindra::DiscardRows(ctx_); }

// These engine-result routines write ctx.Vindra unchecked, so they may only run while the main
// window exists.
void Coordinator::ShowRowCountTexts(const RowCountTexts& texts) { vindra::ShowRowCountTexts(ctx_, texts); }

void Coordinator::ShowRowsDiscarded(const RowsDiscarded& discarded) { vindra::ShowRowsDiscarded(ctx_, discarded); }

void Coordinator::ShowMatchCountSwitch(const MatchCountSwitch& shown) { vindra::ShowMatchCountSwitch(ctx_, shown); }

void Coordinator::ShowRankChange(const RankChange& change) { vindra::ShowRankChange(ctx_, change); }

}  // namespace vindra
