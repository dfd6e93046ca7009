/*
 * Forwards what a draw writes into other windows to those windows' own methods, and skips each
 * window the context does not hold.
 */
#include "coordination/DrawWindows.h"

#include "conditions/Matchvlk.h"
#include "operator/Retta.h"
#include "printing/Skriv.h"
#include "reduction/Reduc.h"

namespace vindra {

void ShowMatchNameInOtherWindows(AppContext& ctx, int match, const QString& name) {
    if (ctx.Rett) ctx.Rett->ShowMatchName(match, name);
    if (ctx.MatchvillkorF) ctx.MatchvillkorF->ShowMatchName(match, name);
}

void ShowReductionWindowPublicShare(AppContext& ctx, int team, int goal, const QString& text) {
    if (ctx.Reducera) ctx.Reducera->ShowPublicShare(team, goal, text);
}

// Called after a fetch that succeeds. The Disable routine is called after the distribution is
// cleared.
void EnablePrintoutPublicDistribution(AppContext& ctx) {
    if (ctx.Skriva) ctx.Skriva->EnablePublicDistribution();
}

void DisablePrintoutPublicDistribution(AppContext& ctx) {
    if (ctx.Skriva) ctx.Skriva->DisablePublicDistribution();
}

}  // namespace vindra
