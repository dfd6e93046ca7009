#pragma once
// A print system that takes connections and never answers, as a print
// system that has hung does: a socket in a temporary folder that listens and
// is never read. The program is pointed to it while it lives, and back to
// the print server it saw before. It counts the connections made to it.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/PrintSystem.h"

namespace vindra::test {

class SilentPrintSystem {
public:
    SilentPrintSystem() : before_(qgetenv("CUPS_SERVER")) {
        const QByteArray path = QFile::encodeName(folder_.filePath("cups.sock"));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (!folder_.isValid() || path.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) return;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener_, 64) != 0)
            return;
        qputenv("CUPS_SERVER", path);
        listening_ = true;
    }
    ~SilentPrintSystem() {
        for (int c : taken_) ::close(c);
        if (listener_ >= 0) ::close(listener_);
        qputenv("CUPS_SERVER", before_);
    }
    SilentPrintSystem(const SilentPrintSystem&) = delete;
    SilentPrintSystem& operator=(const SilentPrintSystem&) = delete;

    bool Listening() const { return listening_; }
    // The connections made to it so far; each is held open and never
    // answered.
    int Connections() {
        for (int c; (c = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) taken_.push_back(c);
        return static_cast<int>(taken_.size());
    }

private:
    QByteArray before_;
    QTemporaryDir folder_;
    int listener_ = -1;
    bool listening_ = false;
    std::vector<int> taken_;
};

// A shorter wait for the print system while it lives: a print system that
// does not answer then costs a test little time.
class ShortPrintSystemPatience {
public:
    explicit ShortPrintSystemPatience(int ms) : before_(PrintSystemPatienceMs()) { SetPrintSystemPatienceMs(ms); }
    ~ShortPrintSystemPatience() { SetPrintSystemPatienceMs(before_); }
    ShortPrintSystemPatience(const ShortPrintSystemPatience&) = delete;
    ShortPrintSystemPatience& operator=(const ShortPrintSystemPatience&) = delete;

private:
    int before_;
};

}  // namespace vindra::test
