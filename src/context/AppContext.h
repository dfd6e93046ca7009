#pragma once
// The one application context: the model, the platform services, the
// actions that span windows and every window of the program. Windows reach
// the model and the services through it, and the other windows only through
// its actions.

#include <memory>
#include <string>

#include "context/Actions.h"
#include "platform/Services.h"

namespace vindra {

struct SystemModel;
class EngineHost;
class LongRun;
class HttpClientFactory;
class OperatorSettings;

// The program folder of the model (UTF-8, with its trailing separator).
std::string ProgramFolderOf(const SystemModel& m);

// The operator services' settings of the model's program folder.
std::shared_ptr<OperatorSettings> MakeOperatorSettings(const SystemModel& m);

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
    LongRun* Run = nullptr;      // the long algorithms' busy state, stop and draws; set with Host
    // What spans windows; does nothing until the application sets its own.
    WindowActions* Actions = &WindowActions::None();
    std::shared_ptr<WindowActions> ActionsOwner{};  // when the start-up made them
    // The operator services' settings, from vindra.ini in the program
    // folder, read when a request first needs them. Only the files that use
    // them include their header.
    std::shared_ptr<OperatorSettings> SettingsOwner = MakeOperatorSettings(Model);
    OperatorSettings& Settings = *SettingsOwner;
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
