#pragma once
// Two arrow buttons one above the other, each with its click handler; held
// down, an arrow repeats. The arrows take no focus.

#include <QAbstractButton>
#include <QWidget>

#include "platform/Controls.h"

namespace vindra {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    SpinButton(QWidget* parent, const QString& name, int left, int top, int width, int height);
    Handler OnUpClick;
    Handler OnDownClick;
    QAbstractButton* UpArrow() const { return up_; }
    QAbstractButton* DownArrow() const { return down_; }

private:
    QAbstractButton* up_;
    QAbstractButton* down_;
};

}  // namespace vindra
