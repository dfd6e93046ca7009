#include "reduction/Reduc.h"

#include "model/SystemModel.h"
#include "context/Palette.h"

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
    : Form("Reducera", "Reducering, kryssfördelning", 964, 501), ctx_(ctx) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    SetColor(palette::MainBackground);
    SetPlacement(Placement::MainFormCenter);

    // "Antal rader": computed rows, target, reduced rows.
    auto* frame = new Shape(this, "GroupBox2", 311, 41, 159, 89);
    frame->SetNoBrush(true);
    frame->SetPen(colors::Gray);
    auto* title = new Label(this, "GroupBox2Caption", 319, 34, 70, 14, "  Antal rader  ");
    title->SetColor(palette::MainBackground);
    new Label(this, "Label1", 323, 58, 75, 14, "Oreducerat:");
    LAntalRader = new Label(this, "LAntalRader", 405, 58, 55, 14, "0");
    new Label(this, "Label2", 323, 82, 75, 14, "Reducera till:");
    Edit1 = new Edit(this, "Edit1", 405, 79, 41, 19, "10000");
    new Label(this, "Label3", 323, 106, 75, 14, "Klara rader:");
    LKRader = new Label(this, "LKRader", 405, 106, 55, 14, "0");
    Edit1->OnChange = [this] { Edit1Change(); };

    Button1 = new Button(this, "Button1", 501, 104, 164, 24, "Ta bort all reducering");
    Button1->setEnabled(false);

    // Headings over the grids.
    const struct { const char* Name; int Left; const char* Caption; } headings[] = {
        {"LR1", 48, "Poäng, 0-100"},
        {"LR2", 301, "Oreducerat system [%]"},
        {"LR3", 512, "Reducerat system [%]"},
        {"LR4", 724, "Kryssfördelning [%]"},
    };
    for (const auto& h : headings) {
        auto* l = new Label(this, h.Name, h.Left, 174, 200, 14, QString::fromUtf8(h.Caption));
        l->SetBold(true);
    }

    int headNo = 0;
    auto head = [&](int left, int top, int width, const QString& caption, bool bold) {
        auto* l = new Label(this, QString("Head%1").arg(++headNo), left, top, width, 14, caption);
        l->SetCentered(true);
        l->SetBold(bold);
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
            auto* e = new Edit(this, CellName("E", t, goal), PointGrid.Lefts[t - 1],
                               PointGrid.Top + GridRowStep * goal, PointGrid.Width,
                               PointGrid.Height, "0");
            e->setAlignment(Qt::AlignCenter);
            E[t][goal] = e;
            auto cell = [&](const char* family, const GridLayout& g) {
                auto* l = new Label(this, CellName(family, t, goal), g.Lefts[t - 1],
                                    g.Top + GridRowStep * goal, g.Width, g.Height, "0");
                l->SetCentered(true);
                l->SetColor(colors::White);
                return l;
            };
            L[t][goal] = cell("L", UnreducedGrid);
            X[t][goal] = cell("X", ReducedGrid);
            K[t][goal] = cell("K", PublicGrid);
        }
    }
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
