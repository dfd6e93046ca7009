#pragma once
// The condition groups whose "aktiv" switch in the main window the condition
// editors keep in step with their tables.

namespace vindra {

enum class ConditionGroup { Letter, Goal, Team, Match, Digit, Group, Result };

}  // namespace vindra
