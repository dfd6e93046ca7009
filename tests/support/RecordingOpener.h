#pragma once
// A desktop opener of the tests' own, so that no test reaches the machine's
// browser: a temporary folder put first on PATH holds an executable
// xdg-open that logs its start and its end with its argument and exits with
// a chosen status. An opener whose address holds a chosen text keeps running
// until the test releases it. At the end every opener is released and the
// helper waits until each has ended and been reaped, so none is left behind.

#include <signal.h>
#include <sys/types.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

#include "support/Patience.h"

namespace vindra::test {

class RecordingOpener {
public:
    RecordingOpener() : oldPath_(qgetenv("PATH")) {
        Write("xdg-open", Script);
        QFile::setPermissions(File("xdg-open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                    QFile::ExeOther);
        ExitWith("0");
        qputenv("PATH", QFile::encodeName(dir_.path()) + ":" + oldPath_);
    }
    ~RecordingOpener() {
        Release();
        (void)WaitUntilAllEnded();
        qputenv("PATH", oldPath_);
    }
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;

    // What every opener started from now on does at its end: exit with this
    // number, or with "crash", die by a signal.
    void ExitWith(const QString& status) { Write("status", status + "\n"); }
    // Openers of an address that holds text run until Release.
    void HoldWhenAddressHolds(const QString& text) { Write("hold", text); }
    void Release() { Write("release", ""); }
    // No opener on PATH at all: PATH is this folder alone, without the script.
    void Remove() {
        QFile::remove(File("xdg-open"));
        qputenv("PATH", QFile::encodeName(dir_.path()));
    }

    // "start <address>" and "end <address>" as the openers logged them.
    QStringList Events() const {
        QStringList events;
        for (const QStringList& line : LogLines()) events << line[0] + " " + line[2];
        return events;
    }
    [[nodiscard]] bool WaitForEvents(int count) const {
        return QTest::qWaitFor([&] { return Events().size() >= count; }, PatientMs);
    }
    // The process of each opener that started, in the order they started.
    QList<int> StartedPids() const {
        QList<int> pids;
        for (const QStringList& line : LogLines())
            if (line[0] == "start") pids << line[1].toInt();
        return pids;
    }
    // Every opener that started has ended and its parent has reaped it.
    [[nodiscard]] bool WaitUntilAllEnded() const {
        return QTest::qWaitFor(
            [&] {
                for (const QStringList& line : LogLines())
                    if (line[0] == "start" && (::kill(line[1].toInt(), 0) == 0 || errno != ESRCH)) return false;
                return true;
            },
            PatientMs);
    }

private:
    // Logs "start|end <pid> <argument>". Fractions of a second to sleep are
    // for coreutils' sleep, which PATH finds after this folder.
    static constexpr const char* Script =
        "#!/bin/sh\n"
        "dir=${0%/*}\n"
        "printf 'start %s %s\\n' \"$$\" \"$1\" >> \"$dir/log\"\n"
        "hold=$(cat \"$dir/hold\" 2>/dev/null)\n"
        "if [ -n \"$hold\" ]; then\n"
        "  case \"$1\" in *\"$hold\"*) while [ ! -e \"$dir/release\" ]; do sleep 0.02; done ;; esac\n"
        "fi\n"
        "printf 'end %s %s\\n' \"$$\" \"$1\" >> \"$dir/log\"\n"
        "status=$(cat \"$dir/status\")\n"
        "if [ \"$status\" = crash ]; then kill -KILL $$; fi\n"
        "exit \"$status\"\n";

    QString File(const char* name) const { return QDir(dir_.path()).filePath(name); }
    void Write(const char* name, const QString& text) const {
        QFile f(File(name));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(text.toUtf8());
    }
    // Each log line as its three parts: start or end, the pid, the argument.
    QList<QStringList> LogLines() const {
        QFile f(File("log"));
        QList<QStringList> lines;
        if (!f.open(QIODevice::ReadOnly)) return lines;
        QList<QByteArray> written = f.readAll().split('\n');
        if (!written.isEmpty())
            written.removeLast();  // what follows the last line end: nothing, or a line being written
        for (const QByteArray& line : written) {
            const QString text = QString::fromUtf8(line);
            const qsizetype first = text.indexOf(' '), second = text.indexOf(' ', first + 1);
            if (first < 0 || second < 0) continue;
            lines << QStringList{text.left(first), text.mid(first + 1, second - first - 1), text.mid(second + 1)};
        }
        return lines;
    }

    QByteArray oldPath_;
    QTemporaryDir dir_;
};

}  // namespace vindra::test
