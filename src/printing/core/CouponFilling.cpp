/*
 * Turns coupon settings into device-pixel box positions, and those positions into marks. The
 * settings move between a line file and CouponSettings in one field order. ComputeCouponLayout
 * scales their millimetre offsets by the page's pixels per millimetre and then stretches them. The
 * mark builders read that layout and round each position half to even. StakeBoxesFor and StakeOf
 * convert between a stake and its boxes.
 */
#include "printing/core/CouponFilling.h"

#include <algorithm>

#include "printing/core/Rounding.h"
#include "printing/core/SettingsLines.h"

namespace vindra {

namespace {

// Millimetres on the operator's coupon, from the margins.
constexpr double TeamColumnMm[9] = {0, 0, 7.8, 19.5, 27.3, 39.0, 46.8, 58.5, 66.3};
double GoalRowMm(int g) { return 13.5 + 4.5 * g; }
double GameBoxMm(int n) { return 16 + 7.77 * n; }
double DayBoxMm(int d) { return 74 + 7.77 * d; }

CouponMark Mark(double x, double y, std::string text) { return {RoundHalfEven(x), RoundHalfEven(y), std::move(text)}; }

}  // namespace

CouponSettingsReading ReadCouponSettings(std::string_view fileBytes, const CouponSettings& start) {
    CouponSettingsReading r;
    r.Settings = start;
    CouponSettings& s = r.Settings;
    SettingsLineReader in(fileBytes);
    auto number = [&in](int& target, int lo, int hi) {
        const auto v = in.Number();
        // Out-of-range numbers are clamped, not rejected: a Top of 200000 becomes 100000.
        if (v) target = std::clamp(*v, lo, hi);
        return v.has_value();
    };
    auto text = [&in](std::string& target) {
        const auto v = in.Text();
        if (v) target = *v;
        return v.has_value();
    };
    auto size = [&in](int& target) {
        const auto v = in.Number();
        if (v) target = *v;
        return v.has_value();
    };
    // The orientation line is read but changes nothing.
    auto skip = [&in] { return in.Text().has_value(); };
    auto numbering = [&in, &s] {
        const auto v = in.Flag("ja");
        if (v) s.Numbering = *v;
        return v.has_value();
    };
    // Each reader returns false at a faulty line, so the && chain stops there and every later
    // field keeps start's value.
    r.Complete = number(s.Top, CouponMarginMin, CouponMarginMax) && number(s.Left, CouponMarginMin, CouponMarginMax) &&
                 number(s.HeightStretch, StretchMin, StretchMax) && number(s.WidthStretch, StretchMin, StretchMax) &&
                 text(s.Font.Name) && size(s.Font.Size) && skip() && ReadFontStyles(in, s.Font) && numbering() &&
                 number(s.NumberLeft, NumberPlaceMin, NumberPlaceMax) &&
                 number(s.NumberTop, NumberPlaceMin, NumberPlaceMax);
    // This runs even when the fault came after the size line, so a size already read is replaced.
    if (!r.Complete) s.Font.Size = CouponFallbackPoints;
    return r;
}

std::string CouponSettingsBytes(const CouponSettings& s) {
    SettingsLineWriter out;
    out.Number(s.Top);
    out.Number(s.Left);
    out.Number(s.HeightStretch);
    out.Number(s.WidthStretch);
    out.Text(s.Font.Name);
    out.Number(s.Font.Size);
    // Written so the line count matches the reader, which reads this line and discards it.
    out.Flag(s.Portrait, "Portrait", "Landscape");
    WriteFontStyles(out, s.Font);
    out.Flag(s.Numbering, "ja", "nej");
    out.Number(s.NumberLeft);
    out.Number(s.NumberTop);
    return out.Bytes();
}

CouponLayout ComputeCouponLayout(const PageGeometry& page, const CouponSettings& s) {
    // Pixels per millimetre. A zero size gives 0, which puts every box at the origin.
    const double pv = page.VertSizeMm > 0 ? static_cast<double>(page.HeightPx) / page.VertSizeMm : 0;
    const double ph = page.HorzSizeMm > 0 ? static_cast<double>(page.WidthPx) / page.HorzSizeMm : 0;
    // Top and Left are tenths of a millimetre, hence the /10: at 10 px/mm, a Top of 350 gives 350
    // px.
    const int top = RoundHalfEven(s.Top * pv / 10);
    const int left = RoundHalfEven(s.Left * ph / 10);

    CouponLayout c;
    c.TopY = top;
    // NumberLeft and NumberTop are whole millimetres, so there is no /10 here.
    c.NumberX = s.NumberLeft * ph + left;
    c.NumberY = s.NumberTop * pv + top;
    for (int t = 1; t <= TeamCount; ++t) c.TeamX[t] = left + TeamColumnMm[t] * ph;
    for (int n = 1; n <= 10; ++n) c.GameX[n] = left + GameBoxMm(n) * ph;
    for (int d = 1; d <= 7; ++d) c.DayX[d] = left + DayBoxMm(d) * ph;
    for (int g = 0; g <= GoalF; ++g) c.RowY[g] = top + GoalRowMm(g) * pv;

    // The width stretch grows with the distance from column 1, the height
    // stretch with the distance from the printable area's top edge.
    const double x1 = c.TeamX[1];
    const double w = c.DayX[7] - x1;
    // Each coordinate is multiplied by a factor that grows with its offset from column 1. Column 1
    // stays put. With WidthStretch 110 the seventh day box is multiplied by 1 + 10·w/(1000·w) =
    // 1.01. At 100 nothing moves.
    auto wide = [&](double& x) { x = x * (1 + (s.WidthStretch - 100) * (x - x1) / (1000 * w)); };
    if (w > 0) {
        for (double& x : c.TeamX) wide(x);
        for (double& x : c.GameX) wide(x);
        for (double& x : c.DayX) wide(x);
    }
    // The row factor uses y itself over the span from top to RowY[10]. TopY, NumberX and NumberY
    // are never stretched.
    const double h = c.RowY[10] - top;
    if (h > 0)
        for (double& y : c.RowY) y = y * (1 + (s.HeightStretch - 100) * y / (1000 * h));
    return c;
}

StakeBoxes StakeBoxesFor(int stake) {
    StakeBoxes boxes{};
    // Greedy from the 50 box down: a stake of 58 ticks 50, 5 and 3. Each box is used at most once,
    // so StakeOf gives back at most 91. A stake below 1 ticks nothing.
    for (int i = 6; i >= 0; --i)
        if (stake >= StakeBoxValues[i]) {
            boxes[i] = true;
            stake -= StakeBoxValues[i];
        }
    return boxes;
}

int StakeOf(const StakeBoxes& boxes) {
    int sum = 0;
    for (int i = 0; i < 7; ++i)
        if (boxes[i]) sum += StakeBoxValues[i];
    return sum;
}

std::vector<CouponMark> CouponSheetMarks(const CouponLayout& c, const SheetChoice& choice, const CouponRecord& coupon,
                                         int matchCount, int k, int couponCount) {
    std::vector<CouponMark> marks;
    if (choice.Numbering)
        marks.push_back(
            Mark(c.NumberX, c.NumberY, "Kup " + std::to_string(k) + " (" + std::to_string(couponCount) + ")"));
    if (choice.GameNumber >= 1 && choice.GameNumber <= 10)
        marks.push_back(Mark(c.GameX[choice.GameNumber], c.TopY, "X"));
    // Only the 2 x matchCount live teams are marked. Bit g of a mask marks goal g, so mask 5 marks
    // goals 0 and 2.
    for (int t = 1; t <= 2 * matchCount; ++t)
        for (int g = 0; g <= GoalF; ++g)
            if (coupon.TeamMask[t] & (1 << g)) marks.push_back(Mark(c.TeamX[t], c.RowY[g], "X"));
    for (int i = 0; i < 7; ++i)
        if (choice.Stake[i]) marks.push_back(Mark(c.DayX[i + 1], c.RowY[0], "X"));
    if (choice.PlayDay >= 1 && choice.PlayDay <= 7) marks.push_back(Mark(c.DayX[choice.PlayDay], c.TopY, "X"));
    return marks;
}

std::vector<CouponMark> TestCouponMarks(const CouponLayout& c, bool numbering) {
    std::vector<CouponMark> marks;
    if (numbering) marks.push_back(Mark(c.NumberX, c.NumberY, "Testkupong"));
    for (int n = 1; n <= 10; ++n) marks.push_back(Mark(c.GameX[n], c.TopY, "X"));
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) marks.push_back(Mark(c.TeamX[t], c.RowY[g], "X"));
    for (int i = 1; i <= 7; ++i) marks.push_back(Mark(c.DayX[i], c.RowY[0], "X"));
    return marks;
}

}  // namespace vindra
