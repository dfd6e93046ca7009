/*
 * Binds the operator settings to the model's program folder and holds the one shared do-nothing
 * set of window actions.
 */
#include "context/AppContext.h"

#include "model/OperatorSettings.h"
#include "model/SystemModel.h"

namespace vindra {

std::string ProgramFolderOf(const SystemModel& m) { return m.ProgramFolder; }

std::shared_ptr<OperatorSettings> MakeOperatorSettings(const SystemModel& m) {
    // The model is captured by reference, so it must outlive the settings.
    return std::make_shared<OperatorSettings>([&m] { return ProgramFolderOf(m); });
}

WindowActions& WindowActions::None() {
    static WindowActions none;
    return none;
}

}  // namespace vindra
