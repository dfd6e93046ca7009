/*
 * Places the widget, then splits its height between an up arrow on top and a down arrow below,
 * each a focusless, auto-repeating tool button that calls its handler on every click.
 */
#include "platform/SpinButton.h"

#include <QToolButton>

namespace vindra {

SpinButton::SpinButton(QWidget* parent, const QString& name, int left, int top, int width,
                       int height)
    : QWidget(parent) {
    Place(this, name, left, top, width, height);
    auto arrow = [this](Qt::ArrowType type, int y, int h, Handler SpinButton::*handler) {
        auto* b = new QToolButton(this);
        b->setArrowType(type);
        b->setGeometry(0, y, this->width(), h);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        // The member pointer is read at click time, so handlers set after construction still
        // apply; an unset one makes the click do nothing.
        connect(b, &QToolButton::clicked, this, [this, handler] {
            if (this->*handler) (this->*handler)();
        });
        return b;
    };
    up_ = arrow(Qt::UpArrow, 0, height / 2, &SpinButton::OnUpClick);
    // The down arrow takes the odd pixel: a height of 21 gives the up arrow 10 pixels and the down
    // arrow 11, starting at 10.
    down_ = arrow(Qt::DownArrow, height / 2, height - height / 2, &SpinButton::OnDownClick);
}

}  // namespace vindra
