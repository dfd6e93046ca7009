#include "coordination/Coordinator.h"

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
#include "coordination/BuildCoupons.h"
#include "coordination/BuildSystem.h"
#include "coordination/DrawSelection.h"
#include "coordination/EngineResults.h"
#include "coordination/MainHost.h"
#include "coordination/PlatformLongRun.h"
#include "coordination/PublicDistributionFetch.h"
#include "coordination/ReductionFlows.h"
#include "coordination/RowDisplays.h"
#include "coordination/SystemFiles.h"
#include "coordination/SystemReset.h"
#include "mainwindow/AboutB.h"
#include "mainwindow/HelpWindows.h"
#include "mainwindow/Huvf.h"
#include "mainwindow/Info.h"
#include "operator/Admin.h"
#include "operator/Aktuelltprogram.h"
#include "operator/Delsyst.h"
#include "operator/InfoOperator.h"
#include "operator/Lemnarin.h"
#include "operator/Retta.h"
#include "operator/Senastemm.h"
#include "operator/Tabeller.h"
#include "platform/HttpClient.h"
#include "printing/Anteckna.h"
#include "printing/Fyllkupong.h"
#include "printing/Sekuponger.h"
#include "printing/Serader.h"
#include "printing/Skriv.h"
#include "reduction/InfoReduc.h"
#include "reduction/Poeng.h"
#include "reduction/Reduc.h"

