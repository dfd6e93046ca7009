#pragma once
// What a draw and its public distribution write into windows of other
// subsystems: the result-check and match-condition windows' match names,
// the reduction window's public-distribution cells and the printout
// window's option "Folkets tips, kryssfördelningen". Each routine is that
// window's job; they live here until the windows carry them as methods. A
// window not created (as in tests that make only some) is left out.

#include <QString>

#include "context/AppContext.h"

namespace vindra {

// LMatch<m> of TRett and LV1M<m>..LV5M<m> of TMatchvillkorF, m = 1..4.
void ShowMatchNameInOtherWindows(AppContext& ctx, int match, const QString& name);

// The caption of the reduction window's cell K<t><g>, team 1..8, goal 0..10.
void ShowReductionWindowPublicShare(AppContext& ctx, int team, int goal, const QString& text);

// CBFolket of TSkriva: enabled (its tick kept), or unticked and disabled.
void EnablePrintoutPublicDistribution(AppContext& ctx);
void DisablePrintoutPublicDistribution(AppContext& ctx);

}  // namespace vindra
