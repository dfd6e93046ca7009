/*
 * Two stacked arrow tool buttons in one widget, the up arrow in the top half and the down arrow in
 * the bottom half. Each click calls OnUpClick or OnDownClick when that callback is set. UpClick
 * and DownClick press the buttons from code, and only while the widget is enabled.
 */
#include "printing/SpinButton.h"

#include <QToolButton>

namespace vindra {

SpinButton::SpinButton(QWidget* parent, const QString& name, int left, int top, int width,
                       int height)
    : QWidget(parent) {
    Place(this, name, left, top, width, height);
    up_ = new QToolButton(this);
    up_->setObjectName(name + "Up");
    up_->setArrowType(Qt::UpArrow);
    up_->setGeometry(0, 0, width, height / 2);
    down_ = new QToolButton(this);
    down_->setObjectName(name + "Down");
    down_->setArrowType(Qt::DownArrow);
    // The down half takes the rounding: a height of 21 gives 10 pixels up and 11 down.
    down_->setGeometry(0, height / 2, width, height - height / 2);
    connect(up_, &QToolButton::clicked, this, [this] {
        if (OnUpClick) OnUpClick();
    });
    connect(down_, &QToolButton::clicked, this, [this] {
        if (OnDownClick) OnDownClick();
    });
}

void SpinButton::UpClick() {
    if (isEnabled()) up_->click();
}

void SpinButton::DownClick() {
    if (isEnabled()) down_->click();
}

}  // namespace vindra
