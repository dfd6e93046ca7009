#pragma once
// How long a test waits for what the display or the program is about to do.
// Long on purpose: a wait ends as soon as what it waits for has happened, so
// the limit only says when a test gives up on something that never comes,
// and a busy machine never reaches it.

namespace vindra::test {

inline constexpr int PatientMs = 120000;

}  // namespace vindra::test
