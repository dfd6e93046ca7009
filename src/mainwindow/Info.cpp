#include "mainwindow/Info.h"

#include <algorithm>
#include <cmath>

#include "context/PrintSession.h"
#include "mainwindow/HelpTexts.h"

namespace vindra {

TInfoPgm::TInfoPgm(AppContext& ctx)
    : HelpForm("InfoPgm", "Hur programmet används", 491, 490,
               HelpBox{.Text = ProgramGuideText(), .At = {25, 16, 441, 409}}, {.At = QRect(386, 443, 80, 25)}),
      Memo1(TextBox()), Button1(CloseButton()), ctx_(ctx) {
    AddControls({
        {&Button2, "Button2", 25, 443, 80, 25, "Skrivare"},
        {&Button3, "Button3", 113, 443, 80, 25, "Teckensnitt"},
        {&Button4, "Button4", 201, 443, 80, 25, "Skriv"},
    });
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button4->OnClick = [this] { Button4Click(); };
}

void TInfoPgm::Button2Click() { ctx_.Prn.Setup(); }

void TInfoPgm::Button3Click() {
    if (auto chosen = ctx_.Dlg.ChooseFont(printFont_)) printFont_ = *chosen;
    ctx_.Prn.SetFont(printFont_);
}

void TInfoPgm::Button4Click() {
    if (!PrinterChosen(ctx_.Prn, ctx_.Dlg)) return;
    PrintGuideLines(ctx_.Prn, ctx_.Dlg, printFont_, Memo1->ShownLines());
}

bool PrintGuideLines(Printer& printer, Dialogs& dialogs, const FontDescription& font, const QStringList& lines) {
    // std::lrint rounds halves to the even neighbour.
    const double s = font.Points();
    const double pageHeight = printer.PageHeightPx();
    const double pv = pageHeight / printer.PageHeightMm();
    const double ph = static_cast<double>(printer.PageWidthPx()) / printer.PageWidthMm();
    const double h = s * pv / 2.54;
    const double exactStep = h + h / 6;
    const long step = std::lrint(exactStep);
    const long top = std::lrint(10 * pv);
    const long bottom = top;
    const long left = std::lrint(10 * ph);
    // Lines after the first one that fit on a page: the last one starts at,
    // or just above, the bottom margin.
    // A page always holds at least one line.
    const long n = std::max(0L, static_cast<long>(std::trunc((pageHeight - top - bottom) / exactStep)));

    printer.SetFont(font);
    PrintSession session(printer, dialogs);
    if (!session.Begin("Hur programmet används")) return false;
    long j = 0;
    for (int i = 0; i <= LastPrintedGuideLine; ++i) {
        if (j > n) {  // the page is full and a line remains
            printer.NewPage();
            j = 0;
        }
        const QString text = i < lines.size() ? lines[i] : QString();
        printer.TextOut(static_cast<int>(left), static_cast<int>(top + j * step), text);
        ++j;
    }
    return session.End();
}

}  // namespace vindra
