#pragma once
// Drives the printer set-up ("Utskriftsformat") as a player does, from
// inside its modal loop: once it is up, an act on it runs; a set-up the act
// leaves open is cancelled, so that the test goes on.

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <functional>
#include <memory>

#include "support/DialogDriver.h"

namespace vindra::test {

// The printer set-up while it is shown; null otherwise.
inline QDialog* ShownPrinterSetUp() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->findChild<QComboBox*>("printerName"))
            return d;
    return nullptr;
}

// Once the set-up (or, with anyModal, whatever modal dialog comes) is up,
// act on it. *seen tells whether it came. Another dialog in its place is a
// failure, and is closed.
inline void WhenPrinterSetUpUp(std::function<void(QDialog&)> act, std::shared_ptr<bool> seen = nullptr,
                               bool anyModal = false) {
    ActThenCloseWhenDialogUp<QDialog>(
        [act, seen, anyModal](QDialog& d) {
            if (!anyModal && &d != ShownPrinterSetUp()) {
                ADD_FAILURE() << "another dialog came up: " << d.metaObject()->className();
                return;
            }
            if (seen) *seen = true;
            act(d);
        },
        ActiveModal<QDialog>);
}

// The entry of the printer list that is name (an empty name: the file).
inline int PrinterEntry(QDialog& setUp, const QString& name) {
    auto* printers = setUp.findChild<QComboBox*>("printerName");
    return printers ? printers->findData(name) : -1;
}

}  // namespace vindra::test
