#include "platform/PrintClientSettings.h"

#include <pwd.h>
#include <unistd.h>

#include <cups/file.h>

#include <QByteArray>
#include <algorithm>
#include <string_view>
#include <vector>

namespace vindra {

namespace {

// The lines of one lpoptions file that name a printer, with their kind
// ("Dest" or "Default"), the printer (the line's first word, "skrivare" or
// "skrivare/utkast") and the options after it, read by the client library's
// own reader of such files (comments and blank lines skipped); none when
// there is no file.
struct OptionsLine {
    bool Default = false;
    QString Printer;
    QByteArray Options;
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
        const std::string_view text(value);
        const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
        const QString printer = QString::fromUtf8(text.substr(0, end));
        if (!printer.isEmpty())
            lines.push_back(
                {kind == "default", printer, QByteArray(text.substr(end).data(), qsizetype(text.size() - end))});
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

// The system's lpoptions file and the player's.
struct OptionsFiles {
    std::vector<OptionsLine> System, Player;
};
OptionsFiles ReadOptionsFiles() {
    QByteArray serverRoot = qgetenv("CUPS_SERVERROOT");
    if (serverRoot.isEmpty()) serverRoot = "/etc/cups";
    const QByteArray home = HomeFolder();
    return {ReadOptionsFile(serverRoot + "/lpoptions"),
            home.isEmpty() ? std::vector<OptionsLine>() : ReadOptionsFile(home + "/.cups/lpoptions")};
}

}  // namespace

PrinterName CutPrinterName(const QString& name) {
    const qsizetype slash = name.indexOf('/');
    if (slash < 0) return {name, QString()};
    return {name.left(slash), name.mid(slash + 1)};
}

PrintClientSettings ReadPrintClientSettings() {
    const OptionsFiles files = ReadOptionsFiles();
    const std::vector<OptionsLine>&system = files.System, &player = files.Player;

    PrintClientSettings settings;
    settings.DefaultName = DefaultOfEnvironment();
    if (settings.DefaultName.isEmpty()) settings.DefaultName = FirstDefault(player);
    if (settings.DefaultName.isEmpty()) settings.DefaultName = FirstDefault(system);

    // Printer names are the same whatever their letters' case.
    for (const std::vector<OptionsLine>* file : {&system, &player})
        for (const OptionsLine& l : *file)
            if (!CutPrinterName(l.Printer).Instance.isEmpty() &&
                !settings.Instances.contains(l.Printer, Qt::CaseInsensitive))
                settings.Instances << l.Printer;
    return settings;
}

int AddSavedOptions(const QString& instance, int count, cups_option_t** options) {
    if (CutPrinterName(instance).Instance.isEmpty()) return count;
    // The first line of each file that names the instance; the player's
    // options go over the system's.
    const OptionsFiles files = ReadOptionsFiles();
    for (const std::vector<OptionsLine>* file : {&files.System, &files.Player})
        for (const OptionsLine& l : *file)
            if (l.Printer.compare(instance, Qt::CaseInsensitive) == 0) {
                count = cupsParseOptions(l.Options.constData(), count, options);
                break;
            }
    return count;
}

}  // namespace vindra
