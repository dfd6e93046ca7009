#pragma once
// Choosing a draw of the draw programme: it becomes the draw of the whole
// system (game and draw number, match names, number of matches) and brings
// its public distribution with it.

#include "context/AppContext.h"

namespace vindra {

// A click on row n of the draw programme. A row beyond the fetched draws
// does nothing. A draw whose numbers cannot be read is refused with a
// message and changes nothing. Another draw than the chosen one first
// clears the public distribution; then SelectDraw.
void ChooseDraw(AppContext& ctx, int n);

// Makes entry SelectedDraw the draw of the system: the match names in the
// main, result-check and match-condition windows, the game number, the draw
// number, the number of matches (a whole-system reset without a question
// when it changes), the maximum goal edits, the rows discarded, and the
// draw's public distribution.
void SelectDraw(AppContext& ctx);

// The chosen draw's 88 distribution texts into the goal cells of the main
// and the reduction window, and their values into PublicDistribution.
void ShowDrawPublicDistribution(AppContext& ctx);

// PublicDistribution 0 everywhere, the goal cells of both windows "0", the
// main window's cells painted by their letters and LHemtad hidden, the
// printout's "Folkets tips" unticked and disabled. DistributionFetched and
// its time stay.
void ClearPublicDistribution(AppContext& ctx);

}  // namespace vindra
