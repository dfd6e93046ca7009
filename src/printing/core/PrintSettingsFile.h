#pragma once
// "inst.pap": the printout window's choices between runs, 15 lines.

#include <string>
#include <string_view>

#include "printing/core/PrintFont.h"

namespace vindra {

inline const char* const PrintSettingsFileName = "inst.pap";
constexpr int MarginMinMm = 1, MarginMaxMm = 1000;

struct PrintSettings {
    bool Frame = false;        // CBRamen, "ramen"
    bool Other = false;        // CBOvrigt, "ovrigt"
    bool CouponsRows = false;  // CBKuponger, "kuponger"
    bool Notes = false;        // CBAnteckningar, "anteckningar"
    int TopMarginMm = 15;      // SETmarg
    int SideMarginMm = 15;     // SEVmarg
    bool All = true;           // RBAlla, "alla"
    bool Part = false;         // RBdel, "del"
    PrintFont Font = DesignPrintFont();
    // "Portrett", "Landskap", or empty: the printer keeps its orientation.
    std::string Orientation;
    bool operator==(const PrintSettings&) const = default;
};

struct PrintSettingsReading {
    PrintSettings Settings;  // the lines applied before any fault
    bool Complete = false;
};

// Applies the file's lines to start in order and stops at the first fault
// (a missing line, a margin or size that is not a decimal integer). Margins
// are brought into 1..1000. An orientation word of line 15 is kept, so that
// saving writes it back.
PrintSettingsReading ReadPrintSettings(std::string_view fileBytes, const PrintSettings& start);

// The 15 lines, as the file's bytes.
std::string PrintSettingsBytes(const PrintSettings& s);

}  // namespace vindra
