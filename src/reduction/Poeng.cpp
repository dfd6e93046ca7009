#include "reduction/Poeng.h"

#include "context/Palette.h"
#include "model/RowEngine.h"
#include "model/SystemModel.h"
#include "platform/Layout.h"

namespace vindra {

namespace {

constexpr int PayoutLimit = 10000000;  // this or more: no upper bound
constexpr int PayoutStep = 1000;

const FormStyle OddsStyle{
    .Color = palette::MainBackground, .Placement = FormPlacement::MainFormCenter, .MinimizeBox = false};

}  // namespace

TPoengf::TPoengf(AppContext& ctx) : Form("Poengf", "Utdelningsintervall", 455, 189, OddsStyle), ctx_(ctx) {
    BuildControls(
        this,
        {
            {ControlKind::Label, "Label102", 16, 12, 425, 14,
             "Programmet beräknar oddsen från senast hämtade kryssfördelning."},
            {ControlKind::Label, "Label103", 16, 28, 425, 14,
             "De verkliga oddsen kan därför avvika mycket från de beräknade."},
            // The frame round the interval line, under its contents.
            ControlSpec(ControlKind::Shape, "GroupBox1", 12, 54, 431, 82).Pen(colors::Maroon),
            {ControlKind::Label, "Label99", 24, 66, 400, 14, "Ta endast med rader där oddset beräknas bli"},
            {ControlKind::Label, "Label100", 24, 101, 30, 14, "lägst"},
            ControlSpec(&Legstautd, "Legstautd", 56, 97, 88, 21).Range(0, PayoutLimit, 0).Step(PayoutStep),
            {ControlKind::Label, "Label101", 154, 101, 55, 14, "och högst"},
            ControlSpec(&Hogstautd, "Hogstautd", 210, 97, 88, 21).Range(0, PayoutLimit, PayoutLimit).Step(PayoutStep),
            {&Button14, "Button14", 318, 95, 113, 25, "Beräkna raderna"},
            {&Button16, "Button16", 292, 151, 70, 25, "Info"},
            {&Button5, "Button5", 368, 151, 75, 25, "Tillbaka"},
        });
    findChild<Shape*>("GroupBox1")->SetNoBrush(true);

    Legstautd->OnChange = [this] { LegstautdChange(); };
    Hogstautd->OnChange = [this] { HogstautdChange(); };
    Button14->OnClick = [this] { Button14Click(); };
    Button16->OnClick = [this] { Button16Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    OnClose = [this] { FormClose(); };
}

// A change of a bound, typed or set by the program: the value as it reads
// (out-of-range values stand until the edit is left), the switch ticked
// (its own handler resets the rows when the tick changes) and the rows reset.
void TPoengf::LegstautdChange() {
    ctx_.Model.PayoutMin = Legstautd->Value();
    ctx_.Actions->TickPayoutSwitch(true);
    ctx_.Actions->DiscardRows();
}

void TPoengf::HogstautdChange() {
    ctx_.Model.PayoutMax = Hogstautd->Value();
    ctx_.Actions->TickPayoutSwitch(true);
    ctx_.Actions->DiscardRows();
}

// The interval is in force unless it lets every row through; the switch
// follows, enabled before it is ticked and unticked before it is disabled.
void TPoengf::FormClose() {
    const SystemModel& m = ctx_.Model;
    if (m.PayoutMin > 0 || m.PayoutMax < PayoutLimit) {
        ctx_.Actions->EnablePayoutSwitch(true);
        ctx_.Actions->TickPayoutSwitch(true);
    } else {
        ctx_.Actions->TickPayoutSwitch(false);
        ctx_.Actions->EnablePayoutSwitch(false);
    }
}

// "Beräkna raderna": no goal of the public distribution may give a row the
// probability 0, so empty cells count as 1 %; then the rows are computed.
void TPoengf::Button14Click() {
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g)
            if (ctx_.Model.PublicDistribution[t][g] == 0) ctx_.Model.PublicDistribution[t][g] = 1;
    ctx_.Actions->BuildSystem();
}

void TPoengf::Button16Click() { ctx_.Actions->Show(WindowId::InfoUtdelning); }

void TPoengf::Button5Click() { CloseForm(); }

void TPoengf::ClearKeptRowsGrid() { ctx_.Model.KeptListCount = 0; }

void TPoengf::ClearRemovedRowsGrid() { ctx_.Model.RemovedListCount = 0; }

void TPoengf::ShowPayoutInterval(int lowest, int highest) {
    Legstautd->SetValue(lowest);
    Hogstautd->SetValue(highest);
}

}  // namespace vindra
