#pragma once
// The nine condition sections of the system printout: every condition in
// force turned into lines on the printout's pages. Plain C++.

#include <array>
#include <string>
#include <vector>

#include "model/SystemModel.h"
#include "printing/core/PrintPage.h"

namespace vindra {

// Which sections print: the printout's box ticked and, for the kinds the
// main window switches, its "aktiv" switch ticked too.
struct ConditionGates {
    bool Quick = false;   // CBOvrigt
    bool Group = false;   // CBMarkeringar and CBMarkering
    bool Match = false;   // CBMatchvillkor and CBMvlk
    bool Team = false;    // CBLagvillkor and CBlagvlk
    bool Goal = false;    // CBMalvillkor and CBMalsk
    bool Letter = false;  // CBABCDVillkor and CBADvlk
    bool Result = false;  // CBMatchresultat and CBSperr
    bool Payout = false;  // CBUtd and CBPoeng
    bool Digit = false;   // CBNr of both windows
};

// The names of teams 1 to 8 as the team-condition window labels them.
using TeamNames = Table<std::string, 1, 8>;
TeamNames DefaultTeamNames();

// The sections in their order, each when its gate is open. A goal grid
// printed above them has left its right edge in job.GridRight.
void PrintConditionSections(PrintJob& job, const SystemModel& m, const ConditionGates& gates, const TeamNames& teams);

void PrintQuickConditions(PrintJob& job, const SystemModel& m);
void PrintGroupConditions(PrintJob& job, const SystemModel& m);
void PrintMatchConditions(PrintJob& job, const SystemModel& m);
void PrintTeamConditions(PrintJob& job, const SystemModel& m, const TeamNames& teams);
void PrintGoalConditions(PrintJob& job, const SystemModel& m);
void PrintLetterConditions(PrintJob& job, const SystemModel& m);
void PrintResultConditions(PrintJob& job, const SystemModel& m);
void PrintPayoutInterval(PrintJob& job, const SystemModel& m);
void PrintDigitConditions(PrintJob& job, const SystemModel& m);

// The lines of a result list: the marked codes' texts ten to a line after
// the start text, later lines starting with twelve blanks.
std::vector<std::string> ResultListLines(const std::string& start, const std::vector<int>& codes,
                                         const ResultTextTable& texts);

// The twenty goal-digit patterns that the printout names, in its order.
struct DigitPhrase {
    DigitPattern Pattern;
    const char* Must;
    const char* MustNot;
};
extern const std::array<DigitPhrase, 20> DigitPhrases;

}  // namespace vindra
