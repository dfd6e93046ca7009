#include "context/AppContext.h"

#include "model/SystemModel.h"

namespace vindra {

std::string ProgramFolderOf(const SystemModel& m) { return m.ProgramFolder; }

}  // namespace vindra
