/*
 * Pushes values into other windows' controls from outside: a match name into the match labels of
 * two windows, a public share into one reduction cell, and the printout's public-distribution
 * checkbox. Each call does nothing when a window or control is missing or an index is out of
 * range, and disabling the checkbox also unchecks it.
 */
#include "operator/DrawWindows.h"

#include "conditions/Matchvlk.h"
#include "operator/Retta.h"
#include "printing/Skriv.h"
#include "reduction/Reduc.h"

namespace vindra {

void ShowMatchNameInOtherWindows(AppContext& ctx, int match, const QString& name) {
    if (match < 1 || match > 4) return;
    if (ctx.Rett && ctx.Rett->LMatch[match]) ctx.Rett->LMatch[match]->SetCaption(name);
    if (ctx.MatchvillkorF)
        for (int k = 1; k <= 5; ++k)
            if (Label* l = ctx.MatchvillkorF->LV[k][match]) l->SetCaption(name);
}

void ShowReductionWindowPublicShare(AppContext& ctx, int team, int goal, const QString& text) {
    if (team < 1 || team > 8 || goal < 0 || goal > 10 || !ctx.Reducera) return;
    if (Label* cell = ctx.Reducera->K[team][goal]) cell->SetCaption(text);
}

void EnablePrintoutPublicDistribution(AppContext& ctx) {
    if (ctx.Skriva && ctx.Skriva->CBFolket) ctx.Skriva->CBFolket->setEnabled(true);
}

void DisablePrintoutPublicDistribution(AppContext& ctx) {
    if (!ctx.Skriva || !ctx.Skriva->CBFolket) return;
    ctx.Skriva->CBFolket->SetChecked(false);
    ctx.Skriva->CBFolket->setEnabled(false);
}

}  // namespace vindra
