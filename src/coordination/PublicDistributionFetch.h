#pragma once
// "Hämta kryssfördelningen" of the reduction window: the current public
// distribution of the chosen draw from the operator's XML service.

#include "context/AppContext.h"

namespace vindra {

// Needs a chosen draw. On success PublicDistribution takes all 88 values,
// the time of the answer goes into the main window's LHemtad, the main
// window's goal cells are painted by letter and both windows' goal cells
// show the percentages, and the printout's "Folkets tips" is enabled. A
// failed request, or an answer that cannot be read whole, shows
// "Hämtningen mislyckades." and changes nothing.
void FetchPublicDistribution(AppContext& ctx);

}  // namespace vindra
