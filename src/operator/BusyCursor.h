#pragma once
// The hourglass for the length of a scope: it shows while a request runs
// and the normal cursor comes back on every way out, an error included.

#include <QGuiApplication>

namespace vindra {

class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { Restore(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    // The normal cursor back before the scope ends (before a message box).
    void Restore() {
        if (active_) QGuiApplication::restoreOverrideCursor();
        active_ = false;
    }

private:
    bool active_ = true;
};

}  // namespace vindra
