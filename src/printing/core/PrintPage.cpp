/*
 * Derives one print job's page values from the printer's geometry and moves a cursor line by line
 * down the pages. PrintJob holds its own copy of the values and a cursor that reads that copy.
 */
#include "printing/core/PrintPage.h"

#include "printing/core/Rounding.h"

namespace vindra {

// The pens scale with the font: FontPx 100 gives round(2) = 2, so the thick pen is 6, the grid pen
// 4 and the thin pen 3.
int PageValues::ThickPen() const { return 2 * RoundHalfEven(FontPx / 50) + 2; }
int PageValues::GridPen() const { return RoundHalfEven(FontPx / 50) + 2; }
int PageValues::ThinPen() const { return RoundHalfEven(FontPx / 50) + 1; }

double FontPixels(double points, double pxPerMmV) { return points * pxPerMmV / 2.54; }

// For example, 60 px gives 60 + 10 = 70.
int LineHeightOf(double fontPx) { return RoundHalfEven(fontPx + fontPx / 6); }

PageValues ComputePageValues(const PageGeometry& g, double fontPoints, int topMarginMm, int sideMarginMm) {
    PageValues p;
    p.VertSizeMm = g.VertSizeMm;
    p.HorzSizeMm = g.HorzSizeMm;
    p.PageHeight = g.HeightPx;
    p.PageWidth = g.WidthPx;
    // A device that reports no size in millimetres has no printable area.
    p.PxPerMmV = g.VertSizeMm > 0 ? static_cast<double>(g.HeightPx) / g.VertSizeMm : 0;
    p.PxPerMmH = g.HorzSizeMm > 0 ? static_cast<double>(g.WidthPx) / g.HorzSizeMm : 0;
    p.FontPx = FontPixels(fontPoints, p.PxPerMmV);
    p.LineHeight = LineHeightOf(p.FontPx);
    p.TopMargin = RoundHalfEven(topMarginMm * p.PxPerMmV);
    p.LeftMargin = RoundHalfEven(sideMarginMm * p.PxPerMmH);
    // The margins are taken off both sides.
    p.PrintableHeight = p.PageHeight - 2 * p.TopMargin;
    p.PrintableWidth = p.PageWidth - 2 * p.LeftMargin;
    p.LinesPerPage = p.LineHeight > 0 ? RoundHalfEven(static_cast<double>(p.PrintableHeight) / p.LineHeight) : 0;
    return p;
}

bool PrintAreaTooSmall(const PageValues& page, int widestLineWidth) {
    return page.LineHeight <= 0 || page.LinesPerPage < MinimumLinesPerPage || widestLineWidth > page.PrintableWidth;
}

PrintCursor::PrintCursor(PrintCanvas& canvas, const PageValues& page)
    : Y(page.TopMargin), LineNo(1), canvas_(canvas), page_(page) {}

void PrintCursor::Advance() {
    Y += page_.LineHeight;
    LineNo += 1;
}

void PrintCursor::PrintLine(const std::string& text) {
    canvas_.TextOut(page_.LeftMargin, Y, text);
    Advance();
}

// On the first page LineNo starts at 1, so one line fewer remains there than on later pages, where
// it starts at 0.
int PrintCursor::Room() const { return page_.LinesPerPage - LineNo; }

void PrintCursor::NewPage() {
    canvas_.NewPage();
    Y = page_.TopMargin;
    LineNo = 0;
}

void PrintCursor::Need(int n) {
    if (Room() < n) NewPage();
}

void PrintCursor::MoveLines(int n) {
    Y += n * page_.LineHeight;
    LineNo += n;
}

// Page is declared before Cursor, so the cursor is built with the job's own copy rather than the
// caller's.
PrintJob::PrintJob(PrintCanvas& canvas, const PageValues& page, const PrintFont& font)
    : Canvas(canvas), Page(page), Font(font), Cursor(canvas, Page), Pen(Page.ThickPen()) {}

int PrintJob::Lines(double n) const { return RoundHalfEven(n * Page.LineHeight); }

}  // namespace vindra
