#pragma once
// The own-rows export of the main window ("Fil för uppladdning till olika
// spelsajter", a button the player never sees): the current row set as an
// own-rows file ("Egna rader").

#include "context/AppContext.h"

namespace vindra {

// A reminder that the rows were not handed in holds the program for this long.
constexpr int HandInReminderWait = 30000;  // milliseconds

// Needs computed rows; reminds of the hand-in when the rows were not handed
// in; asks for the file (".txt" forced, an existing file only replaced after
// a Yes) and writes the header and every row of the current row set. The
// file is written through a temporary file, so a failed write keeps an
// older file of that name and is reported.
void ExportOwnRows(AppContext& ctx);

}  // namespace vindra
