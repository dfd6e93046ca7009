#include "platform/QtBrowser.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>
#include <utility>

namespace vindra {

namespace {
// How often a failure waits to be said while an action holds the input.
constexpr std::chrono::milliseconds BusyRetry{100};
}  // namespace

bool Browser::CanOpen(const QString& url) {
    const QUrl u(url, QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && (scheme == "http" || scheme == "https") && !u.host().isEmpty();
}

QtBrowser::QtBrowser(std::chrono::milliseconds openerTurn) {
    turnEnd_.setSingleShot(true);
    turnEnd_.setInterval(openerTurn);
    connect(&turnEnd_, &QTimer::timeout, this, [this] { EndTurn(); });
}

bool QtBrowser::Open(const QString& url, BrowserWindow, Failed failed) {
    if (!CanOpen(url)) return false;
    // The opener gets the address as the browser reads it: the host in its
    // ASCII form, every character outside ASCII escaped.
    waiting_.push_back({QUrl(url, QUrl::StrictMode).toString(QUrl::FullyEncoded), std::move(failed)});
    StartWaiting();
    return true;
}

QtBrowser::~QtBrowser() {
    for (const Waiting& w : waiting_)
        if (const std::unique_ptr<QProcess> process = OpenerOf(w.Url)) process->startDetached();
}

std::unique_ptr<QProcess> QtBrowser::OpenerOf(const QString& url) {
    // Looked up for each address: PATH is read as it is now.
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) return nullptr;
    auto process = std::make_unique<QProcess>();
    process->setProgram(opener);
    process->setArguments({url});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    return process;
}

void QtBrowser::StartWaiting() {
    while (!turnTaken_ && !waiting_.empty()) {
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        // No parent: it goes when its opener has finished.
        QProcess* process = OpenerOf(next.Url).release();
        if (!process) {
            Report(next.OnFailure);
            continue;
        }
        const Failed failed = next.OnFailure;
        connect(process, &QProcess::finished, process, &QObject::deleteLater);
        connect(process, &QProcess::finished, this, [this, process, failed](int code, QProcess::ExitStatus status) {
            if (status != QProcess::NormalExit || code != 0) Report(failed);
            if (process == turn_) EndTurn();
        });
        // A crash comes with finished as well; only a start that failed
        // comes alone.
        connect(process, &QProcess::errorOccurred, this, [this, process, failed](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart) return;
            Report(failed);
            process->deleteLater();
            if (process == turn_) EndTurn();
        });
        turn_ = process;
        turnTaken_ = true;
        turnEnd_.start();
        process->start();
    }
}

void QtBrowser::EndTurn() {
    turnEnd_.stop();
    turn_ = nullptr;
    turnTaken_ = false;
    StartWaiting();
}

void QtBrowser::Report(const Failed& failed) {
    if (!failed) return;
    // An action that holds the input (the hourglass) would leave a message
    // that no click can answer: the failure waits for the action's end.
    QTimer::singleShot(QGuiApplication::overrideCursor() ? BusyRetry : std::chrono::milliseconds(0), this,
                       [this, failed] {
                           if (QGuiApplication::overrideCursor())
                               Report(failed);
                           else
                               failed();
                       });
}

}  // namespace vindra
