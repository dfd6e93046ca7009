// Start-up: the forty windows are made once, in their fixed order, the main
// window first, each reachable through the context.
#include <gtest/gtest.h>

#include <vector>

#include "app/Startup.h"
#include "conditions/Gvillkor.h"
#include "conditions/InfoLagvillkor.h"
#include "conditions/InfoMalvillkor.h"
#include "conditions/InfoMatchvillkor.h"
#include "conditions/Lagvillkor.h"
#include "conditions/Malvillkor.h"
#include "conditions/Matchres.h"
#include "conditions/Matchvlk.h"
#include "conditions/Numerologi.h"
#include "conditions/VillkorAD.h"
#include "mainwindow/AboutB.h"
#include "mainwindow/HelpWindows.h"
#include "mainwindow/Huvf.h"
#include "mainwindow/Info.h"
#include "model/SystemModel.h"
#include "operator/Admin.h"
#include "operator/Aktuelltprogram.h"
#include "operator/Delsyst.h"
#include "operator/InfoOperator.h"
#include "operator/Lemnarin.h"
#include "operator/Retta.h"
#include "operator/Senastemm.h"
#include "operator/Tabeller.h"
#include "printing/Anteckna.h"
#include "printing/Fyllkupong.h"
#include "printing/Sekuponger.h"
#include "printing/Serader.h"
#include "printing/Skriv.h"
#include "reduction/InfoReduc.h"
#include "reduction/Poeng.h"
#include "reduction/Reduc.h"
#include "support/TestDoubles.h"

using namespace vindra;

namespace {

struct StartupWindow {
    const char* Caption;
    Form* (*InContext)(AppContext&);
};

#define WINDOW(caption, member) {caption, [](AppContext& c) -> Form* { return c.member; }}
const StartupWindow StartupOrder[] = {
    WINDOW("Kavett Vindra 9.3", Vindra),
    WINDOW("Utdelningsintervall", Poengf),
    WINDOW("Anteckningar", Anteckningar),
    WINDOW("Villkor på ABCD", ADVillkor),
    WINDOW("Kavett", AboutBox),
    WINDOW("Spelprogram", Spelprogram),
    WINDOW("Delsystem", Delsystem),
    WINDOW("Fylla i kuponger", Fyllikup),
    WINDOW("Markeringar", Gruppvillkor),
    WINDOW("Villkor på målsiffror", Nummer),
    WINDOW("Se kuponger", Kupongruta),
    WINDOW("Systemutskrift", Skriva),
    WINDOW("Reducering, kryssfördelning", Reducera),
    WINDOW("Lagvillkor", LagvillkorF),
    WINDOW("Lagvillkor", InfoLagvillkorF),
    WINDOW("Matchresultat", Matchresultat),
    WINDOW("Rätta", Rett),
    WINDOW("Matchvillkor", MatchvillkorF),
    WINDOW("Matchvillkor", InfoMatchvillkorF),
    WINDOW("Senaste matcher och möten.", SenasteM),
    WINDOW("Tabell", Tabell),
    WINDOW("Målvillkor", MalvillkorF),
    WINDOW("Målvillkor", InfoMalvillkorF),
    WINDOW("Raderna", Serad),
    WINDOW("Markera mål", InfomarkeramalF),
    WINDOW("Hur programmet används", InfoPgm),
    WINDOW("Tipstecken", InfoTipsteckenF),
    WINDOW("Antal mål i matchen", InfoAntalmalimatchenF),
    WINDOW("Målskillnad", InfoMalskillnadF),
    WINDOW("Antal A, B, C och D", AntalABCDF),
    WINDOW("Antal tipstecken", InfoAntaltipsteckenF),
    WINDOW("Totalt antal mål", InfoTotaltantalmalF),
    WINDOW("Folkets tips, kryssfördelningen", InfoHemtaFolkeF),
    WINDOW("Knappar mm", InfoKnapparF),
    WINDOW("Reducering", InfoReduc),
    WINDOW("Beräknat odds", InfoUtdelning),
    WINDOW("Ställa in admin.rättigheter", Admin),
    WINDOW("Om filen Egna rader", InfoEgnaR),
    WINDOW("Om inlämningen till Spelbolaget", InfoInl),
    WINDOW("Lämna in systemet till Spelbolaget", Lemnain),
};
#undef WINDOW

}  // namespace

TEST(Startup, CreatesTheFortyWindowsInOrderMainWindowFirst) {
    auto model = CreateModel();
    test::ScriptedDialogs dialogs;
    test::RecordingPrinter printer;
    AppContext ctx{*model, dialogs, printer};
    struct Made {
        Form* Window;
        QString Caption;
        Form* MainForm;
        bool ProgramFolderSet;
    };
    std::vector<Made> made;
    CreateAllWindows(ctx, [&](Form& f) {
        made.push_back({&f, f.Caption(), Form::MainForm(), !ctx.Model.ProgramFolder.empty()});
    });

    ASSERT_EQ(made.size(), std::size(StartupOrder));
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(made[i].Caption, QString::fromUtf8(StartupOrder[i].Caption));
        EXPECT_EQ(made[i].Window, StartupOrder[i].InContext(ctx));
        // The main window exists, and has set the program folder, before
        // any other window is made.
        EXPECT_EQ(made[i].MainForm, ctx.Vindra);
        EXPECT_TRUE(made[i].ProgramFolderSet);
        EXPECT_FALSE(made[i].Window->isVisible());
    }
    EXPECT_NE(ctx.Host, nullptr);

    DestroyAllWindows(ctx);
    EXPECT_EQ(ctx.Vindra, nullptr);
    EXPECT_EQ(ctx.Lemnain, nullptr);
    EXPECT_EQ(Form::MainForm(), nullptr);
}
