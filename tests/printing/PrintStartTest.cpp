// Every window that prints, driven by its print buttons: a job that cannot
// start says so and changes nothing, the next one prints, and on a machine
// without a printer the first print opens the set-up, whose "Avbryt" prints
// and shows nothing.
#include "PrintingWindowsFixture.h"
#include "mainwindow/Info.h"
#include "printing/Fyllkupong.h"
#include "printing/Skriv.h"

namespace vindra::test {
namespace {

class PrintStart : public PrintingWindows {};

TEST_F(PrintStart, EveryPrintButtonChecksTheStartAndFindsAPrinterFirst) {
    TwoMatchSystem();
    Ctx.Fyllikup->EnableCouponPrinting();
    Ctx.Fyllikup->Activate();
    const struct {
        const char* Name;
        Button* Print;
    } buttons[] = {
        {"Systemutskrift: Skriv", Ctx.Skriva->Button3},
        {"Fylla i kuponger: Skriv", Ctx.Fyllikup->Skrivknapp},
        {"Fylla i kuponger: Skriv en testkupong", Ctx.Fyllikup->Button4},
        {"Hur programmet används: Skriv", Ctx.InfoPgm->Button4},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.Name);
        Dialogs.Clear();
        const int documents = Printer.Documents;
        const int setups = Printer.Setups;

        Printer.BeginFails = true;
        b.Print->Click();
        EXPECT_EQ(Dialogs.Messages, std::vector<QString>{"Utskriften kunde inte startas."});
        EXPECT_EQ(Printer.Documents, documents);
        EXPECT_FALSE(Printer.InDocument);

        // The printer is ready for the next job.
        Printer.BeginFails = false;
        b.Print->Click();
        EXPECT_EQ(Printer.Documents, documents + 1);
        EXPECT_FALSE(Printer.InDocument);
        EXPECT_EQ(Dialogs.Messages.size(), 1u);

        // No printer: the set-up comes first, and "Avbryt" ends the print.
        Printer.Destination = false;
        Printer.SetupAccepts = false;
        b.Print->Click();
        EXPECT_EQ(Printer.Setups, setups + 1);
        EXPECT_EQ(Printer.Documents, documents + 1);
        EXPECT_EQ(Dialogs.Messages.size(), 1u);
        // A file chosen there: the print goes to it, and the next print
        // asks no more.
        Printer.SetupAccepts = true;
        b.Print->Click();
        b.Print->Click();
        EXPECT_EQ(Printer.Setups, setups + 2);
        EXPECT_EQ(Printer.Documents, documents + 3);
        EXPECT_EQ(Dialogs.Messages.size(), 1u);
    }
}

}  // namespace
}  // namespace vindra::test
