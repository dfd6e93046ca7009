#include "app/Startup.h"

#include <memory>
#include <type_traits>
#include <vector>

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
#include "coordination/Coordinator.h"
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
#include "model/OperatorSettings.h"
#include "platform/Application.h"
#include "platform/HttpClient.h"
#include "platform/QtServices.h"
#include "printing/Anteckna.h"
#include "printing/Fyllkupong.h"
#include "printing/Sekuponger.h"
#include "printing/Serader.h"
#include "printing/Skriv.h"
#include "reduction/InfoReduc.h"
#include "reduction/Poeng.h"
#include "reduction/Reduc.h"

namespace vindra {

namespace {
// The title of the program's message boxes.
const QString ProgramTitle = QStringLiteral("Kavett Vindra");

// Every window's place in the context, in the order of creation.
template <typename F>
void ForEachWindowSlot(AppContext& c, F&& f) {
    f(c.Vindra);
    f(c.Poengf);
    f(c.Anteckningar);
    f(c.ADVillkor);
    f(c.AboutBox);
    f(c.Spelprogram);
    f(c.Delsystem);
    f(c.Fyllikup);
    f(c.Gruppvillkor);
    f(c.Nummer);
    f(c.Kupongruta);
    f(c.Skriva);
    f(c.Reducera);
    f(c.LagvillkorF);
    f(c.InfoLagvillkorF);
    f(c.Matchresultat);
    f(c.Rett);
    f(c.MatchvillkorF);
    f(c.InfoMatchvillkorF);
    f(c.SenasteM);
    f(c.Tabell);
    f(c.MalvillkorF);
    f(c.InfoMalvillkorF);
    f(c.Serad);
    f(c.InfomarkeramalF);
    f(c.InfoPgm);
    f(c.InfoTipsteckenF);
    f(c.InfoAntalmalimatchenF);
    f(c.InfoMalskillnadF);
    f(c.AntalABCDF);
    f(c.InfoAntaltipsteckenF);
    f(c.InfoTotaltantalmalF);
    f(c.InfoHemtaFolkeF);
    f(c.InfoKnapparF);
    f(c.InfoReduc);
    f(c.InfoUtdelning);
    f(c.Admin);
    f(c.InfoEgnaR);
    f(c.InfoInl);
    f(c.Lemnain);
}

// The main window owns the task-bar button: every other window is owned by
// it, so it has no button of its own and stays in front of the main window.
void OwnByMainWindow(Form& window, Form& main) { window.SetOwner(&main); }
}  // namespace

void CreateAllWindows(AppContext& ctx, const std::function<void(Form&)>& created) {
    // The flows that span windows run over these windows, unless the
    // context was given actions of its own.
    if (ctx.Actions == &WindowActions::None()) {
        ctx.ActionsOwner = std::make_shared<Coordinator>(ctx);
        ctx.Actions = ctx.ActionsOwner.get();
    }
    // The windows take their HTTPS clients while they are made.
    if (!ctx.Http)
        ctx.Http = std::make_shared<CurlHttpClientFactory>(
            [&ctx] { return ctx.Settings.TrustedCertificatesFile(); });
    ForEachWindowSlot(ctx, [&](auto*& slot) {
        using Window = std::remove_reference_t<decltype(*slot)>;
        slot = new Window(ctx);
        // The main window comes first; the others centre on it.
        if constexpr (std::is_same_v<Window, TVindra>)
            Form::MainForm() = slot;
        else
            OwnByMainWindow(*slot, *ctx.Vindra);
        if (created) created(*slot);
    });
}

void DestroyAllWindows(AppContext& ctx) {
    std::vector<Form*> windows;
    ForEachWindowSlot(ctx, [&](auto*& slot) {
        windows.push_back(slot);
        slot = nullptr;
    });
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (Form::MainForm() == *it) Form::MainForm() = nullptr;
        delete *it;
    }
    ctx.Host = nullptr;  // the main window was the host
    ctx.Run = nullptr;
    if (ctx.ActionsOwner) {
        ctx.Actions = &WindowActions::None();
        ctx.ActionsOwner.reset();
    }
}

int ProgramMain(int argc, char** argv) {
    VindraApplication app(argc, argv);
    std::unique_ptr<SystemModel> model = CreateModel();
    QtDialogs dialogs(ProgramTitle);
    QtPrinter printer;
    QtClock clock;
    MtRandom random;
    QtLongWork work;
    QtBrowser browser;
    SetErrorDialogs(&dialogs);
    AppContext ctx{*model, {dialogs, printer, clock, random, work, browser}};
    CreateAllWindows(ctx);
    // Closing the main window ends the program, whatever else is open.
    QObject::connect(ctx.Vindra, &Form::Closed, &app, &QApplication::quit);
    ctx.Vindra->Show();
    const int result = app.exec();
    DestroyAllWindows(ctx);
    SetErrorDialogs(nullptr);
    return result;
}

}  // namespace vindra
