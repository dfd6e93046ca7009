#pragma once
// Drives a dialog as a player does, from inside its modal loop: a poll on a
// timer waits until the dialog is up, then the test's act runs on it. A
// dialog that never comes is given up on after PatientMs, so that the test
// fails on what it expected instead of waiting for ever.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "support/Patience.h"

namespace vindra::test {

namespace detail {

template <typename T>
struct UpPoll {
    std::function<T*()> Find;
    std::function<void(T&)> Act;
    int Tries = 0;
};

template <typename T>
void PollUntilUp(std::shared_ptr<UpPoll<T>> poll) {
    if (T* up = poll->Find()) return poll->Act(*up);
    if (++poll->Tries < PatientMs / 10) QTimer::singleShot(10, [poll] { PollUntilUp(poll); });
}

}  // namespace detail

// Once find gives a widget, act on it. The poll runs from the event loop,
// so it finds a modal dialog from inside that dialog's own loop.
template <typename T>
void ActWhenUp(std::function<T*()> find, std::function<void(T&)> act) {
    auto poll = std::make_shared<detail::UpPoll<T>>(detail::UpPoll<T>{std::move(find), std::move(act)});
    QTimer::singleShot(0, [poll] { detail::PollUntilUp(poll); });
}

// The first shown top-level window of type T; null while none is shown.
template <typename T>
T* ShownTopLevel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<T*>(w); d && d->isVisible()) return d;
    return nullptr;
}

// The modal window that takes the input, when it is a shown T; null
// otherwise. Unlike ShownTopLevel it never finds a dialog that another
// modal one blocks.
template <typename T>
T* ActiveModal() {
    auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
    return d && d->isVisible() ? d : nullptr;
}

// Once a dialog of type T is up (found by find), act on it; a dialog still
// up after the act, also one the act failed on, is closed so that the test
// goes on.
template <typename T>
void ActThenCloseWhenDialogUp(std::function<void(T&)> act, std::function<T*()> find = ShownTopLevel<T>) {
    ActWhenUp<T>(std::move(find), [act = std::move(act)](T& d) {
        act(d);
        if (d.isVisible()) d.reject();
    });
}

}  // namespace vindra::test