namespace vindra {

Coordinator::Coordinator(AppContext& ctx) : ctx_(ctx) {}

// The main window lets go of the host when it is destroyed, before this.
Coordinator::~Coordinator() = default;

// ---------------------------------------------------------------- Flows

void Coordinator::BuildSystem() { vindra::BuildSystem(ctx_); }

void Coordinator::ResetSystem() { vindra::ResetSystem(ctx_); }

void Coordinator::SaveSystemFile() { vindra::SaveSystemFile(ctx_); }

void Coordinator::LoadSystemFile() {
    // The result check of the system before belongs to no loaded system.
    if (ctx_.Rett) ctx_.Rett->ClearBeforeSystemLoad();
    vindra::LoadSystemFile(ctx_);
    FillSystemRowsGrid(ctx_);
}

void Coordinator::FetchPublicDistribution() { vindra::FetchPublicDistribution(ctx_); }

void Coordinator::ChooseDraw(int n) { vindra::ChooseDraw(ctx_, n); }

void Coordinator::BuildCoupons() { vindra::BuildCoupons(ctx_); }

void Coordinator::RunReduction() { vindra::RunReduction(ctx_); }

void Coordinator::RemoveAllReduction() { vindra::RemoveAllReduction(ctx_); }

// ---------------------------------------------------------------- Other windows

Form* Coordinator::Window(WindowId window) const {
    AppContext& c = ctx_;
    switch (window) {
        case WindowId::Vindra: return c.Vindra;
        case WindowId::Poengf: return c.Poengf;
        case WindowId::Anteckningar: return c.Anteckningar;
        case WindowId::ADVillkor: return c.ADVillkor;
        case WindowId::AboutBox: return c.AboutBox;
        case WindowId::Spelprogram: return c.Spelprogram;
        case WindowId::Delsystem: return c.Delsystem;
        case WindowId::Fyllikup: return c.Fyllikup;
        case WindowId::Gruppvillkor: return c.Gruppvillkor;
        case WindowId::Nummer: return c.Nummer;
        case WindowId::Kupongruta: return c.Kupongruta;
        case WindowId::Skriva: return c.Skriva;
        case WindowId::Reducera: return c.Reducera;
        case WindowId::LagvillkorF: return c.LagvillkorF;
        case WindowId::InfoLagvillkorF: return c.InfoLagvillkorF;
        case WindowId::Matchresultat: return c.Matchresultat;
        case WindowId::Rett: return c.Rett;
        case WindowId::MatchvillkorF: return c.MatchvillkorF;
        case WindowId::InfoMatchvillkorF: return c.InfoMatchvillkorF;
        case WindowId::SenasteM: return c.SenasteM;
        case WindowId::Tabell: return c.Tabell;
        case WindowId::MalvillkorF: return c.MalvillkorF;
        case WindowId::InfoMalvillkorF: return c.InfoMalvillkorF;
        case WindowId::Serad: return c.Serad;
        case WindowId::InfomarkeramalF: return c.InfomarkeramalF;
        case WindowId::InfoPgm: return c.InfoPgm;
        case WindowId::InfoTipsteckenF: return c.InfoTipsteckenF;
        case WindowId::InfoAntalmalimatchenF: return c.InfoAntalmalimatchenF;
        case WindowId::InfoMalskillnadF: return c.InfoMalskillnadF;
        case WindowId::AntalABCDF: return c.AntalABCDF;
        case WindowId::InfoAntaltipsteckenF: return c.InfoAntaltipsteckenF;
        case WindowId::InfoTotaltantalmalF: return c.InfoTotaltantalmalF;
        case WindowId::InfoHemtaFolkeF: return c.InfoHemtaFolkeF;
        case WindowId::InfoKnapparF: return c.InfoKnapparF;
        case WindowId::InfoReduc: return c.InfoReduc;
        case WindowId::InfoUtdelning: return c.InfoUtdelning;
        case WindowId::Admin: return c.Admin;
        case WindowId::InfoEgnaR: return c.InfoEgnaR;
        case WindowId::InfoInl: return c.InfoInl;
        case WindowId::Lemnain: return c.Lemnain;
    }
    return nullptr;
}

void Coordinator::Show(WindowId window) {
    if (Form* w = Window(window)) w->Show();
}

void Coordinator::ShowModal(WindowId window) {
    if (Form* w = Window(window)) w->ShowModal();
}

std::optional<QPoint> Coordinator::WindowPosition(WindowId window) {
    if (const Form* w = Window(window)) return w->FramePosition();
    return std::nullopt;
}

// ---------------------------------------------------------------- The main window

void Coordinator::MainWindowCreated(TVindra& main) {
    host_ = std::make_unique<MainHost>(ctx_, main);
    ctx_.Host = host_.get();
    run_ = std::make_unique<PlatformLongRun>(ctx_.Services);
    ctx_.Run = run_.get();
}

void Coordinator::MainWindowDestroyed(TVindra&) {
    if (ctx_.Host == host_.get()) ctx_.Host = nullptr;
    host_.reset();
    if (ctx_.Run == run_.get()) ctx_.Run = nullptr;
    run_.reset();
}

void Coordinator::ShowConditionCount(ConditionGroup group, int count) {
    if (ctx_.Vindra) ctx_.Vindra->ShowConditionCount(group, count);
}

void Coordinator::ShowConditionsInUse(ConditionGroup group, bool inUse) {
    if (ctx_.Vindra) ctx_.Vindra->ShowConditionsInUse(group, inUse);
}

void Coordinator::TickPayoutSwitch(bool ticked) {
    if (ctx_.Vindra) ctx_.Vindra->TickPayoutSwitch(ticked);
}

void Coordinator::EnablePayoutSwitch(bool enabled) {
    if (ctx_.Vindra) ctx_.Vindra->EnablePayoutSwitch(enabled);
}

void Coordinator::ShowStake() {
    if (ctx_.Vindra) ctx_.Vindra->ShowStake();
}

void Coordinator::ShowGameNumber() {
    if (ctx_.Vindra) ctx_.Vindra->ShowGameNumber();
}

HttpClient* Coordinator::MainWindowHttpClient() {
    return ctx_.Vindra ? ctx_.Vindra->HttpsClient() : nullptr;
}

// ---------------------------------------------------------------- What the engine returns

void Coordinator::DiscardRows() { vindra::DiscardRows(ctx_); }

void Coordinator::ShowRowCountTexts(const RowCountTexts& texts) { vindra::ShowRowCountTexts(ctx_, texts); }

void Coordinator::ShowRowsDiscarded(const RowsDiscarded& discarded) {
    vindra::ShowRowsDiscarded(ctx_, discarded);
}

void Coordinator::ShowMatchCountSwitch(const MatchCountSwitch& shown) {
    vindra::ShowMatchCountSwitch(ctx_, shown);
}

void Coordinator::ShowRankChange(const RankChange& change) { vindra::ShowRankChange(ctx_, change); }

}  // namespace vindra
