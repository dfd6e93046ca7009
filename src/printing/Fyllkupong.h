#pragma once
// The coupon-filling window "Fylla i kuponger": prints the built coupons as
// marks on the pool operator's paper coupons, one sheet a coupon, with the
// game number, the stake and the play day, tuned by margins and stretches
// kept in "instbkup.kup".

#include "context/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"
#include "printing/core/CouponFilling.h"

class QButtonGroup;

namespace vindra {

class TFyllikup : public Form {
    Q_OBJECT
public:
    explicit TFyllikup(AppContext& ctx);

    // As while no coupons are built: ready to build, nothing to show or
    // print, the print range back to 1.
    void ResetCouponState();
    // The print range back to 1 - 1 (the whole-system reset).
    void ResetPrintRange();
    // Coupons were built: they may be printed.
    void EnableCouponPrinting();
    // The coupons were discarded by a reduction.
    void DisableCouponPrinting();
    // The coupon builder's count text ("57 kuponger").
    void ShowCouponCountText(const QString& text);

    // Reads "instbkup.kup" from the program folder and ticks the stake boxes
    // (at creation).
    void FormCreate();
    // Brings the ranges, game number, counts and stake boxes up to date.
    void FormActivate();
    // Stake := the sum of the ticked stake boxes, shown on the main window.
    void SumStakeBoxes();

    const PrintFont& MarkFont() const { return markFont_; }

    Button* Kompknapp = nullptr;       // "Minska antalet kuponger", not shown
    Button* Sekupknapp = nullptr;      // "Se kup.", not shown
    Button* Skrivknapp = nullptr;      // "Skriv"
    SpinEdit* Skrivfromkup = nullptr;  // first coupon to print
    SpinEdit* Skrivtomkup = nullptr;   // last coupon to print
    Label* Labelrader = nullptr;
    Label* Labelkuponger = nullptr;
    Table<RadioButton*, 1, 10> vindranr{};  // vindranr1..vindranr10
    Table<RadioButton*, 1, 7> Speldag{};    // mandag..sondag
    RadioButton* ingendag = nullptr;
    Table<CheckBox*, 1, 7> Insats{};  // Insats1, 2, 3, 5, 10, 20, 50
    SpinEdit *Venster = nullptr, *topp = nullptr, *Justhojd = nullptr, *Justbredd = nullptr;
    CheckBox* CBNumrera = nullptr;
    SpinEdit *LegeV = nullptr, *LegeT = nullptr;
    Button* Button4 = nullptr;  // "Skriv en testkupong"
    Button* Button2 = nullptr;  // "Skrivare"
    Button* Button3 = nullptr;  // "Teckensnitt"
    Button* Button5 = nullptr;  // "Spara inställningarna"
    Button* Button1 = nullptr;  // "Tillbaka"

private:
    void SkrivknappClick();
    void Button4Click();
    void Button5Click();
    void Button3Click();
    void Button2Click();
    void GameNumberClick(int n);

    CouponSettings Settings() const;
    void ApplySettings(const CouponSettings& s);
    void TickStakeBoxes(int stake);
    // The geometry of the printer's page with the mark font set on it.
    CouponLayout DeviceGeometry();
    void Draw(const std::vector<CouponMark>& marks);

    AppContext& ctx_;
    PrintFont markFont_ = DesignPrintFont();  // FontDialog1
};

}  // namespace vindra
