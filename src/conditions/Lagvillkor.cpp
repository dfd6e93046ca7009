/*
 * Builds and drives the team-condition editor: five blocks of controls laid over the model's
 * team-condition slots. CreateControls draws a maroon frame, repeats one block template five times
 * at TeamBlockStep offsets and adds the window row (scroll bar, legend and footer).
 * ConnectHandlers hands the bar, count label, titles and boxes to the SlotEditor. It then binds
 * each cell and spin edit of block k through an accessor that takes a slot index, so one block can
 * stand for different slots. ShowTeamConditions repaints from those bindings, while FormActivate
 * renames the teams from the match captions and takes the cells of matches 3 and 4 in or out of
 * play.
 */
#include "conditions/Lagvillkor.h"

#include "context/Palette.h"
#include "model/SystemModel.h"

namespace vindra {

namespace {

// Block k is built with an offset of 140 × (k − 1), so block 5 sits 560 pixels right of block 1.
// The six vertical frame rules use the same step, so they fall on the block edges at x 35, 175,
// ... 735.
constexpr int TeamBlockStep = 140;
// Each team label sits just below one of the horizontal rules drawn at y 79, 94, 108, 123, 137,
// 152, 166 and 181. That is why the gaps alternate between 14 and 15 pixels.
constexpr int TeamTops[] = {81, 95, 110, 124, 139, 153, 168, 182};

// Both CreateControls and ConnectHandlers read this layout. It is built anew for each call, but it
// always points at this form's own member pointers, so both calls address the same buttons and
// row-count label.
EditorFooter Footer(TLagvillkorF& f) {
    return {.Compute = {&f.Button13, "Button13", {558, 485, 93, 24}},
            .Close = {&f.Button2, "Button2", {651, 485, 57, 24}},
            .RowCount = &f.LRadredov,
            .RowCountBox = {385, 486, 140, 22},
            .RowCountAt = {388, 490},
            .Help = {&f.Button1, "Button1", {0, 0, 36, 25}}};
}

// Odd teams are home sides and even teams are away sides, numbered by match. For example, team 5
// gives "Hemmalag 3" and team 6 gives "Bortalag 3". FormActivate later replaces these design names
// with names taken from the match captions.
QString DesignTeamName(int team) {
    return QString("%1 %2").arg(team % 2 == 1 ? "Hemmalag" : "Bortalag").arg((team + 1) / 2);
}

}  // namespace

// slots_ keeps the model's team-condition active flags and active count as its state. The controls
// must exist before ConnectHandlers hands their pointers to slots_, hence the order of the two
// calls.
TLagvillkorF::TLagvillkorF(AppContext& ctx)
    : Form("LagvillkorF", "Lagvillkor", 774, 532, EditorFormStyle()), ctx_(ctx),
      slots_(ctx, {.Group = ConditionGroup::Team}, ctx.Model.TeamConditionActive, ctx.Model.TeamConditionCount) {
    CreateControls();
    ConnectHandlers();
}

void TLagvillkorF::CreateControls() {
    using K = ControlKind;
    const QColor maroon = colors::Maroon;

    // The frame first, so that every control lies on top of it.
    std::vector<ControlSpec> frame;
    for (int j = 0; j <= 5; ++j)
        frame.push_back(
            ControlSpec{K::Shape, QString("Shape%1").arg(j + 1), 35 + TeamBlockStep * j, 50, 1, 419}.Rule(maroon));
    // Shape numbering continues after the six vertical rules: the 2-pixel rules become Shape7 to
    // Shape11 and the 1-pixel rules become Shape12 to Shape16.
    int rule = 6;
    for (int y : {79, 108, 137, 166, 195})
        frame.push_back(ControlSpec{K::Shape, QString("Shape%1").arg(++rule), 35, y, 701, 2}.Rule(maroon));
    // The thin rule at y 468 closes the grid above the legend and footer row at y 485.
    for (int y : {94, 123, 152, 181, 468})
        frame.push_back(ControlSpec{K::Shape, QString("Shape%1").arg(++rule), 35, y, 701, 1}.Rule(maroon));
    BuildControls(this, frame);

    // One block; block k lies TeamBlockStep x (k - 1) further right and shows
    // "%1" as its number. The boxes of blocks 2 to 5 sit two pixels left
    // of that grid and one pixel lower.
    auto block = [this, maroon](int k) {
        const bool shifted = k > 1;
        // The Strip shape is the maroon backing behind the nine count cells at y 291, spanning x
        // 41 to 170.
        std::vector<ControlSpec> t = {
            ControlSpec{K::Shape, "Strip%1", 41, 289, 129, 18}.Rule(maroon),
            ControlSpec{K::Shape, "RuleCounts%1", 36, 315, 139, 1}.Rule(maroon),
            ControlSpec{K::Shape, "RuleTotals%1", 36, 384, 139, 1}.Rule(maroon),
            {K::Label, "TextGoals%1", 81, 205, 70, 13, "Antal mål"},
            {K::Label, "TextDash%1", 104, 226, 8, 13, "-"},
            {K::Label, "TextMin%1", 68, 246, 24, 13, "min"},
            {K::Label, "TextMax%1", 123, 246, 24, 13, "max"},
            {K::Label, "TextMarked%1", 61, 261, 100, 13, "Antal markerade"},
            {K::Label, "TextInside%1", 63, 273, 100, 13, "inom intervallet"},
            {K::Label, "TextTotal%1", 65, 323, 100, 13, "Totalt antal mål"},
            {K::Label, "TextTotalDash%1", 104, 345, 8, 13, "-"},
            {K::Label, "TextSpread%1", 61, 391, 100, 13, "Största skillnad i"},
            {K::Label, "TextSpreadGoals%1", 61, 405, 100, 13, "antal gjorda mål"},
            {K::Label, "TextSpreadDash%1", 104, 426, 8, 13, "-"},
            {&LVillkor[k], "LVillkor%1", 49, 58, 64, 13, "Villkor %1"},
            {&CBAktiv[k], "CBAktiv%1", shifted ? 119 : 121, shifted ? 59 : 58, 48, 17, "aktiv"},
            ControlSpec{&SEmin[k], "SE%1min", 60, 222, 38, 24}.Range(0, 10, 0),
            ControlSpec{&SEmax[k], "SE%1max", 115, 222, 38, 24}.Range(0, 10, 10),
            ControlSpec{&Tmin[k], "T%1min", 60, 341, 38, 24}.Range(0, 60, 0),
            ControlSpec{&Tmax[k], "T%1max", 115, 341, 38, 24}.Range(0, 80, 80),
            ControlSpec{&SEmsmin[k], "SEmsmin%1", 60, 422, 38, 24}.Range(0, 60, 0),
            ControlSpec{&SEmsmax[k], "SEmsmax%1", 115, 422, 38, 24}.Range(0, 10, 10),
        };
        for (int team = 1; team <= TeamCount; ++team)
            t.push_back(ControlSpec{&L[k][team], "L%1" + QString::number(team), 36, TeamTops[team - 1], 139, 13,
                                    DesignTeamName(team)}
                            .Fill(colors::White)
                            .Centre());
        // Count cells 0 to 8 are 14 pixels apart from x 43, so cell 8 ends at x 168, inside the
        // strip. There are nine cells because at most eight teams can be marked, plus the count
        // none.
        for (int n = 0; n <= 8; ++n)
            t.push_back(
                ControlSpec{&Ln[k][n], "L%1n" + QString::number(n), 43 + 14 * n, 291, 13, 14, QString::number(n)}
                    .Fill(colors::Lime)
                    .Centre());
        return t;
    };
    // Each block is built on its own call, so every Table entry [k] is filled before
    // ConnectHandlers reads it.
    for (int k = 1; k <= SlotEditor::Blocks; ++k) BuildControls(this, block(k), {TeamBlockStep * (k - 1), 0, k});

    std::vector<ControlSpec> window = {
        HelpButtonControl(Footer(*this)),
        ControlSpec{&LAntallagvillkor, "LAntallagvillkor", 616, 12, 119, 16, "0 aktiva villkor"}.Centre(),
        ControlSpec{&ScrollBar1, "ScrollBar1", 35, 34, 701, 17}.Range(1, 16, 1).Step(5),
        ControlSpec{K::Label, "LegendMarked", 63, 485, 72, 14, " Markerat lag "}.Fill(colors::Aqua),
        ControlSpec{K::Label, "LegendForbidden", 171, 485, 90, 14, "  Förbjudet antal  "}.Fill(colors::Red),
        ControlSpec{K::Label, "LegendAllowed", 265, 485, 84, 14, "  Tillåtet antal  "}.Fill(colors::Lime),
    };
    for (ControlSpec& s : FooterControls(Footer(*this))) window.push_back(std::move(s));
    BuildControls(this, window);
}

void TLagvillkorF::ConnectHandlers() {
    SystemModel& m = ctx_.Model;
    // The SlotEditor must receive the bar, count label, titles and boxes before Connect, which
    // also takes ShowTeamConditions as its redraw.
    slots_.Bar = ScrollBar1;
    slots_.CountLabel = LAntallagvillkor;
    slots_.Titles = LVillkor;
    slots_.Boxes = CBAktiv;
    slots_.Connect([this] { ShowTeamConditions(); });

    for (int k = 1; k <= SlotEditor::Blocks; ++k) {
        // t and n are captured by value, so each accessor keeps its own index, while m refers to
        // the model held by the context. Team cells cycle through MarkStates and count cells
        // through ForbiddenCountStates. The pointers returned by AddCell are kept so that
        // ShowTeamConditions can paint the cells.
        for (int t = 1; t <= TeamCount; ++t)
            teamCells_[k][t] = &slots_.AddCell(L[k][t], k, MarkStates,
                                               [&m, t](int s) -> Integer& { return m.TeamConditionTeams[s][t]; });
        for (int n = 0; n <= 8; ++n)
            countCells_[k][n] = &slots_.AddCell(Ln[k][n], k, ForbiddenCountStates,
                                                [&m, n](int s) -> Integer& { return m.TeamConditionCounts[s][n]; });
        // The six spin edits of block k bind to the goal interval, total-goal and spread bounds of
        // whichever slot index the SlotEditor passes in.
        slots_.AddSpin(SEmin[k], k, [&m](int s) -> Integer& { return m.TeamConditionGoalsMin[s]; });
        slots_.AddSpin(SEmax[k], k, [&m](int s) -> Integer& { return m.TeamConditionGoalsMax[s]; });
        slots_.AddSpin(Tmin[k], k, [&m](int s) -> Integer& { return m.TeamConditionTotalMin[s]; });
        slots_.AddSpin(Tmax[k], k, [&m](int s) -> Integer& { return m.TeamConditionTotalMax[s]; });
        slots_.AddSpin(SEmsmin[k], k, [&m](int s) -> Integer& { return m.TeamConditionSpreadMin[s]; });
        slots_.AddSpin(SEmsmax[k], k, [&m](int s) -> Integer& { return m.TeamConditionSpreadMax[s]; });
    }

    // Compute rebuilds the rows through the actions, Help opens the team help window, and every
    // activation runs FormActivate.
    ConnectFooter(*this, Footer(*this),
                  {.Compute = [this] { ctx_.Actions->BuildSystem(); },
                   .Help = [this] { ctx_.Actions->Show(WindowId::InfoLagvillkorF); },
                   .Activate = [this] { FormActivate(); }});
}

void TLagvillkorF::ShowRowCount(int rowCount) { ShowRowCountIn(LRadredov, rowCount); }

void TLagvillkorF::ShowTeamConditions() {
    slots_.ShowTitles();
    slots_.ShowBoxes();
    for (int k = 1; k <= SlotEditor::Blocks; ++k)
        for (int t = 1; t <= TeamCount; ++t) teamCells_[k][t]->Paint();
    for (int k = 1; k <= SlotEditor::Blocks; ++k) {
        slots_.ShowSpin(SEmin[k]);
        slots_.ShowSpin(SEmax[k]);
    }
    for (int k = 1; k <= SlotEditor::Blocks; ++k)
        for (int n = 0; n <= 8; ++n) countCells_[k][n]->Paint();
    for (int k = 1; k <= SlotEditor::Blocks; ++k) {
        slots_.ShowSpin(Tmin[k]);
        slots_.ShowSpin(Tmax[k]);
    }
    for (int k = 1; k <= SlotEditor::Blocks; ++k) {
        slots_.ShowSpin(SEmsmin[k]);
        slots_.ShowSpin(SEmsmax[k]);
    }
    // The count label follows the flags even when no shown box changed (a
    // reset or a load with active slots out of sight).
    slots_.ShowCountLabel();
}

void TLagvillkorF::CountActiveTeamConditions() { slots_.CountActive(); }

std::pair<QString, QString> TLagvillkorF::TeamNames(const QString& c, int match) {
    // Take the caption "Alpha - Beta": the dash is at index 6, so q = 7, the home name is left(5)
    // = "Alpha" and the away name is mid(5) = " - Beta". An unchanged caption such as "Match 2"
    // for match 2 gives the design names instead.
    if (c == "Match " + QString::number(match))
        return {"Hemmalag " + QString::number(match), "Bortalag " + QString::number(match)};
    // The home name ends two characters before the first "-", so that
    // "home - away" gives "home" and " - away".
    const int q = static_cast<int>(c.indexOf('-')) + 1;
    // q is 0 when there is no dash, and 1 or 2 when the dash is among the first two characters. In
    // those cases the home name is empty and the whole caption becomes the away name.
    if (q < 3) return {QString(), c};
    return {c.left(q - 2), c.mid(q - 2)};
}

void TLagvillkorF::FormActivate() {
    // The first block's labels name the teams for the rest of the program too.
    SystemModel& model = ctx_.Model;
    // Every match up to MaxMatches is renamed, including matches beyond MatchCount. The labels in
    // all five blocks and the model's TeamNames are overwritten each time.
    for (int m = 1; m <= MaxMatches; ++m) {
        const auto [home, away] = TeamNames(QString::fromStdString(model.MatchNames[m]), m);
        for (int k = 1; k <= SlotEditor::Blocks; ++k) L[k][2 * m - 1]->SetCaption(home);
        for (int k = 1; k <= SlotEditor::Blocks; ++k) L[k][2 * m]->SetCaption(away);
        model.TeamNames[2 * m - 1] = home.toStdString();
        model.TeamNames[2 * m] = away.toStdString();
    }
    // Only the goal-interval and total spin edits are shown again here. The spread pair is left to
    // ShowTeamConditions.
    for (Table<SpinEdit*, 1, 5>* family : {&SEmin, &SEmax, &Tmin, &Tmax})
        for (int k = 1; k <= SlotEditor::Blocks; ++k) slots_.ShowSpin((*family)[k]);

    // Teams 5–6 belong to match 3 and teams 7–8 to match 4. The same index also governs the count
    // cells: with two matches only four teams exist, so counts 5 to 8 cannot occur and are taken
    // out of play.
    const int mc = ctx_.Model.MatchCount;
    for (int k = 1; k <= SlotEditor::Blocks; ++k) {
        for (int t : {5, 6}) {
            slots_.ShowInPlay(L[k][t], mc > 2);
            slots_.ShowInPlay(Ln[k][t], mc > 2);
        }
        for (int t : {7, 8}) {
            slots_.ShowInPlay(L[k][t], mc == 4);
            slots_.ShowInPlay(Ln[k][t], mc == 4);
        }
    }
}

void TLagvillkorF::ShowFromFirstSlot() {
    // A new position redraws through the bar's change handler; the slots
    // are drawn again in any case, as when the bar already stood there.
    ScrollBar1->SetPosition(1);
    ShowTeamConditions();
}

}  // namespace vindra
