#pragma once
// The system printout on the page model: the checks before a job, the
// header, the system frame, the public grid, the coupons and the notes, and
// the whole printout in order. The condition sections are in
// ConditionSections.h. Plain C++.

#include <string>
#include <vector>

#include "model/SystemModel.h"
#include "printing/core/ConditionSections.h"
#include "printing/core/PrintPage.h"

namespace vindra {

// What the printout window asks for.
struct PrintoutChoice {
    bool Frame = false;      // CBRamen
    bool Public = false;     // CBFolket
    bool Coupons = false;    // CBKupong
    bool Notes = false;      // CBAnteckningar
    bool PartRange = false;  // RBdel
    int From = 1, To = 1;    // SEfran, SEtill
    ConditionGates Conditions;
};

struct PrintoutRange {
    int From = 0, To = 0;
};

// The checks before a job. Message is empty when the printout may go on.
struct PrintoutStart {
    std::string Message;
    PrintoutRange Range;
};
PrintoutStart CheckPrintout(const PrintoutChoice& choice, const SystemModel& m);

// The texts the printout takes from other windows.
struct PrintoutTexts {
    std::string SystemName, PlayDate;
    Table<std::string, 1, 4> MatchNames;  // captions of the match-name labels
    std::string DrawClose;                // close text of the chosen draw
    TeamNames Teams = DefaultTeamNames();
};

struct NotesForPrint {
    std::vector<std::string> Lines;  // as the notes box shows them
    PrintFont Font;
    int ExtraMarginMm = 0;
};

void PrintHeader(PrintJob& job, const SystemModel& m, const PrintoutTexts& texts);
void PrintSystemFrame(PrintJob& job, const SystemModel& m);
// Beside the frame when it was printed, else at the left margin.
void PrintPublicGrid(PrintJob& job, const SystemModel& m, bool besideFrame);
// Coupons From to the smaller of To and CouponCount.
void PrintCoupons(PrintJob& job, const SystemModel& m, PrintoutRange range);
void PrintNotes(PrintJob& job, const NotesForPrint& notes);

// Everything after the job has begun: the font, the sections in order, the
// font set back to the printout's at the end.
void PrintSystem(PrintJob& job, const SystemModel& m, const PrintoutTexts& texts, const PrintoutChoice& choice,
                 PrintoutRange range, const NotesForPrint& notes);

// The coupon template of the match count: " 0 0   0 0 " and so on.
std::string CouponTemplate(int matchCount);

}  // namespace vindra
