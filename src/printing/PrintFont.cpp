#include "printing/PrintFont.h"

#include "platform/QtServices.h"
#include "printing/core/Rounding.h"

namespace vindra {

FontSpec ToFontSpec(const PrintFont& f) {
    FontSpec s;
    s.Name = QString::fromStdString(f.Name);
    s.PointSize = RoundHalfEven(f.Points());
    s.Bold = f.Bold;
    s.Italic = f.Italic;
    s.Underline = f.Underline;
    s.StrikeOut = f.StrikeOut;
    s.CellHeightPx = f.CellHeightPx();
    return s;
}

PrintFont FromFontSpec(const FontSpec& s) {
    PrintFont f;
    f.Name = s.Name.toStdString();
    f.Size = s.CellHeightPx > 0 ? -s.CellHeightPx : s.PointSize;
    f.Bold = s.Bold;
    f.Italic = s.Italic;
    f.Underline = s.Underline;
    f.StrikeOut = s.StrikeOut;
    return f;
}

QFont ToScreenFont(const PrintFont& f) { return ToQFont(ToFontSpec(f)); }

PageGeometry PageOf(Printer& printer) {
    return {printer.PageHeightPx(), printer.PageWidthPx(), printer.PageHeightMm(),
            printer.PageWidthMm()};
}

}  // namespace vindra
