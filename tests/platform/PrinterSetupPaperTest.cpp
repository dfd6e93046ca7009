// The paper in the printer set-up, read from the real dialog over what a
// print system said: a printer offers its own papers only, a newly chosen
// printer shows its own default paper unless the player chose one it has,
// and the papers' names are in one style, each of its own.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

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

// Every paper is named in the set-up's one style: the toolkit's Swedish
// names of known sizes, each of its own, and any other size in millimetres.
TEST(PrinterSetUpPaper, EveryKnownSizeHasASwedishNameOfItsOwn) {
    const std::pair<QPageSize, QString> named[] = {
        {QPageSize(QPageSize::A4), "A4"},
        {QPageSize(QPageSize::Letter), LetterName},
        {QPageSize(QPageSize::ExecutiveStandard), "Executive (7,25 x 10,5 tum)"},
        {QPageSize(QPageSize::Executive), "7,5 x 10 tum"},
        {QPageSize(QPageSize::Statement), "Statement (5,5 x 8,5 tum)"},
        {QPageSize(QPageSize::TabloidExtra), "Tabloid Extra (12 x 18 tum)"},
        {QPageSize(QPageSize::EnvelopeC5), "Kuvert C5"},
        {QPageSize(QSizeF(100, 150), QPageSize::Millimeter), "Anpassad (100 x 150 mm)"},
        {QPageSize(QSizeF(4, 6), QPageSize::Inch), "Anpassad (101,6 x 152,4 mm)"},
    };
    for (const auto& [paper, name] : named) EXPECT_EQ(PaperName(paper), name);

    QMap<QString, QString> sizeOf;  // name -> the key of the size that has it
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        if (id == QPageSize::Custom) continue;
        const QPageSize paper{QPageSize::PageSizeId(id)};
        const QString name = PaperName(paper);
        EXPECT_FALSE(sizeOf.contains(name))
            << name.toStdString() << ": " << paper.key().toStdString() << " and " << sizeOf.value(name).toStdString();
        sizeOf.insert(name, paper.key());
        EXPECT_FALSE(name.contains(QRegularExpression("\\d\\.\\d|\\bin\\b|Envelope|Custom")))
            << name.toStdString() << " is not in the set-up's style";
    }
    EXPECT_EQ(sizeOf.keys().filter("Executive").size(), 1)
        << sizeOf.keys().filter("Executive").join(", ").toStdString();
}

// Two papers in one list never show the same name: sizes that the tenths
// of a millimetre do not tell apart are named in hundredths, and the file,
// which offers the common papers and the one shown, offers one Executive.
TEST(PrinterSetUpPaper, TwoPapersInOneListNeverShowTheSameName) {
    PrintSystemView printSystem;
    printSystem.Answered = true;
    printSystem.Queues = {PaperQueue(
        "foto", {QPageSize(QPageSize::A4), QPageSize(QPageSize::ExecutiveStandard), QPageSize(QPageSize::Executive),
                 QPageSize(QPageSize::TabloidExtra), QPageSize(QSizeF(100.01, 150), QPageSize::Millimeter),
                 QPageSize(QSizeF(100.04, 150), QPageSize::Millimeter), QPageSize(QSizeF(4, 6), QPageSize::Inch)})};
    PrinterChoice had;
    had.PrinterName = "foto";
    had.Paper = QPageSize(QPageSize::A4);
    PapersShown photo, file;
    WhenPrinterSetUpUp([&](QDialog& d) {
        photo = ReadPapers(d);
        PickPaper(d, "Executive (7,25 x 10,5 tum)");
        ChoosePrinter(d, QString());
        file = ReadPapers(d);
        d.accept();
    });
    ASSERT_TRUE(RunPrinterSetup(had, printSystem, nullptr).has_value());
    EXPECT_EQ(photo.Offered,
              (QStringList{"A4", "Executive (7,25 x 10,5 tum)", "7,5 x 10 tum", "Tabloid Extra (12 x 18 tum)",
                           "Anpassad (100,01 x 150 mm)", "Anpassad (100,04 x 150 mm)", "Anpassad (101,6 x 152,4 mm)"}));
    EXPECT_EQ(file.Shown, "Executive (7,25 x 10,5 tum)");
    EXPECT_EQ(file.Offered.filter("Executive").size(), 1) << file.Offered.join(", ").toStdString();
    EXPECT_EQ(QSet<QString>(file.Offered.begin(), file.Offered.end()).size(), file.Offered.size())
        << file.Offered.join(", ").toStdString();
}
