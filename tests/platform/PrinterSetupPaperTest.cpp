// The paper in the printer set-up, read from the real dialog over what a
// print system said: a printer offers its own papers only, a newly chosen
// printer shows its own default paper unless the player chose one it has,
// and the papers' names are in one style.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QRegularExpression>

#include "platform/PrinterSetup.h"
#include "support/PrinterSetUpDriver.h"

using namespace vindra;
using namespace vindra::test;

namespace {

// A queue whose papers are these, the first its own default.
QueueDetails PaperQueue(const char* name, const QList<QPageSize>& papers) {
    QueueDetails q;
    q.Name = name;
    q.State = 3;
    q.Papers = papers;
    q.DefaultPaper = papers.first();
    return q;
}

const QString LetterName = "Letter / ANSI A";

}  // namespace

TEST(PrinterSetUpPaper, APrinterOffersItsOwnPapersAndANewlyChosenOneShowsItsOwnUnlessThePlayerChoseOneItHas) {
    PrintSystemView printSystem;
    printSystem.Answered = true;
    const QPageSize smallPhoto(QSizeF(100, 150), QPageSize::Millimeter);
    const QPageSize indexCard(QSizeF(101.6, 152.4), QPageSize::Millimeter);
    printSystem.Queues = {
        PaperQueue("brev", {QPageSize(QPageSize::Letter)}),
        PaperQueue("kontoret", {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter),
                                QPageSize(QPageSize::ExecutiveStandard), smallPhoto, indexCard}),
        PaperQueue("a5an", {QPageSize(QPageSize::A5)}),
    };
    const QStringList kontoret = {"A4", LetterName, "Executive (7,25 x 10,5 tum)", "Anpassad (100 x 150 mm)",
                                  "Anpassad (101,6 x 152,4 mm)"};
    PrinterChoice toFile;  // a file on A4, as a printer starts
    toFile.Paper = QPageSize(QPageSize::A4);

    std::vector<std::pair<const char*, PapersShown>> seen;
    const auto look = [&seen](QDialog& d, const char* what) { seen.emplace_back(what, ReadPapers(d)); };
    WhenPrinterSetUpUp([&](QDialog& d) {
        ChoosePrinter(d, "brev");
        look(d, "the Letter printer");
        ChoosePrinter(d, "kontoret");
        look(d, "the A4 printer after the Letter one");
        PickPaper(d, LetterName);
        ChoosePrinter(d, "a5an");
        look(d, "a printer without the paper the player chose");
        ChoosePrinter(d, "kontoret");
        look(d, "a printer with the paper the player chose");
        ChoosePrinter(d, QString());
        look(d, "the file");
        ChoosePrinter(d, "kontoret");
        d.accept();
    });
    const std::optional<PrinterChoice> chosen = RunPrinterSetup(toFile, printSystem, nullptr);
    ASSERT_TRUE(chosen.has_value());
    const std::vector<std::pair<const char*, PapersShown>> expected = {
        {"the Letter printer", {{LetterName}, LetterName}},
        {"the A4 printer after the Letter one", {kontoret, "A4"}},
        {"a printer without the paper the player chose", {{"A5"}, "A5"}},
        {"a printer with the paper the player chose", {kontoret, LetterName}},
    };
    ASSERT_EQ(seen.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(seen[i].second.Offered, expected[i].second.Offered);
        EXPECT_EQ(seen[i].second.Shown, expected[i].second.Shown);
    }
    // A file takes any paper: the common ones, and the one shown stays.
    const PapersShown& file = seen.back().second;
    EXPECT_EQ(file.Shown, LetterName);
    EXPECT_TRUE(file.Offered.contains("A4") && file.Offered.contains("A3")) << file.Offered.join(", ").toStdString();
    for (const auto& [what, shown] : seen)
        for (const QString& name : shown.Offered)
            EXPECT_FALSE(name.contains(QRegularExpression("\\d\\.\\d|\\dmm| in\\)")))
                << what << ": " << name.toStdString() << " is not in the set-up's style";

    EXPECT_EQ(chosen->PrinterName, "kontoret");
    EXPECT_TRUE(chosen->Paper.isEquivalentTo(QPageSize(QPageSize::Letter)));
    EXPECT_TRUE(chosen->PaperChosen);

    // The player's paper is kept the next time too; a paper the printer was
    // merely taken with is not.
    for (bool picked : {true, false}) {
        SCOPED_TRACE(picked ? "the paper the player chose" : "the paper the printer was taken with");
        PrinterChoice had = *chosen;
        had.PrinterName = "a5an";
        had.Paper = QPageSize(QPageSize::A5);
        had.PaperChosen = false;
        if (picked) had = *chosen;
        PapersShown shown;
        WhenPrinterSetUpUp([&](QDialog& d) {
            ChoosePrinter(d, picked ? "a5an" : "kontoret");
            ChoosePrinter(d, "kontoret");
            shown = ReadPapers(d);
            d.accept();
        });
        const std::optional<PrinterChoice> again = RunPrinterSetup(had, printSystem, nullptr);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(shown.Shown, picked ? LetterName : "A4");
        EXPECT_EQ(again->PaperChosen, picked);
    }
}
