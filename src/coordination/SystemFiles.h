#pragma once
// Saving and loading a whole system as a ".vdr" file, behind the main
// window's "Spara systemet" and "Hämta system".

#include "context/AppContext.h"
#include "model/SystemFile.h"

namespace vindra {

// What the file keeps of the main window's controls, as they stand.
SavedControls MainWindowControlsToSave(AppContext& ctx);

// "Spara systemet": the save dialog, the name with the extension ".vdr",
// the question before an existing file is replaced, and the whole file
// written through a temporary file in the same folder. A successful save
// sets SystemSaved and the dialog's name; a failed one says so and changes
// nothing, an earlier file included.
void SaveSystemFile(AppContext& ctx);

// "Hämta system": the open dialog, the name with the extension ".vdr", the
// whole file read and checked before anything changes. A file that cannot
// be found or read, or that is not a whole system, is refused with a
// message and leaves the system as it was. An accepted file replaces the
// whole system (a whole-system reset, then everything the file holds), and
// every window is redrawn from it; when the recount agrees with the saved
// count the system counts as saved.
void LoadSystemFile(AppContext& ctx);

}  // namespace vindra
