#include "reduction/Reduc.h"

#include "model/SystemModel.h"
#include "context/Palette.h"
#include "platform/Layout.h"

namespace vindra {

namespace {
// The four goal grids: one column per team, one row per goal.
struct GridLayout {
    int Lefts[8];
    int Width, Height, Top;
};
constexpr GridLayout PointGrid{{48, 77, 107, 136, 166, 195, 225, 254}, 28, 17, 227};
constexpr GridLayout UnreducedGrid{{301, 325, 350, 374, 399, 423, 447, 471}, 21, 13, 229};
constexpr GridLayout ReducedGrid{{512, 536, 561, 585, 610, 634, 659, 683}, 19, 13, 229};
constexpr GridLayout PublicGrid{{724, 748, 773, 797, 822, 846, 871, 895}, 19, 13, 229};
constexpr int GridRowStep = 16;
constexpr int RowHeadLefts[] = {34, 287, 497, 709, 921};

QString CellName(const char* family, int team, int goal) {
    return QString("%1%2%3").arg(family).arg(team).arg(goal);
}

QString GoalHead(int goal) { return goal == 10 ? QString("F") : QString::number(goal); }
}  // namespace

TReducera::TReducera(AppContext& ctx)
    : Form("Reducera", "Reducering, kryssfördelning", 964, 501,
           FormStyle{.Color = palette::MainBackground,
                     .Placement = FormPlacement::MainFormCenter,
                     .MinimizeBox = false}),
      ctx_(ctx) {
    // "Antal rader": computed rows, target, reduced rows.
    std::vector<ControlSpec> rows = {
        ControlSpec(ControlKind::Shape, "GroupBox2", 311, 41, 159, 89).Frame(colors::Gray),
        ControlSpec(ControlKind::Label, "GroupBox2Caption", 319, 34, 70, 14, "  Antal rader  ")
            .Fill(palette::MainBackground),
        {ControlKind::Label, "Label1", 323, 58, 75, 14, "Oreducerat:"},
        {&LAntalRader, "LAntalRader", 405, 58, 55, 14, "0"},
        {ControlKind::Label, "Label2", 323, 82, 75, 14, "Reducera till:"},
        {&Edit1, "Edit1", 405, 79, 41, 19, "10000"},
        {ControlKind::Label, "Label3", 323, 106, 75, 14, "Klara rader:"},
        {&LKRader, "LKRader", 405, 106, 55, 14, "0"},
        ControlSpec(&Button1, "Button1", 501, 104, 164, 24, "Ta bort all reducering").Disabled(),
        // Headings over the grids.
        ControlSpec(ControlKind::Label, "LR1", 48, 174, 200, 14, "Poäng, 0-100").Bold(),
        ControlSpec(ControlKind::Label, "LR2", 301, 174, 200, 14, "Oreducerat system [%]").Bold(),
        ControlSpec(ControlKind::Label, "LR3", 512, 174, 200, 14, "Reducerat system [%]").Bold(),
        ControlSpec(ControlKind::Label, "LR4", 724, 174, 200, 14, "Kryssfördelning [%]").Bold(),
    };

    int headNo = 0;
    auto head = [&](int left, int top, int width, const QString& caption, bool bold) {
        rows.push_back(ControlSpec(ControlKind::Label, QString("Head%1").arg(++headNo), left, top,
                                   width, 14, caption)
                           .Centre()
                           .Bold(bold));
    };
    for (const GridLayout* g : {&PointGrid, &UnreducedGrid, &ReducedGrid, &PublicGrid}) {
        for (int m = 1; m <= 4; ++m) {
            const int left = g->Lefts[2 * m - 2];
            const int right = g->Lefts[2 * m - 1] + g->Width;
            head(left - 6, 196, right - left + 12, QString("Match %1").arg(m), false);
        }
        for (int t = 1; t <= 8; ++t)
            head(g->Lefts[t - 1], 212, g->Width, t % 2 == 1 ? "H" : "B", false);
    }
    for (int left : RowHeadLefts)
        for (int goal = 0; goal <= 10; ++goal)
            head(left, UnreducedGrid.Top + GridRowStep * goal, 12, GoalHead(goal), true);

    for (int t = 1; t <= 8; ++t) {
        for (int goal = 0; goal <= 10; ++goal) {
            rows.push_back(ControlSpec(&E[t][goal], CellName("E", t, goal), PointGrid.Lefts[t - 1],
                                       PointGrid.Top + GridRowStep * goal, PointGrid.Width,
                                       PointGrid.Height, "0")
                               .Centre());
            auto cell = [&](Label** target, const char* family, const GridLayout& g) {
                rows.push_back(ControlSpec(target, CellName(family, t, goal), g.Lefts[t - 1],
                                           g.Top + GridRowStep * goal, g.Width, g.Height, "0")
                                   .Centre()
                                   .Fill(colors::White));
            };
            cell(&L[t][goal], "L", UnreducedGrid);
            cell(&X[t][goal], "X", ReducedGrid);
            cell(&K[t][goal], "K", PublicGrid);
        }
    }
    BuildControls(this, rows);

    Edit1->OnChange = [this] { Edit1Change(); };
}

// The target is the edit's whole number; a text that is no number gives way
// to the target as it stands.
void TReducera::Edit1Change() {
    bool ok = false;
    const int value = Edit1->Text().trimmed().toInt(&ok);
    if (ok)
        ctx_.Model.ReductionTarget = value;
    else
        Edit1->SetText(QString::number(ctx_.Model.ReductionTarget));
}

void TReducera::ClearReducedDistribution() {
    for (int t = 1; t <= 8; ++t) {
        for (int g = 0; g <= 10; ++g) {
            X[t][g]->SetCaption("0");
            X[t][g]->SetBold(false);
        }
    }
}

void TReducera::ResetReduction() {
    LKRader->SetCaption("0");
    ClearReducedDistribution();
    Button1->setEnabled(false);
}

void TReducera::ShowComputedRowCount(int rowCount) {
    const QString count = QString::number(rowCount);
    LAntalRader->SetCaption(count);
    // The edit's change handler takes the count as the reduction target.
    Edit1->SetText(count);
}

void TReducera::ShowNoRows() { LAntalRader->SetCaption("0"); }

}  // namespace vindra
