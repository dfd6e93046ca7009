#pragma once
// Filling the operator's paper coupons: the settings file "instbkup.kup",
// the positions of every box on the sheet from the margins and stretches,
// the marks of one coupon and of the test coupon, and the stake boxes.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/SystemModel.h"
#include "printing/core/PrintFont.h"
#include "printing/core/PrintPage.h"

namespace vindra {

inline const char* const CouponSettingsFileName = "instbkup.kup";
// The margins have no limit of their own; these keep them on this side of
// absurd (tenths of a millimetre).
constexpr int CouponMarginMin = -100000, CouponMarginMax = 100000;
constexpr int StretchMin = 0, StretchMax = 200;
constexpr int NumberPlaceMin = 0, NumberPlaceMax = 200;
// The mark font's size after a damaged settings file.
constexpr int CouponFallbackPoints = 10;

struct CouponSettings {
    int Top = 350;            // topp, tenths of a millimetre
    int Left = 250;           // Venster, tenths of a millimetre
    int HeightStretch = 100;  // Justhojd, 100 = none
    int WidthStretch = 100;   // Justbredd
    PrintFont Font = DesignPrintFont();
    bool Portrait = true;   // written only; reading changes nothing
    bool Numbering = true;  // CBNumrera
    int NumberLeft = 85;    // LegeV, millimetres
    int NumberTop = 23;     // LegeT
    bool operator==(const CouponSettings&) const = default;
};

struct CouponSettingsReading {
    CouponSettings Settings;  // the lines applied before any fault
    bool Complete = false;
};

// Lines 0 to 13 applied in order, each value brought into its control's
// range; at a fault the reading stops and the font's size becomes 10.
CouponSettingsReading ReadCouponSettings(std::string_view fileBytes, const CouponSettings& start);
std::string CouponSettingsBytes(const CouponSettings& s);

// Every box of the sheet in device pixels, stretched, before rounding.
struct CouponLayout {
    Table<double, 1, 8> TeamX{};   // goal columns
    Table<double, 0, 10> RowY{};   // goal rows
    Table<double, 1, 10> GameX{};  // game-number boxes
    Table<double, 1, 7> DayX{};    // play-day boxes, also the stake boxes
    double TopY = 0;               // the line of the game-number and day boxes
    double NumberX = 0, NumberY = 0;
};
CouponLayout ComputeCouponLayout(const PageGeometry& page, const CouponSettings& s);

struct CouponMark {
    int X, Y;
    std::string Text;
    bool operator==(const CouponMark&) const = default;
};

// The stake boxes worth 1, 2, 3, 5, 10, 20 and 50 kronor.
constexpr std::array<int, 7> StakeBoxValues = {1, 2, 3, 5, 10, 20, 50};
using StakeBoxes = std::array<bool, 7>;
// From 50 down, each box at most once while the stake reaches it.
StakeBoxes StakeBoxesFor(int stake);
int StakeOf(const StakeBoxes& boxes);

// What one sheet carries besides the coupon.
struct SheetChoice {
    int GameNumber = 1;  // the ticked game-number radio, 0 for none
    int PlayDay = 0;     // 1..7, 0 for none
    StakeBoxes Stake{};
    bool Numbering = true;
};

// The marks of coupon k, in drawing order: "Kup k (count)", the game
// number, the goals of the live teams, the stake, the play day.
std::vector<CouponMark> CouponSheetMarks(const CouponLayout& layout, const SheetChoice& choice,
                                         const CouponRecord& coupon, int matchCount, int k, int couponCount);
// Every box but the play days: "Testkupong", all game numbers, all 8 x 11
// goal cells, all stake boxes.
std::vector<CouponMark> TestCouponMarks(const CouponLayout& layout, bool numbering);

}  // namespace vindra
