#pragma once
// Drives the printer set-up ("Utskriftsformat") as a player does, from
// inside its modal loop: once it is up, an act on it runs; a set-up the act
// leaves open is cancelled, so that the test goes on.

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>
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

// The player chooses the printer of that name (an empty name: the file).
inline void ChoosePrinter(QDialog& setUp, const QString& name) {
    auto* printers = setUp.findChild<QComboBox*>("printerName");
    ASSERT_NE(PrinterEntry(setUp, name), -1) << name.toStdString();
    printers->setCurrentIndex(PrinterEntry(setUp, name));
}

// The papers the set-up offers, and the one it shows.
struct PapersShown {
    QStringList Offered;
    QString Shown;
};
inline PapersShown ReadPapers(QDialog& setUp) {
    PapersShown papers;
    auto* paper = setUp.findChild<QComboBox*>("paperSize");
    for (int i = 0; paper && i < paper->count(); ++i) papers.Offered << paper->itemText(i);
    if (paper) papers.Shown = paper->currentText();
    return papers;
}

// The player picks the paper of that name with the keyboard, as a choice
// of the player's own.
inline void PickPaper(QDialog& setUp, const QString& name) {
    auto* paper = setUp.findChild<QComboBox*>("paperSize");
    const int wanted = paper ? paper->findText(name) : -1;
    ASSERT_NE(wanted, -1) << name.toStdString();
    // A paper shown already is picked by moving off it and back.
    if (paper->currentIndex() == wanted && paper->count() > 1)
        QTest::keyClick(paper, wanted + 1 < paper->count() ? Qt::Key_Down : Qt::Key_Up);
    for (int i = 0; i < paper->count() && paper->currentIndex() < wanted; ++i) QTest::keyClick(paper, Qt::Key_Down);
    for (int i = 0; i < paper->count() && paper->currentIndex() > wanted; ++i) QTest::keyClick(paper, Qt::Key_Up);
    ASSERT_EQ(paper->currentText(), name);
}

}  // namespace vindra::test
