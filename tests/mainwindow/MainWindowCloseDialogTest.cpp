// The real question box behind the close question: Esc and the box's close
// button dismiss it, which is not the same answer as "Nej".
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/QtServices.h"

using namespace vindra;

namespace {

// Asks through the real dialog and lets act answer it once it is up.
Reply AskAndAnswer(const std::function<void(QWidget&)>& act) {
    QtDialogs dialogs("Kavett Vindra");
    QTimer::singleShot(0, [&act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return act(*box);
    });
    return dialogs.Ask(QString::fromUtf8("Ska systemet sparas?"));
}

void ClickButton(QWidget& box, const QString& caption) {
    for (QAbstractButton* b : box.findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text() == caption) b->click();
}

}  // namespace

TEST(CloseQuestionBox, TellsDismissalApartFromNo) {
    EXPECT_EQ(AskAndAnswer([](QWidget& box) { ClickButton(box, "Ja"); }), Reply::Yes);
    EXPECT_EQ(AskAndAnswer([](QWidget& box) { ClickButton(box, "Nej"); }), Reply::No);
    EXPECT_EQ(AskAndAnswer([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); }), Reply::Dismissed);
    EXPECT_EQ(AskAndAnswer([](QWidget& box) { box.close(); }), Reply::Dismissed);
    // Only the two answers are offered.
    int shown = 0;
    AskAndAnswer([&shown](QWidget& box) {
        for (QAbstractButton* b : box.findChildren<QAbstractButton*>()) shown += b->isVisible();
        box.close();
    });
    EXPECT_EQ(shown, 2);
}
