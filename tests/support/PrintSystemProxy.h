#pragma once
// A slow way to a print system of the test's own: a proxy on a socket of its
// own in a temporary folder that passes the program's requests on and the
// print system's answers back, the answers late or in small pieces and the
// requests (a document) only so fast, as a busy print system or a slow link
// does. It tells the test when a request of a given kind (an IPP operation)
// begins, before any of it is passed on, so that a test can stop the print
// system just then. What the program wrote before it closed a connection
// still reaches the print system, as on a direct connection. The program is
// pointed to the proxy while it lives (the environment, which every
// question's thread reads) and back to what it saw before; the test's own
// client goes on reaching the print system directly.

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <list>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vindra::test {

class PrintSystemProxy {
public:
    struct Pace {
        int AnswerDelayMs = 0;          // each piece of an answer goes on this long after it came
        int AnswerPieceBytes = 0;       // answers go on in pieces of this many bytes ...
        int AnswerPieceMs = 0;          // ... this far apart
        int RequestBytesPerSecond = 0;  // requests are taken in this fast; 0: as fast as they come
        // A request of this operation is taken in only up to its last
        // StallBytesLeft bytes, until the test lets it go on (GoOn): the
        // print system has stopped reading it there.
        int StallOperation = 0;
        std::size_t StallBytesLeft = 0;
        // The print system's final answer (not its "100 Continue") to a
        // request of this operation never reaches the program; the test
        // hears of it as it comes (AnswerDropped).
        int DropAnswerTo = 0;
    };
    // Called on the proxy's thread with the operation of each request that
    // begins.
    using RequestSeen = std::function<void(int operation)>;

    PrintSystemProxy(const QString& printSystemSocket, Pace pace, RequestSeen seen = {}, RequestSeen answerDropped = {})
        : before_(qgetenv("CUPS_SERVER")), target_(QFile::encodeName(printSystemSocket)), pace_(pace),
          seen_(std::move(seen)), dropped_(std::move(answerDropped)) {
        const QByteArray path = QFile::encodeName(folder_.filePath("cups.sock"));
        listener_ = Listen(path);
        if (listener_ < 0) return;
        qputenv("CUPS_SERVER", path);
        thread_ = std::thread([this] { Run(); });
    }
    ~PrintSystemProxy() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (Link& l : links_) l.Close();
        if (listener_ >= 0) {
            ::close(listener_);
            qputenv("CUPS_SERVER", before_);
        }
    }
    PrintSystemProxy(const PrintSystemProxy&) = delete;
    PrintSystemProxy& operator=(const PrintSystemProxy&) = delete;

    bool Listening() const { return listener_ >= 0; }
    // A stalled request is taken in whole from now on.
    void GoOn() { stalled_ = false; }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t HeldUp = 64 * 1024;  // request bytes held before the proxy stops reading

    // One connection of the program's and its way on to the print system.
    struct Link {
        int Program = -1, PrintSystem = -1;
        std::string Up;            // from the program, not yet passed on
        std::size_t Passable = 0;  // how much of Up may go on: the requests seen so far
        std::size_t BodyLeft = 0;  // of the request whose body is being passed
        bool Raw = false;          // a request of unknown length: everything goes on as it comes
        bool ProgramGone = false;  // the program closed; what it wrote still goes on
        std::deque<std::pair<Clock::time_point, std::string>> Down;  // answers, and when they may go on
        std::string Released, Ready;                                 // past their delay; handed to the program next
        Clock::time_point NextPiece{}, LastTaken = Clock::now();
        double Allowance = 0;              // request bytes that may be taken in now
        std::size_t Taken = 0;             // request bytes taken in from the program so far
        std::size_t TakeLimit = SIZE_MAX;  // of a stalled request: how far it is taken in
        int Operation = 0;                 // of the last request seen
        bool Dropping = false;             // the answer now coming is dropped
        bool TakesIn(int rate, bool stalled) const {
            return Program >= 0 && Up.size() < HeldUp && (rate == 0 || Allowance >= 1) &&
                   (!stalled || Taken < TakeLimit);
        }
        void Close() {
            if (Program >= 0) ::close(Program);
            if (PrintSystem >= 0) ::close(PrintSystem);
            Program = PrintSystem = -1;
        }
    };

    static int Listen(const QByteArray& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) return -1;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) return -1;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 64) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
    int ConnectOn() const {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, target_.constData(),
                    std::min(static_cast<std::size_t>(target_.size()), sizeof(address.sun_path) - 1));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return -1;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
    static void NonBlocking(int fd) { static_cast<void>(::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK)); }

    // Marks what of the requests in Up may go on; a request's first bytes go
    // only once its operation is known, and the test was told of it.
    void SeeRequests(Link& l) {
        while (!l.Raw) {
            if (l.BodyLeft > 0) {
                const std::size_t n = std::min(l.BodyLeft, l.Up.size() - l.Passable);
                l.Passable += n;
                l.BodyLeft -= n;
                if (l.BodyLeft > 0) return;
            }
            const std::size_t end = l.Up.find("\r\n\r\n", l.Passable);
            if (end == std::string::npos) return;
            std::string head = l.Up.substr(l.Passable, end - l.Passable);
            std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
            const std::size_t length = head.find("\ncontent-length:");
            std::size_t start = end + 4;
            if (length == std::string::npos) {
                // A request sent in chunks: its operation opens the first
                // chunk; what follows goes on as it comes.
                const std::size_t line = l.Up.find("\r\n", start);
                if (line == std::string::npos || l.Up.size() < line + 2 + 8) return;
                start = line + 2;
                if (seen_)
                    seen_((static_cast<unsigned char>(l.Up[start + 2]) << 8) |
                          static_cast<unsigned char>(l.Up[start + 3]));
                l.Raw = true;
                return;
            }
            const std::size_t body = std::stoul(head.substr(length + 16));
            if (body >= 8) {
                if (l.Up.size() < start + 8) return;
                const int operation =
                    (static_cast<unsigned char>(l.Up[start + 2]) << 8) | static_cast<unsigned char>(l.Up[start + 3]);
                l.Operation = operation;
                if (operation == pace_.StallOperation) {
                    // Where the request began in what the program sent, and
                    // where it ends.
                    const std::size_t begins = l.Taken - l.Up.size() + l.Passable;
                    const std::size_t ends = begins + (start - l.Passable) + body;
                    l.TakeLimit = ends - std::min(ends - begins, pace_.StallBytesLeft);
                }
                if (seen_) seen_(operation);
            }
            l.Passable = start;
            l.BodyLeft = body;
            if (body == 0) continue;
        }
    }

    // What of an answer goes on to the program: all, unless it is the final
    // answer to a request whose answers are dropped.
    std::string Passed(Link& l, std::string answer) {
        if (pace_.DropAnswerTo == 0 || l.Operation != pace_.DropAnswerTo) return answer;
        static const std::string goOn = "HTTP/1.1 100 Continue\r\n\r\n";
        std::size_t keep = 0;
        if (!l.Dropping) {
            if (answer.compare(0, goOn.size(), goOn) == 0) keep = goOn.size();
            if (keep == answer.size()) return answer;
            l.Dropping = true;
            if (dropped_) dropped_(l.Operation);
        }
        return answer.substr(0, keep);
    }

    void Step(Link& l, short programEvents, short printSystemEvents) {
        const Clock::time_point now = Clock::now();
        char buffer[16 * 1024];
        // Requests in, as fast as the pace allows.
        if (l.TakesIn(pace_.RequestBytesPerSecond, stalled_) && (programEvents & (POLLIN | POLLHUP))) {
            std::size_t room = HeldUp > l.Up.size() ? HeldUp - l.Up.size() : 0;
            if (pace_.RequestBytesPerSecond > 0) room = std::min(room, static_cast<std::size_t>(l.Allowance));
            if (stalled_ && l.TakeLimit != SIZE_MAX) room = std::min(room, l.TakeLimit - l.Taken);
            if (room > 0) {
                const ssize_t n = ::recv(l.Program, buffer, std::min(room, sizeof(buffer)), 0);
                if (n > 0) {
                    l.Up.append(buffer, static_cast<std::size_t>(n));
                    l.Taken += static_cast<std::size_t>(n);
                    l.Allowance -= static_cast<double>(n);
                } else if (n == 0) {
                    l.ProgramGone = true;
                    ::close(l.Program);
                    l.Program = -1;
                }
            }
        }
        if (pace_.RequestBytesPerSecond > 0) {
            const double seconds = std::chrono::duration<double>(now - l.LastTaken).count();
            l.Allowance = std::min(l.Allowance + seconds * pace_.RequestBytesPerSecond, 16.0 * 1024);
            l.LastTaken = now;
        }
        if (l.Raw) l.Passable = l.Up.size();
        SeeRequests(l);
        if (l.Raw) l.Passable = l.Up.size();
        if (l.PrintSystem >= 0 && l.Passable > 0 && (printSystemEvents & POLLOUT)) {
            const ssize_t n = ::send(l.PrintSystem, l.Up.data(), l.Passable, MSG_NOSIGNAL);
            if (n > 0) {
                l.Up.erase(0, static_cast<std::size_t>(n));
                l.Passable -= static_cast<std::size_t>(n);
            }
        }
        // The program has gone and all it wrote has gone on: the print
        // system reads it, then finds the connection closed.
        if (l.ProgramGone && (l.Up.empty() || l.PrintSystem < 0)) {
            l.Close();
            return;
        }
        // Answers out, late or in pieces.
        if (l.PrintSystem >= 0 && (printSystemEvents & (POLLIN | POLLHUP))) {
            const ssize_t n = ::recv(l.PrintSystem, buffer, sizeof(buffer), 0);
            if (n > 0)
                l.Down.emplace_back(now + std::chrono::milliseconds(pace_.AnswerDelayMs),
                                    Passed(l, std::string(buffer, static_cast<std::size_t>(n))));
            else if (n == 0) {
                ::close(l.PrintSystem);
                l.PrintSystem = -1;
            }
        }
        while (!l.Down.empty() && l.Down.front().first <= now) {
            l.Released += l.Down.front().second;
            l.Down.pop_front();
        }
        if (pace_.AnswerPieceBytes <= 0) {
            l.Ready += std::exchange(l.Released, std::string());
        } else if (!l.Released.empty() && now >= l.NextPiece) {
            const std::size_t n = std::min(l.Released.size(), static_cast<std::size_t>(pace_.AnswerPieceBytes));
            l.Ready += l.Released.substr(0, n);
            l.Released.erase(0, n);
            l.NextPiece = now + std::chrono::milliseconds(pace_.AnswerPieceMs);
        }
        if (l.Program >= 0 && !l.Ready.empty() && (programEvents & POLLOUT)) {
            const ssize_t n = ::send(l.Program, l.Ready.data(), l.Ready.size(), MSG_NOSIGNAL);
            if (n > 0) {
                l.Ready.erase(0, static_cast<std::size_t>(n));
            } else if (errno == EPIPE || errno == ECONNRESET) {
                l.ProgramGone = true;
                ::close(l.Program);
                l.Program = -1;
            }
        }
        // The print system closed and everything it said has been handed on.
        if (l.PrintSystem < 0 && l.Down.empty() && l.Released.empty() && l.Ready.empty()) l.Close();
    }

    void Run() {
        while (!stop_) {
            for (int c; (c = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
                Link l;
                l.Program = c;
                l.PrintSystem = ConnectOn();
                NonBlocking(c);
                if (l.PrintSystem >= 0) NonBlocking(l.PrintSystem);
                links_.push_back(std::move(l));
            }
            std::vector<pollfd> fds;
            for (Link& l : links_) {
                const bool in = l.TakesIn(pace_.RequestBytesPerSecond, stalled_), out = !l.Ready.empty();
                fds.push_back(
                    {in || out ? l.Program : -1, static_cast<short>((in ? POLLIN : 0) | (out ? POLLOUT : 0)), 0});
                fds.push_back({l.PrintSystem, static_cast<short>(POLLIN | (l.Passable > 0 ? POLLOUT : 0)), 0});
            }
            fds.push_back({listener_, POLLIN, 0});
            ::poll(fds.data(), fds.size(), 5);
            std::size_t i = 0;
            for (Link& l : links_) {
                Step(l, fds[i].revents, fds[i + 1].revents);
                i += 2;
            }
            links_.remove_if([](const Link& l) { return l.Program < 0 && l.PrintSystem < 0; });
        }
    }

    QByteArray before_;
    QByteArray target_;
    Pace pace_;
    RequestSeen seen_, dropped_;
    std::atomic<bool> stalled_{true};
    QTemporaryDir folder_;
    int listener_ = -1;
    std::list<Link> links_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace vindra::test
