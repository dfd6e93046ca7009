#include "platform/PrinterChoice.h"

#include <utility>

namespace vindra {

QPageSize PaperForPrinter(const QueueDetails* printer, const QPageSize& had, bool chosen) {
    if (!printer || printer->Papers.isEmpty()) return had;
    const QList<QPageSize>& papers = printer->Papers;
    if (chosen && HasPaper(papers, had)) return had;
    if (HasPaper(papers, printer->DefaultPaper)) return printer->DefaultPaper;
    return HasPaper(papers, had) ? had : papers.first();
}

ChosenPrinter::ChosenPrinter(bool fileNamed) : defaultLookedFor_(fileNamed) {
    choice_.Paper = QPageSize(QPageSize::A4);
}

// The printer the print system names as the default, once it has answered:
// the printer a job goes to until the player chooses, taken with its own
// paper unless the player chose one it has. The orientation stays as the
// program set it.
void ChosenPrinter::FindDefaultPrinter(const PrintSystemView& printSystem, bool fileNamed) {
    if (defaultLookedFor_ || !printSystem.Answered) return;
    defaultLookedFor_ = true;
    if (!choice_.PrinterName.isEmpty() || fileChosen_ || fileNamed) return;
    choice_.PrinterName = printSystem.DefaultName;
    TakePrinter(printSystem);
    choice_.Paper = PaperForPrinter(printSystem.Find(choice_.PrinterName), choice_.Paper, choice_.PaperChosen);
}

// What the jobs need to know of the chosen printer, from what the print
// system said of it; kept when it did not answer.
void ChosenPrinter::TakePrinter(const PrintSystemView& printSystem) {
    if (!printSystem.Answered) return;
    const QueueDetails* printer = printSystem.Find(choice_.PrinterName);
    takesUnscaled_ = printer && printer->TakesUnscaled;
}

bool ChosenPrinter::HasDestination(bool fileNamed) {
    justAsked_.reset();
    if (!choice_.PrinterName.isEmpty() || fileChosen_ || fileNamed) return true;
    if (defaultLookedFor_) return false;
    PrintSystemView printSystem = ReadPrintSystem();
    FindDefaultPrinter(printSystem, fileNamed);
    if (!choice_.PrinterName.isEmpty()) return true;
    justAsked_ = std::move(printSystem);
    return false;
}

PrintSystemView ChosenPrinter::ForSetUp(bool fileNamed) {
    PrintSystemView printSystem = justAsked_ ? *std::exchange(justAsked_, std::nullopt) : ReadPrintSystem();
    FindDefaultPrinter(printSystem, fileNamed);
    return printSystem;
}

void ChosenPrinter::Choose(const PrinterChoice& chosen, const PrintSystemView& shown) {
    if (chosen.PrinterName.isEmpty()) fileChosen_ = true;
    choice_ = chosen;
    defaultLookedFor_ = true;
    TakePrinter(shown);
}

QueueJob JobFor(const PrinterChoice& choice, bool unscaled, const QString& title, const QByteArray& pdf) {
    QueueJob job;
    job.Pdf = pdf;
    job.PrinterName = choice.PrinterName;
    job.Title = title;
    job.Paper = choice.Paper;
    job.Landscape = choice.Orientation == QPageLayout::Landscape;
    job.Copies = choice.Copies;
    job.Sides = choice.Sides;
    job.Unscaled = unscaled;
    return job;
}

}  // namespace vindra
