#pragma once
// The system-printout window "Systemutskrift": what to print of the system
// (header, goal grids, conditions, coupons, notes), the coupon range, the
// margins and the printout's font, kept between runs in "inst.pap".

#include "context/AppContext.h"
#include "platform/Controls.h"
#include "printing/core/PrintSettingsFile.h"
#include "printing/core/SystemPrintout.h"

class QButtonGroup;

namespace vindra {

class TSkriva : public Form {
public:
    explicit TSkriva(AppContext& ctx);

    // The option "Folkets tips, kryssfördelningen": enabled with its tick
    // kept, or unticked and disabled.
    void EnablePublicDistribution();
    void DisablePublicDistribution();

    // The coupon range back to 1 - 1.
    void ResetPrintRange();
    // A public distribution was fetched or loaded: the grid may be chosen.
    void EnableDistributionChoice();
    // The distribution was cleared: the grid is unticked and cannot be chosen.
    void ClearDistributionChoice();

    // Reads "inst.pap" from the program folder (at creation).
    void FormCreate();
    // The count labels, each time the window becomes active.
    void FormActivate();

    const PrintFont& PrintoutFont() const { return printoutFont_; }
    const QString& OrientationWord() const { return orientationWord_; }

    Label* Label1 = nullptr;
    Label* Labelkuponger = nullptr;
    Label* Labelrader = nullptr;
    CheckBox *CBRamen = nullptr, *CBFolket = nullptr, *CBOvrigt = nullptr, *CBAnteckningar = nullptr,
             *CBKupong = nullptr, *CBKuponger = nullptr;
    CheckBox *CBMarkeringar = nullptr, *CBMatchvillkor = nullptr, *CBLagvillkor = nullptr, *CBMalvillkor = nullptr,
             *CBABCDVillkor = nullptr, *CBMatchresultat = nullptr, *CBUtd = nullptr, *CBNr = nullptr;
    RadioButton *RBAlla = nullptr, *RBdel = nullptr;
    SpinEdit* SEfran = nullptr;   // first coupon of the range
    SpinEdit* SEtill = nullptr;   // last coupon of the range
    SpinEdit* SETmarg = nullptr;  // top and bottom margin, mm
    SpinEdit* SEVmarg = nullptr;  // left and right margin, mm
    Button* Button5 = nullptr;    // "Spara"
    Button* Button4 = nullptr;    // "Skrivarval"
    Button* Button2 = nullptr;    // "Teckensnitt"
    Button* Button6 = nullptr;    // "Anteckningar"
    Button* Button3 = nullptr;    // "Skriv"
    Button* Button1 = nullptr;    // "Tillbaka"

private:
    void Button3Click();
    void Button5Click();
    void Button4Click();
    void Button2Click();
    void Button6Click();
    void Button1Click();

    PrintSettings Settings() const;
    void ApplySettings(const PrintSettings& s);
    // Ticks at most one of the two range radios (none for neither).
    void SetRangeChoice(bool all, bool part);
    PrintoutChoice Choice() const;
    PrintoutTexts Texts() const;

    AppContext& ctx_;
    QButtonGroup* rangeGroup_ = nullptr;
    PrintFont printoutFont_ = DesignPrintFont();  // FontDialog1
    QString orientationWord_;
};

}  // namespace vindra
