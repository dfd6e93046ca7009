#include "operator/Delsyst.h"

#include "platform/Colors.h"
#include "platform/Layout.h"

namespace vindra {

namespace {
constexpr int ListTop = 142, LineStep = 17;
}  // namespace

TDelsystem::TDelsystem(AppContext&)
    : Form("Delsystem", "Delsystem", 303, 353,
           FormStyle{.Color = colors::Silver, .Placement = FormPlacement::MainFormCenter}) {
    std::vector<ControlSpec> rows = {
        {ControlKind::Label, "Label1", 12, 12, 285, 14,
         "Här kan du dela upp filen för Egna rader i mindre delar."},
        ControlSpec(ControlKind::Shape, "Shape1", 12, 116, 279, ListTop + 10 * LineStep - 112)
            .Frame(colors::Maroon),
        {ControlKind::Label, "Label4", 24, 122, 100, 14, "Raderna"},
        {ControlKind::Label, "Label5", 140, 122, 100, 14, "Filnamn"},
    };
    // The list's lines stay hidden until a saved file fills them.
    for (int n = 1; n <= 10; ++n) {
        const int top = ListTop + LineStep * (n - 1);
        const QString number = QString::number(n);
        rows.push_back(ControlSpec(&LFR[n], "LFR" + number, 18, top, 45, 14, "12345")
                           .Align(Qt::AlignRight | Qt::AlignTop)
                           .Hidden());
        rows.push_back(ControlSpec(&L[n], "L" + number, 66, top, 8, 14, "_").Hidden());
        rows.push_back(ControlSpec(&LT[n], "LT" + number, 78, top, 45, 14, "99999").Hidden());
        rows.push_back(ControlSpec(&LN[n], "LN" + number, 140, top, 145, 14, "Filnamn").Hidden());
    }
    BuildControls(this, rows);
}

void TDelsystem::ClearSavedFiles() {
    for (int n = 1; n <= 10; ++n)
        for (Label* l : {LFR[n], L[n], LT[n], LN[n]}) l->hide();
}

}  // namespace vindra
