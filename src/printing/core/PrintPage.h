#pragma once
// The page model of the system printout: the canvas it draws on, the page
// values of one job, the cursor that every section moves down the pages,
// and the pen. Plain C++; the windows put a printer behind PrintCanvas.

#include <optional>
#include <string>

#include "printing/core/PrintFont.h"

namespace vindra {

// What the printout needs of a printer: a font, text measured and drawn at
// its top left corner, lines with a pen width, and new pages. Texts are UTF-8.
class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;
    virtual void SetFont(const PrintFont& font) = 0;
    virtual int TextWidth(const std::string& text) = 0;
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual void Line(int x1, int y1, int x2, int y2, int penWidth) = 0;
    virtual void NewPage() = 0;
};

// The printable page as the printer device reports it.
struct PageGeometry {
    int HeightPx = 0, WidthPx = 0;
    int VertSizeMm = 0, HorzSizeMm = 0;
};

// The values of one job, computed once at its start, in device pixels.
struct PageValues {
    int VertSizeMm = 0, HorzSizeMm = 0;
    int PageHeight = 0, PageWidth = 0;
    double PxPerMmV = 0, PxPerMmH = 0;
    double FontPx = 0;
    int LineHeight = 0;
    int TopMargin = 0, LeftMargin = 0;
    int PrintableHeight = 0, PrintableWidth = 0;
    int LinesPerPage = 0;

    // Pens: the job's own, the goal grids' and the coupons' inner separators.
    int ThickPen() const;
    int GridPen() const;
    int ThinPen() const;
};

// The size of a font in device pixels as the page model reckons it.
double FontPixels(double points, double pxPerMmV);
// A line of that font: F + F / 6, rounded.
int LineHeightOf(double fontPx);

PageValues ComputePageValues(const PageGeometry& page, double fontPoints, int topMarginMm, int sideMarginMm);

// The text that must fit across the printable width.
inline const std::string WidestPrintedLine = "Högsta tillåtna radprodukt: 1 000 000 00";
constexpr int MinimumLinesPerPage = 17;

// Fewer than 17 lines a page, or the widest line wider than the page.
bool PrintAreaTooSmall(const PageValues& page, int widestLineWidth);

// Y is the top of the current text line; LineNo the lines counted on this
// page (1 at the start of the first page, 0 on every later page).
class PrintCursor {
public:
    PrintCursor(PrintCanvas& canvas, const PageValues& page);
    int Y;
    int LineNo;

    void Advance();
    void BlankLine() { Advance(); }
    // Draws the text at the left margin, then advances.
    void PrintLine(const std::string& text);
    int Room() const;
    void NewPage();
    // A new page when fewer than n lines remain.
    void Need(int n);
    // n lines down (up when negative) without drawing.
    void MoveLines(int n);

private:
    PrintCanvas& canvas_;
    const PageValues& page_;
};

// One job: the canvas, the page values, the printout's font, the cursor and
// the pen in force, and the right edge of the last goal grid drawn.
struct PrintJob {
    PrintJob(PrintCanvas& canvas, const PageValues& page, const PrintFont& font);
    PrintJob(const PrintJob&) = delete;  // the cursor refers to Page
    PrintJob& operator=(const PrintJob&) = delete;
    PrintCanvas& Canvas;
    PageValues Page;
    PrintFont Font;
    PrintCursor Cursor;
    int Pen;
    std::optional<int> GridRight;

    int Width(const std::string& text) { return Canvas.TextWidth(text); }
    void Text(int x, int y, const std::string& text) { Canvas.TextOut(x, y, text); }
    void Rule(int x1, int y1, int x2, int y2) { Canvas.Line(x1, y1, x2, y2, Pen); }
    int Lines(double n) const;  // round(n x LineHeight)
};

}  // namespace vindra
