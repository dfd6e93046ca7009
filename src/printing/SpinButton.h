#pragma once
// An up and down spin button without a value of its own: each arrow runs
// its handler.

#include <QWidget>

#include "platform/Controls.h"

class QToolButton;

namespace vindra {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    SpinButton(QWidget* parent, const QString& name, int left, int top, int width, int height);
    Handler OnUpClick;
    Handler OnDownClick;
    // A click on an arrow as the player makes it (only while enabled).
    void UpClick();
    void DownClick();
    QToolButton* UpArrow() const { return up_; }
    QToolButton* DownArrow() const { return down_; }

private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace vindra
