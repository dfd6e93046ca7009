#pragma once
// The one application context: the model, the platform services and every
// window of the program. Windows reach each other and the model through it.

#include <memory>
#include <string>

#include "operator/core/OperatorSettings.h"
#include "platform/Services.h"

namespace vindra {

struct SystemModel;
class EngineHost;
class HttpClientFactory;

// The program folder of the model (UTF-8, with its trailing separator).
std::string ProgramFolderOf(const SystemModel& m);

class TVindra;
class TPoengf;
class TAnteckningar;
class TADVillkor;
class TAboutBox;
class TSpelprogram;
class TDelsystem;
class TFyllikup;
class TGruppvillkor;
class TNummer;
class TKupongruta;
class TSkriva;
class TReducera;
class TLagvillkorF;
class TInfoLagvillkorF;
class TMatchresultat;
class TRett;
class TMatchvillkorF;
class TInfoMatchvillkorF;
class TSenasteM;
class TTabell;
class TMalvillkorF;
class TInfoMalvillkorF;
class TSerad;
class TInfomarkeramalF;
class TInfoPgm;
class TInfoTipsteckenF;
class TInfoAntalmalimatchenF;
class TInfoMalskillnadF;
class TAntalABCDF;
class TInfoAntaltipsteckenF;
class TInfoTotaltantalmalF;
class TInfoHemtaFolkeF;
class TInfoKnapparF;
class TInfoReduc;
class TInfoUtdelning;
class TAdmin;
class TInfoEgnaR;
class TInfoInl;
class TLemnain;

struct AppContext {
    SystemModel& Model;
    PlatformServices Services;
    Dialogs& Dlg = Services.Dlg;  // the two services every window uses
    Printer& Prn = Services.Prn;
    EngineHost* Host = nullptr;  // set once the main window exists
    // The operator services' settings, from vindra.ini in the program
    // folder, read when a request first needs them.
    OperatorSettings Settings{[this] { return ProgramFolderOf(Model); }};
    // Makes each window's HTTPS client. CreateAllWindows gives the real one
    // (its extra trusted roots from Settings) unless one was given before.
    std::shared_ptr<HttpClientFactory> Http{};

    // The windows, in the order they are created at start.
    TVindra* Vindra = nullptr;
    TPoengf* Poengf = nullptr;
    TAnteckningar* Anteckningar = nullptr;
    TADVillkor* ADVillkor = nullptr;
    TAboutBox* AboutBox = nullptr;
    TSpelprogram* Spelprogram = nullptr;
    TDelsystem* Delsystem = nullptr;
    TFyllikup* Fyllikup = nullptr;
    TGruppvillkor* Gruppvillkor = nullptr;
    TNummer* Nummer = nullptr;
    TKupongruta* Kupongruta = nullptr;
    TSkriva* Skriva = nullptr;
    TReducera* Reducera = nullptr;
    TLagvillkorF* LagvillkorF = nullptr;
    TInfoLagvillkorF* InfoLagvillkorF = nullptr;
    TMatchresultat* Matchresultat = nullptr;
    TRett* Rett = nullptr;
    TMatchvillkorF* MatchvillkorF = nullptr;
    TInfoMatchvillkorF* InfoMatchvillkorF = nullptr;
    TSenasteM* SenasteM = nullptr;
    TTabell* Tabell = nullptr;
    TMalvillkorF* MalvillkorF = nullptr;
    TInfoMalvillkorF* InfoMalvillkorF = nullptr;
    TSerad* Serad = nullptr;
    TInfomarkeramalF* InfomarkeramalF = nullptr;
    TInfoPgm* InfoPgm = nullptr;
    TInfoTipsteckenF* InfoTipsteckenF = nullptr;
    TInfoAntalmalimatchenF* InfoAntalmalimatchenF = nullptr;
    TInfoMalskillnadF* InfoMalskillnadF = nullptr;
    TAntalABCDF* AntalABCDF = nullptr;
    TInfoAntaltipsteckenF* InfoAntaltipsteckenF = nullptr;
    TInfoTotaltantalmalF* InfoTotaltantalmalF = nullptr;
    TInfoHemtaFolkeF* InfoHemtaFolkeF = nullptr;
    TInfoKnapparF* InfoKnapparF = nullptr;
    TInfoReduc* InfoReduc = nullptr;
    TInfoUtdelning* InfoUtdelning = nullptr;
    TAdmin* Admin = nullptr;
    TInfoEgnaR* InfoEgnaR = nullptr;
    TInfoInl* InfoInl = nullptr;
    TLemnain* Lemnain = nullptr;
};

}  // namespace vindra
