#pragma once
// How long a test waits for what the display or the program is about to do.
// Long on purpose: a wait ends as soon as what it waits for has happened, so
// the limit only says when a test gives up on something that never comes,
// and a busy machine never reaches it.

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace vindra::test {

inline constexpr int PatientMs = 120000;

// Waits until w's window is itself the active window: the one whose controls
// take the focus and the keys. QTest::qWaitForWindowActive counts a window
// as active also while its owner or a window it owns has the activation, so
// for a form owned by the main window it may end while the main window still
// has it; a focus set then only marks the control for later, and the
// control that had the focus is never left.
[[nodiscard]] inline bool WaitUntilActive(QWidget& w) {
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == w.window(); }, PatientMs);
}

}  // namespace vindra::test
