// Long work on the GUI thread: the hourglass, input held back, and the
// left-button check that stops long loops. A dialog that the work opens
// takes its own input meanwhile.
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <utility>
#include <vector>

#include "platform/QtServices.h"

namespace vindra {

class QtLongWork::InputHold : public QObject {
public:
    InputHold() { qApp->installEventFilter(this); }
    ~InputHold() override {
        if (qApp) qApp->removeEventFilter(this);
    }

    void Begin() {
        if (depth_++ > 0) return;
        pressed_ = false;
        paused_ = false;
        // A modal window that is up already (the window the work runs
        // from) is no dialog of the work's own.
        modalAtBegin_ = QGuiApplication::modalWindow();
        sinceLook_.start();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }

    void End() {
        if (depth_ == 0 || --depth_ > 0) return;
        SetPaused(false);
        QApplication::restoreOverrideCursor();
        // The input that waited is handled now, in the order it came.
        std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held;
        held.swap(held_);
        for (auto& [receiver, event] : held)
            if (receiver) QCoreApplication::postEvent(receiver, event.release());
    }

    bool Pressed() {
        if (depth_ == 0) return false;
        if (!pressed_ && sinceLook_.elapsed() >= LookIntervalMs) {
            sinceLook_.restart();
            // Hands the window system's queue to the filter below, which
            // takes every input event out of it.
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        return pressed_;
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (depth_ == 0 && !swallowRelease_) return false;
        // A dialog that the work opens (a message, a question, a file
        // dialog) takes its input as always, under the arrow.
        if (depth_ > 0) SetPaused(DialogOpen());
        if (paused_) return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: return Mouse(receiver, static_cast<QMouseEvent*>(e));
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
            if (depth_ == 0) return false;
            if (e->type() != QEvent::MouseMove && e->type() != QEvent::ShortcutOverride)
                held_.emplace_back(receiver, e->clone());
            return true;
        default: return false;
        }
    }

private:
    // A modal window opened since the work began.
    bool DialogOpen() const {
        QWindow* modal = QGuiApplication::modalWindow();
        return modal && modal != modalAtBegin_;
    }

    void SetPaused(bool paused) {
        if (paused == paused_) return;
        paused_ = paused;
        if (paused) {
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            // Input that waited for the work is not meant for what follows
            // the dialog: it is dropped, never handed on after the dialog.
            held_.clear();
            swallowRelease_ = false;
        } else {
            QApplication::restoreOverrideCursor();
        }
    }

    // The window of the program that an input event is addressed to.
    static bool InProgramWindow(QObject* receiver) {
        if (qobject_cast<QWindow*>(receiver)) return true;  // one of ours: it gets our events
        auto* w = qobject_cast<QWidget*>(receiver);
        return w && w->window()->isEnabled();
    }

    bool Mouse(QObject* receiver, QMouseEvent* e) {
        const bool left = e->button() == Qt::LeftButton;
        if (e->type() == QEvent::MouseButtonRelease && left && swallowRelease_) {
            swallowRelease_ = false;  // the release of the press that stopped the work
            return true;
        }
        if (depth_ == 0) {
            if (left) swallowRelease_ = false;  // that release never came to us
            return false;
        }
        if (left && e->type() != QEvent::MouseButtonRelease && InProgramWindow(receiver)) {
            pressed_ = true;
            swallowRelease_ = true;
            return true;
        }
        held_.emplace_back(receiver, e->clone());
        return true;
    }

    int depth_ = 0;
    bool pressed_ = false;
    bool paused_ = false;
    bool swallowRelease_ = false;
    QPointer<QWindow> modalAtBegin_;
    QElapsedTimer sinceLook_;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

QtLongWork::QtLongWork() : hold_(std::make_unique<InputHold>()) {}
QtLongWork::~QtLongWork() = default;
void QtLongWork::Begin() { hold_->Begin(); }
void QtLongWork::End() { hold_->End(); }
bool QtLongWork::LeftButtonPressed() { return hold_->Pressed(); }

}  // namespace vindra
