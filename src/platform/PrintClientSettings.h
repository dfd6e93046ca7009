#pragma once
// The player's client settings for the print system, read from the files
// and the environment as the print system's client library reads them,
// without asking the print system anything: the default printer the player
// set (LPDEST, else PRINTER unless it is "lp", else the first "Default"
// line of the player's lpoptions file, else that of the system's), and
// every saved printer instance ("Dest skrivare/utkast sides=..." or
// "Default skrivare/utkast ..."), whose saved options the client library
// adds to a job for it. The system's file is lpoptions in CUPS_SERVERROOT
// (else /etc/cups), the player's ~/.cups/lpoptions.

#include <cups/cups.h>

#include <QString>
#include <QStringList>

namespace vindra {

struct PrintClientSettings {
    QString DefaultName;    // "skrivare" or "skrivare/utkast"; empty: the player set none
    QStringList Instances;  // "skrivare/utkast", the system's file first, each once
};

PrintClientSettings ReadPrintClientSettings();

// A printer's name cut into its queue and, after the first slash, the
// instance ("skrivare/utkast"); a queue alone has no instance.
struct PrinterName {
    QString Queue, Instance;
};
PrinterName CutPrinterName(const QString& name);

// Adds the options saved for a printer instance ("skrivare/utkast") to a
// job's options: those of the system's file, then the player's over them.
// A printer that is no instance has none.
int AddSavedOptions(const QString& instance, int count, cups_option_t** options);

}  // namespace vindra
