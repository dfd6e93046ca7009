#pragma once
// The desktop's web browser.

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <chrono>
#include <deque>
#include <memory>

#include "platform/Services.h"

namespace vindra {

// The desktop's browser through the desktop's opener, xdg-open as PATH finds
// it, started without a shell with the address as its one argument. Only
// the addresses that Browser::CanOpen takes are opened. Hidden: the opener
// has no hidden mode, so the address goes to the browser the same way; the
// program raises no window of its own for it.
//
// The opener's exit status is watched without waiting for it: an opener may
// run the browser itself and so run for as long as the player browses. It
// is never stopped: a QProcess deleted while its process runs kills it, so
// each one deletes itself only once its opener has finished, and one still
// running when the browser goes is left to run. Addresses still waiting for
// their turn when the browser goes (the program ends) are not dropped: their
// openers start at once, detached, and their failures go unsaid.
class QtBrowser : public QObject, public Browser {
public:
    // How long the next address waits for an opener that has not finished.
    static constexpr std::chrono::milliseconds OpenerTurn{2000};

    explicit QtBrowser(std::chrono::milliseconds openerTurn = OpenerTurn);
    ~QtBrowser() override;
    QtBrowser(const QtBrowser&) = delete;
    QtBrowser& operator=(const QtBrowser&) = delete;
    bool Open(const QString& url, BrowserWindow window, Failed failed) override;

private:
    struct Waiting {
        QString Url;
        Failed OnFailure;
    };
    // An opener of url with the opener's standard input and output going
    // nowhere; null when PATH holds no opener.
    static std::unique_ptr<QProcess> OpenerOf(const QString& url);
    // Starts the openers of the waiting addresses while no opener has the turn.
    void StartWaiting();
    // The opener with the turn finished, or its turn is over.
    void EndTurn();
    // failed, from the event loop once no action holds the player's input.
    void Report(const Failed& failed);

    std::deque<Waiting> waiting_;
    QPointer<QProcess> turn_;  // the opener the next address waits for
    bool turnTaken_ = false;
    QTimer turnEnd_;
};

}  // namespace vindra
