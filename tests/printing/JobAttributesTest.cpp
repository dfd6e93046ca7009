// What a job asks of its queue, read from the job itself at a print system
// of the test's own: on a queue that prints on both sides, the way the
// player chose in the set-up to turn the sheets; and for a printer instance,
// the options the player saved for it, under the player's own choices.
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include "QueueWindowsFixture.h"

namespace vindra::test {
namespace {

// A printer that prints on both sides and takes PDF as it is.
constexpr const char* TwoSidedPrinter = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "DUBBEL.PPD"
*Manufacturer: "Prov"
*Product: "(Prov)"
*ModelName: "Prov dubbelsidig"
*ShortNickName: "Prov dubbelsidig"
*NickName: "Prov dubbelsidig"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*OpenUI *Duplex/2-Sided Printing: PickOne
*OrderDependency: 10 AnySetup *Duplex
*DefaultDuplex: None
*Duplex None/Off: "<</Duplex false>>setpagedevice"
*Duplex DuplexNoTumble/Long Edge: "<</Duplex true/Tumble false>>setpagedevice"
*Duplex DuplexTumble/Short Edge: "<</Duplex true/Tumble true>>setpagedevice"
*CloseUI: *Duplex
)PPD";

class JobAttributes : public QueueWindows {};

// A job of a few bytes on A4, for the printer it is given.
QueueJob SmallJob() {
    QueueJob job;
    job.Title = "Systemutskrift";
    job.Pdf = "%PDF-1.4\n%%EOF\n";
    job.Paper = QPageSize(QPageSize::A4);
    return job;
}

TEST_F(JobAttributes, ATwoSidedJobTurnsTheSheetsTheWayChosenInTheSetUp) {
    QTemporaryDir folder;
    QFile ppd(folder.filePath("dubbel.ppd"));
    ASSERT_TRUE(ppd.open(QIODevice::WriteOnly));
    ppd.write(TwoSidedPrinter);
    ppd.close();
    ASSERT_TRUE(System.Tool("lpadmin", {"-p", PrivatePrintSystem::Queue, "-P", ppd.fileName()}));
    const struct {
        PrintSides Sides;
        const char* Asked;
    } cases[] = {
        {PrintSides::LongEdge, "two-sided-long-edge"},
        {PrintSides::ShortEdge, "two-sided-short-edge"},
        {PrintSides::OneSided, "one-sided"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Asked);
        SetUpPrinter([&c](QDialog& d) {
            auto* duplex = d.findChild<QComboBox*>("duplex");
            ASSERT_NE(duplex, nullptr);
            ASSERT_TRUE(duplex->isVisible()) << "the queue prints on both sides";
            duplex->setCurrentIndex(duplex->findData(int(c.Sides)));
        });
        Dialogs.Clear();
        Print();
        EXPECT_TRUE(Dialogs.Messages.empty());
        EXPECT_EQ(System.NewestJobAttribute("sides"), QString(c.Asked));
    }
}

// The instance's options come from the client settings, as the print
// system's own clients read them; the player's paper, orientation, copies
// and sides come after them and win.
TEST_F(JobAttributes, AnInstanceJobTakesTheOptionsSavedForIt) {
    PrivateClientSettings client;
    ASSERT_TRUE(client.Valid());
    client.SetPlayerOptions(
        "Dest vindra-prov number-up=4\n"
        "Dest vindra-prov/utkast number-up=2 sides=two-sided-short-edge\n");
    QueueJob job = SmallJob();
    const struct {
        const char* Printer;
        bool Saved;  // the instance's line applies; the queue's own never does
    } cases[] = {{"vindra-prov/utkast", true}, {"vindra-prov/UTKAST", true}, {"vindra-prov/annan", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Printer);
        job.PrinterName = c.Printer;
        EXPECT_EQ(SubmitJob(job), QueueAnswer::Accepting);
        const QString numberUp = System.NewestJobAttribute("number-up");
        EXPECT_EQ(numberUp == "2", c.Saved) << numberUp.toStdString();
        EXPECT_NE(numberUp, "4");
        EXPECT_EQ(System.NewestJobAttribute("sides"), "one-sided");
    }
}

// The copies the player sees in the set-up are the ones that print, one
// copy too: neither the queue's default nor an instance's saved count adds
// sheets.
TEST_F(JobAttributes, EveryJobPrintsThePlayersCopies) {
    ASSERT_TRUE(System.Tool("lpadmin", {"-p", PrivatePrintSystem::Queue, "-o", "copies-default=2"}));
    PrivateClientSettings client;
    ASSERT_TRUE(client.Valid());
    client.SetPlayerOptions("Dest vindra-prov/utkast copies=3\n");
    QueueJob job = SmallJob();
    const struct {
        const char* Printer;
        int Copies;
    } cases[] = {{"vindra-prov", 1}, {"vindra-prov/utkast", 1}, {"vindra-prov/utkast", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Printer << ", " << c.Copies);
        job.PrinterName = c.Printer;
        job.Copies = c.Copies;
        EXPECT_EQ(SubmitJob(job), QueueAnswer::Accepting);
        EXPECT_EQ(System.NewestJobAttribute("copies"), QString::number(c.Copies));
    }
}

}  // namespace
}  // namespace vindra::test
