/*
 * AnswerWait counts nested waits in depth, and only the outermost one creates a Hold. The Hold
 * filters every event of the application while it lives: it drops input and close events, records
 * activations of top-level windows, and shows the wait cursor. Destroying it removes the filter,
 * restores the cursor and reposts the recorded activations. Pump lets the loop run through that
 * filter, so input is thrown away rather than left queued. Off the GUI thread, or without a
 * QApplication, every call returns at once.
 */
#include "platform/AnswerWait.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <utility>
#include <vector>

namespace vindra {

class AnswerWait::Hold : public QObject {
public:
    Hold() {
        qApp->installEventFilter(this);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Hold() override {
        // The filter is removed before the activations are posted; otherwise it would catch them
        // again.
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
        // A window that became active meanwhile is told so now.
        std::vector<QPointer<QObject>> activated;
        // The swap empties the member before any event is posted.
        activated.swap(activated_);
        // A window deleted during the wait leaves a null QPointer and is skipped.
        for (const QPointer<QObject>& receiver : activated)
            if (receiver) QCoreApplication::postEvent(receiver, new QEvent(QEvent::WindowActivate));
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        // Returning true drops the event for good; Close is dropped so that no window shuts in the
        // middle of the action.
        case QEvent::Close: return true;
        case QEvent::WindowActivate:
            // A window activated twice during the wait is recorded twice.
            if (auto* w = qobject_cast<QWidget*>(receiver); w && w->isWindow()) {
                activated_.emplace_back(receiver);
                return true;
            }
            return false;
        default: return false;
        }
    }

private:
    std::vector<QPointer<QObject>> activated_;
};

namespace {
// Only the outermost wait holds input; a wait inside it adds nothing.
int depth = 0;

bool OnGuiThread() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}
}  // namespace

AnswerWait::AnswerWait() {
    if (!OnGuiThread()) return;
    // The post-increment means only the first wait sees 0 and creates a Hold; a nested wait sees 1
    // or more.
    if (depth++ == 0) hold_ = std::make_unique<Hold>();
}

AnswerWait::~AnswerWait() {
    if (!OnGuiThread()) return;
    // For a nested wait hold_ is empty, so the reset does nothing.
    hold_.reset();
    --depth;
}

void AnswerWait::Pump() {
    if (!OnGuiThread()) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace vindra
