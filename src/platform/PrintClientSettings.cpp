#include "platform/PrintClientSettings.h"

#include <pwd.h>
#include <unistd.h>

#include <cups/file.h>

#include <QByteArray>
#include <string_view>
#include <vector>

namespace vindra {

namespace {

// The printer of a "Dest" or "Default" line: its first word, "skrivare" or
// "skrivare/utkast".
QString PrinterOfLine(const char* value) {
    const std::string_view line(value);
    return QString::fromUtf8(line.substr(0, line.find_first_of(" \t")));
}

// The lines of one lpoptions file that name a printer, with their kind
// ("Dest" or "Default"), read by the client library's own reader of such
// files (comments and blank lines skipped); none when there is no file.
struct OptionsLine {
    bool Default = false;
    QString Printer;
};
std::vector<OptionsLine> ReadOptionsFile(const QByteArray& path) {
    std::vector<OptionsLine> lines;
    cups_file_t* file = cupsFileOpen(path.constData(), "r");
    if (!file) return lines;
    char line[8192];
    char* value = nullptr;
    int number = 0;
    while (cupsFileGetConf(file, line, sizeof(line), &value, &number)) {
        const QByteArray kind = QByteArray(line).toLower();
        if ((kind != "dest" && kind != "default") || !value) continue;
        const QString printer = PrinterOfLine(value);
        if (!printer.isEmpty()) lines.push_back({kind == "default", printer});
    }
    cupsFileClose(file);
    return lines;
}

QByteArray HomeFolder() {
    if (QByteArray home = qgetenv("HOME"); !home.isEmpty()) return home;
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return QByteArray(found->pw_dir);
    return QByteArray();
}

// The default named by the environment: LPDEST, else PRINTER, whose "lp"
// means none.
QString DefaultOfEnvironment() {
    if (const QByteArray lpdest = qgetenv("LPDEST"); !lpdest.isEmpty()) return QString::fromUtf8(lpdest);
    if (const QByteArray printer = qgetenv("PRINTER"); !printer.isEmpty() && printer != "lp")
        return QString::fromUtf8(printer);
    return QString();
}

QString FirstDefault(const std::vector<OptionsLine>& lines) {
    for (const OptionsLine& l : lines)
        if (l.Default) return l.Printer;
    return QString();
}

}  // namespace

PrintClientSettings ReadPrintClientSettings() {
    QByteArray serverRoot = qgetenv("CUPS_SERVERROOT");
    if (serverRoot.isEmpty()) serverRoot = "/etc/cups";
    const std::vector<OptionsLine> system = ReadOptionsFile(serverRoot + "/lpoptions");
    const QByteArray home = HomeFolder();
    const std::vector<OptionsLine> player =
        home.isEmpty() ? std::vector<OptionsLine>() : ReadOptionsFile(home + "/.cups/lpoptions");

    PrintClientSettings settings;
    settings.DefaultName = DefaultOfEnvironment();
    if (settings.DefaultName.isEmpty()) settings.DefaultName = FirstDefault(player);
    if (settings.DefaultName.isEmpty()) settings.DefaultName = FirstDefault(system);

    // Printer names are the same whatever their letters' case.
    for (const std::vector<OptionsLine>* file : {&system, &player})
        for (const OptionsLine& l : *file)
            if (!l.Printer.section('/', 1).isEmpty() && !settings.Instances.contains(l.Printer, Qt::CaseInsensitive))
                settings.Instances << l.Printer;
    return settings;
}

}  // namespace vindra
