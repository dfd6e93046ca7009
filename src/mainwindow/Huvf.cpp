// The main window's behaviour: its own events, the buttons, the goal grid,
// the quick conditions, the count selector and the edits. The controls
// themselves are laid out in HuvfLayout.cpp.

#include "mainwindow/Huvf.h"

#include <QCoreApplication>
#include <QDir>
#include <optional>
#include <type_traits>
#include <utility>

#include "context/Palette.h"
#include "mainwindow/OwnRowsExport.h"
#include "mainwindow/VersionNotice.h"
#include "model/FilterRules.h"
#include "model/RowEngine.h"
#include "platform/HttpClient.h"
#include "platform/Services.h"

namespace vindra {

namespace {

// The two messages below are shared by several button handlers.
const char* const NoRowsCompute = "Det finns inga rader. Klicka på \"Beräkna rader\".";
const char* const BuildCouponsFirst = "Klicka först på \"Minska antalet kuponger\".";
// The close query and the match-count switch both ask this question. In both places only the
// answer No goes ahead without saving.
const char* const SaveQuestion = "Ska systemet sparas?";

// The edit's text as a whole number; nothing when it is not one.
std::optional<long long> WholeNumber(const QString& text) {
    bool ok = false;
    // The text is trimmed, so " 7 " gives 7. Text such as "7a", an empty text or a number too
    // large for long long sets ok to false.
    const long long v = text.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// Quick-condition cells are lime while allowed and red while forbidden.
QColor AllowedColor(bool allowed) { return allowed ? colors::Lime : colors::Red; }

}  // namespace

// The order of steps matters here. The controls must exist before ShowGoalLimitsAndStake writes
// their texts, and that happens before ConnectHandlers, so the start texts run no OnChange or
// OnExit handlers. ConnectHandlers therefore copies those start values into the model itself.
// ShowMatchCount comes last, once every table of controls is filled.
TVindra::TVindra(AppContext& ctx)
    : Form("Vindra", "Kavett Vindra 9.3", 996, 609,
           FormStyle{.Color = palette::MainBackground, .Placement = FormPlacement::ScreenCenter}),
      ctx_(ctx) {
    // The destructor clears this only if it still points here, so it never undoes a later window's
    // registration.
    MainForm() = this;  // until it is destroyed; the other windows centre on it
    ctx_.Vindra = this;

    CreateControls();
    ShowGoalLimitsAndStake();                // the start texts are the model's values
    ctx_.Actions->MainWindowCreated(*this);  // the row engine's host
    IdHTTP1 = MakeMainWindowClient(ctx_);
    ConnectHandlers();
    ShowMatchCount(ctx_.Model.MatchCount);

    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnCloseQuery = [this] { return FormCloseQuery(); };
    OnClose = [this] { FormClose(); };
    // FormCreate is called directly at the end of construction, not through an event.
    FormCreate();
}

TVindra::~TVindra() {
    ctx_.Actions->MainWindowDestroyed(*this);
    if (ctx_.Vindra == this) ctx_.Vindra = nullptr;
    if (MainForm() == this) MainForm() = nullptr;
}

// ---------------------------------------------------------------- Own events

void TVindra::FormCreate() {
    // The random generator is seeded once, when the window is created.
    ctx_.Services.Rand.Randomize();

    QString folder = QDir::toNativeSeparators(QDir::currentPath());
    // A trailing separator is added so that file names can be appended directly. For example,
    // "C:\Vindra" becomes "C:\Vindra\".
    if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
    ctx_.Model.ProgramFolder = folder.toStdString();
}

void TVindra::FormShow() { ShowVersionNotice(ctx_, IdHTTP1.get()); }

// This runs after coupons are built. None of these handlers disables the three buttons again.
void TVindra::ShowCouponsBuilt(int couponCount) {
    LAntalkuponger->SetCaption(QString::number(couponCount));
    for (Button* b : {Knappkopior, KnappSeKup, Knappkup}) b->setEnabled(true);
}

// The counts are reread on every activation, so numbers changed in another window show as soon as
// the player returns.
void TVindra::FormActivate() { ctx_.Actions->ShowRowCountTexts(RowCounts(ctx_.Model)); }

bool TVindra::FormCloseQuery() {
    // A value of exactly 1 closes without asking.
    if (ctx_.Model.SystemSaved == 1) return true;
    // Yes keeps the window open so that the player can save first; a
    // dismissed question keeps it open too. Only No closes unsaved.
    return ctx_.Dlg.Ask(SaveQuestion) == Reply::No;
}

// Closing the main window ends the whole application.
void TVindra::FormClose() { QCoreApplication::quit(); }

// ---------------------------------------------------------------- Wiring

void TVindra::ConnectHandlers() {
    ConnectButtons();
    ConnectGoalGrid();
    ConnectQuickConditions();
    ConnectEdits();
}

void TVindra::ConnectButtons() {
    AppContext& c = ctx_;
    SystemModel& m = c.Model;
    // The literals are UTF-8, so the Swedish letters come through intact.
    auto message = [&c](const char* text) { c.Dlg.Message(QString::fromUtf8(text)); };

    // KnappHKryss stays hidden and unbound: the public distribution is
    // fetched from the reduction window.
    // The result check of the system before belongs to no loaded system:
    // the load forgets it first.
    Button7->OnClick = [&c] { c.Actions->LoadSystemFile(); };
    Button8->OnClick = [&c] { c.Actions->SaveSystemFile(); };
    Button9->OnClick = [&c] { ExportOwnRows(c); };
    Button13->OnClick = [&c] { c.Actions->BuildSystem(); };
    Button21->OnClick = [&c] { c.Actions->Show(WindowId::Rett); };
    Button3->OnClick = [&c] { c.Actions->Show(WindowId::Spelprogram); };
    Button17->OnClick = [&c] { c.Actions->Show(WindowId::InfoInl); };
    Button18->OnClick = [&c, &m, message] {
        if (m.RowCount > 0)
            c.Actions->Show(WindowId::Lemnain);
        else
            message("Det finns inga rader.");
    };
    // HandedIn is cleared after the modal window returns, and it is cleared even when only the
    // message was shown.
    Knappreducera->OnClick = [&c, &m, message] {
        if (m.RowCount > 0)
            c.Actions->ShowModal(WindowId::Reducera);
        else
            message(NoRowsCompute);
        m.HandedIn = 0;
    };
    // This window opens if either the computed rows or the reduced rows exist.
    Knappraderna->OnClick = [&c, &m, message] {
        if (m.RowCount > 0 || m.ReducedRowCount > 0)
            c.Actions->Show(WindowId::Serad);
        else
            message(NoRowsCompute);
    };
    // Both coupon views require CouponsBuilt to be exactly 1, as set after "Minska antalet
    // kuponger".
    KnappSeKup->OnClick = [&c, &m, message] {
        if (m.CouponsBuilt == 1)
            c.Actions->ShowModal(WindowId::Kupongruta);
        else
            message(BuildCouponsFirst);
    };
    Knappkup->OnClick = [&c, &m, message] {
        if (m.CouponsBuilt == 1)
            c.Actions->Show(WindowId::Fyllikup);
        else
            message(BuildCouponsFirst);
    };
    Knappkopior->OnClick = [&c, &m, message] {
        if (m.RowCount > 0)
            c.Actions->Show(WindowId::Skriva);
        else
            message("Klicka först på \"Beräkna rader\".");
    };
    KnappMinskaKup->OnClick = [&c, &m, message] {
        if (m.RowCount > 0)
            c.Actions->BuildCoupons();
        else
            message(NoRowsCompute);
        m.HandedIn = 0;
    };
    Knappdelsystem->OnClick = [&c, &m, message] {
        if (m.RowCount > 0)
            c.Actions->Show(WindowId::Delsystem);
        else
            message("Det finns inga rader");
    };
    // Knappreg and CKnapp open the same about box.
    Knappreg->OnClick = [&c] { c.Actions->ShowModal(WindowId::AboutBox); };
    CKnapp->OnClick = [&c] { c.Actions->ShowModal(WindowId::AboutBox); };
    Button5->OnClick = [&c] { c.Actions->Show(WindowId::InfoPgm); };

    Button32->OnClick = [&c] { c.Actions->ShowModal(WindowId::Gruppvillkor); };
    Button20->OnClick = [&c] { c.Actions->ShowModal(WindowId::MatchvillkorF); };
    Button10->OnClick = [&c] { c.Actions->ShowModal(WindowId::LagvillkorF); };
    Button14->OnClick = [&c] { c.Actions->ShowModal(WindowId::MalvillkorF); };
    Button2->OnClick = [&c] { c.Actions->ShowModal(WindowId::ADVillkor); };
    Button1->OnClick = [&c] { c.Actions->ShowModal(WindowId::Matchresultat); };
    Button11->OnClick = [&c] { c.Actions->Show(WindowId::Poengf); };
    Button23->OnClick = [this, &c] {
        // Ticking the switch is a change like a click: its handler resets the rows.
        CBNr->SetChecked(true);
        c.Actions->ShowModal(WindowId::Nummer);
    };

    Button22->OnClick = [&c] {
        if (c.Dlg.Ask(QString::fromUtf8("Ska ranken raderas?")) == Reply::Yes) c.Actions->ResetSystem();
    };
    Button30->OnClick = [&c] { c.Actions->Show(WindowId::InfomarkeramalF); };
    Button28->OnClick = [&c] { c.Actions->Show(WindowId::AntalABCDF); };
    ButtonTkn->OnClick = [&c] { c.Actions->Show(WindowId::InfoTipsteckenF); };
    ButtonMal->OnClick = [&c] { c.Actions->Show(WindowId::InfoAntalmalimatchenF); };
    ButtonMalsk->OnClick = [&c] { c.Actions->Show(WindowId::InfoMalskillnadF); };
    Button12->OnClick = [&c] { c.Actions->Show(WindowId::InfoAntaltipsteckenF); };
    Button16->OnClick = [&c] { c.Actions->Show(WindowId::InfoTotaltantalmalF); };
    Button4->OnClick = [&c] { c.Actions->Show(WindowId::InfoHemtaFolkeF); };
    Button15->OnClick = [&c] { c.Actions->Show(WindowId::InfoKnapparF); };
    Button19->OnClick = [&c] { c.Actions->Show(WindowId::InfoEgnaR); };

    // Every "aktiv" switch: its tick goes into the model, and a change of it
    // discards the rows.
    const std::pair<CheckBox*, bool FilterSwitches::*> switches[] = {
        {CBMarkering, &FilterSwitches::Group}, {CBMvlk, &FilterSwitches::Match},   {CBlagvlk, &FilterSwitches::Team},
        {CBMalsk, &FilterSwitches::Goal},      {CBADvlk, &FilterSwitches::Letter}, {CBSperr, &FilterSwitches::Result},
        {CBPoeng, &FilterSwitches::Payout},    {CBNr, &FilterSwitches::Digit},
    };
    // A pointer to a FilterSwitches member lets one loop serve all eight switches. The handler
    // captures cb and field by value because the array is local to this method.
    for (const auto& [cb, field] : switches) {
        cb->OnClick = [this, cb, field] {
            ctx_.Model.Switches.*field = cb->Checked();
            ResetRowsNow();
        };
        // The current ticks are copied into the model now, so the model matches the boxes before
        // any click.
        m.Switches.*field = cb->Checked();
    }

    // The count selector reacts to the mouse-up of any button on the square
    // or on its digit.
    for (int n = 2; n <= 4; ++n) {
        // The shape and its digit both select, and the mouse button pressed is ignored.
        Ring[n]->OnMouseUp = [this, n](MouseButton) { MatchCountSelected(n); };
        Siffra[n]->OnMouseUp = [this, n](MouseButton) { MatchCountSelected(n); };
    }
}

void TVindra::ConnectGoalGrid() {
    // The letter shape S and its label L route to the same handler, so a click on either acts the
    // same.
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            K[t][g]->OnClick = [this, t, g] { GoalCellClicked(t, g); };
            for (int k = 1; k <= 4; ++k) {
                S[t][g][k]->OnMouseDown = [this, t, g, k](MouseButton) { GoalLetterPressed(t, g, k); };
                L[t][g][k]->OnMouseDown = [this, t, g, k](MouseButton) { GoalLetterPressed(t, g, k); };
            }
        }
    for (int t = 1; t <= TeamCount; ++t)
        for (int k = 1; k <= 4; ++k) {
            // Range5 and Range10 differ only in the upTo value passed, 5 or 10.
            Range5[t][k]->OnMouseDown = [this, t, k](MouseButton) { RangeTogglePressed(t, k, 5); };
            Range10[t][k]->OnMouseDown = [this, t, k](MouseButton) { RangeTogglePressed(t, k, 10); };
        }
}

void TVindra::ConnectQuickConditions() {
    SystemModel& m = ctx_.Model;
    // 191 cells: 4 matches × (3 signs + 21 goal sums + 11 differences) = 140, plus 4 letters × 9
    // counts = 36, plus 3 signs × 5 counts = 15.
    quick_.reserve(191);
    // Binds a label to its table entry and returns its index in quick_.
    auto bind = [this](Label* cell, auto& entry, bool letterCount = false) {
        using Entry = std::remove_reference_t<decltype(entry)>;
        // Get and Set hold references into the model's tables, so the model must outlive this
        // window. Entry is the table's own element type, so one lambda serves tables of any
        // integral type.
        quick_.push_back({cell, [&entry] { return static_cast<int>(entry); },
                          [&entry](int v) { entry = static_cast<Entry>(v); }, letterCount});
        const std::size_t i = quick_.size() - 1;
        // The handler captures an index, not a pointer, so later push_backs that move quick_ leave
        // it valid.
        cell->OnClick = [this, i] { QuickCellClicked(quick_[i]); };
        return static_cast<int>(i);
    };

    for (int i = 1; i <= 4; ++i) {
        for (int s = 1; s <= 3; ++s) bind(LMSign[i][s], m.MatchSignAllowed[i][s]);
        std::vector<int> low, high, diff;
        // Sums 0..10 go into low and sums 11..20 into high, giving 11 and 10 cells.
        for (int n = 0; n <= 20; ++n) (n <= 10 ? low : high).push_back(bind(LMGoals[i][n], m.MatchGoalsAllowed[i][n]));
        for (int n = 0; n <= 10; ++n) diff.push_back(bind(LMS[i][n], m.MatchDiffAllowed[i][n]));
        // The six squares of the match: forbid and allow, for goal sums
        // 0-10, goal sums 11-20 and differences 0-F.
        int square = 0;
        for (const std::vector<int>* cells : {&low, &high, &diff})
            for (int v = 0; v < 2; ++v) ranges_.push_back({rangeSquares_[i][square++], *cells, v});
    }
    for (int k = 1; k <= 4; ++k)
        for (int n = 0; n <= 8; ++n) bind(SLetter[k][n], m.LetterCountAllowed[k][n], true);
    for (int s = 1; s <= 3; ++s)
        for (int n = 0; n <= 4; ++n) bind(LSignCount[s][n], m.SignCountAllowed[s][n]);

    // ranges_ is complete before any handler is bound, and each handler captures its index r.
    for (std::size_t r = 0; r < ranges_.size(); ++r)
        ranges_[r].Square->OnMouseDown = [this, r](MouseButton) { RangeSquarePressed(ranges_[r]); };
}

void TVindra::ConnectEdits() {
    SystemModel& m = ctx_.Model;
    EVindranr->OnExit = [this] { GameNumberExit(); };
    EInsats->OnExit = [this] { StakeExit(); };
    // The bounds are given per match: 20 goals for the total and 10 each for home and away.
    // GoalLimitExit multiplies the bound by the match count.
    EMinmal->OnExit = [this, &m] { GoalLimitExit(EMinmal, m.TotalGoalsMin, 20); };
    EMaxmal->OnExit = [this, &m] { GoalLimitExit(EMaxmal, m.TotalGoalsMax, 20); };
    EMinmalH->OnExit = [this, &m] { GoalLimitExit(EMinmalH, m.HomeGoalsMin, 10); };
    EMaxmalH->OnExit = [this, &m] { GoalLimitExit(EMaxmalH, m.HomeGoalsMax, 10); };
    EMinmalB->OnExit = [this, &m] { GoalLimitExit(EMinmalB, m.AwayGoalsMin, 10); };
    EMaxmalB->OnExit = [this, &m] { GoalLimitExit(EMaxmalB, m.AwayGoalsMax, 10); };
    // The system name and date are part of the saved system: typing in them
    // is a change the player has not saved.
    for (Edit* e : {ESystemnamn, ESpeldatum})
        connect(e, &QLineEdit::textEdited, this, [this] { ctx_.Model.SystemSaved = 0; });
    ESystemnamn->OnChange = [this, &m] { m.SystemName = ESystemnamn->Text().toStdString(); };
    ESpeldatum->OnChange = [this, &m] { m.PlayDate = ESpeldatum->Text().toStdString(); };
    // The model holds the limit texts as they stand, from the start texts on.
    for (Edit* e : {EMinmal, EMaxmal, EMinmalH, EMaxmalH, EMinmalB, EMaxmalB})
        e->OnChange = [this] { StoreLimitTexts(); };
    // The edits already hold their start texts, and no OnChange ran for them, so the texts are
    // copied here once.
    StoreLimitTexts();
    m.SystemName = ESystemnamn->Text().toStdString();
    m.PlayDate = ESpeldatum->Text().toStdString();
}

// ---------------------------------------------------------------- Goal grid

void TVindra::GoalLetterPressed(int team, int goal, int letter) {
    // The click is encoded as letter × 100 + goal. For example, letter 3 on goal 7 gives 307. The
    // team is passed separately.
    ctx_.Model.ClickCode = letter * 100 + goal;
    ctx_.Actions->ShowRankChange(ToggleRankTeam(ctx_.Model, *ctx_.Host, team));
}

void TVindra::GoalCellClicked(int team, int goal) {
    ctx_.Model.ClickCode = GoalCellClickCode(ctx_.Model, team, goal);
    ctx_.Actions->ShowRankChange(ToggleRankTeam(ctx_.Model, *ctx_.Host, team));
}

void TVindra::RangeTogglePressed(int team, int letter, int upTo) {
    ctx_.Actions->ShowRankChange(ToggleRankTeamRange(ctx_.Model, *ctx_.Host, team, letter, upTo));
}

// ---------------------------------------------------------------- Quick conditions

void TVindra::QuickCellClicked(QuickCell& cell) {
    // The entry toggles between 0 and 1. Any nonzero entry, such as 2, becomes 0.
    const int entry = cell.Get() == 0 ? 1 : 0;
    cell.Set(entry);
    cell.Cell->SetColor(AllowedColor(entry == 1));
    ResetRowsNow();
}

void TVindra::RangeSquarePressed(const RangeSquare& square) {
    // Every cell of the block takes the square's value, and the rows are reset once after the
    // loop. For example, "allow" for sums 11..20 sets ten cells to 1.
    for (int i : square.Cells) {
        QuickCell& cell = quick_[static_cast<std::size_t>(i)];
        cell.Set(square.Value);
        cell.Cell->SetColor(AllowedColor(square.Value == 1));
    }
    ResetRowsNow();
}

void TVindra::ShowQuickConditions() {
    for (QuickCell& cell : quick_) {
        const int entry = cell.Get();
        // Letter-count cells show allowed for any nonzero entry; the other cells only for exactly
        // 1.
        cell.Cell->SetColor(AllowedColor(cell.LetterCount ? entry != 0 : entry == 1));
    }
}

void TVindra::ShowGoalLimitsAndStake() {
    const SystemModel& m = ctx_.Model;
    const std::pair<Edit*, int> texts[] = {
        {EMinmal, m.TotalGoalsMin}, {EMaxmal, m.TotalGoalsMax}, {EMinmalH, m.HomeGoalsMin}, {EMaxmalH, m.HomeGoalsMax},
        {EMinmalB, m.AwayGoalsMin}, {EMaxmalB, m.AwayGoalsMax}, {EVindranr, m.GameNumber},  {EInsats, m.Stake},
    };
    for (const auto& [edit, value] : texts) edit->SetText(QString::number(value));
}

void TVindra::ShowRankColours() {
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            const int letter = ctx_.Model.GoalMarks[t][g];
            // A letter outside 0..4 leaves the cell's colour as it was.
            if (letter >= 0 && letter <= 4) K[t][g]->SetColor(LetterColor(letter));
        }
}

void TVindra::ResetRowsNow() { ctx_.Actions->ShowRowsDiscarded(ResetRows(ctx_.Model)); }

void TVindra::TickPayoutSwitch(bool ticked) { CBPoeng->SetChecked(ticked); }

void TVindra::EnablePayoutSwitch(bool enabled) { CBPoeng->setEnabled(enabled); }

// ---------------------------------------------------------------- Count selector

void TVindra::MatchCountSelected(int n) {
    SystemModel& m = ctx_.Model;
    // Choosing the count already in use asks nothing.
    if (m.MatchCount == n) return;
    if (ctx_.Dlg.Ask(QString::fromUtf8("Ska antalet matcher ändras?")) != Reply::Yes) return;
    // Yes to saving first leaves everything as it was, and so does a
    // dismissed question: only No lets the switch throw the system away.
    if (m.SystemSaved == 0 && ctx_.Dlg.Ask(SaveQuestion) != Reply::No) return;
    // The draw selection is cleared before the reset, and only afterwards is the new count set and
    // shown.
    m.SelectedDraw = 0;
    ctx_.Actions->ResetSystem();
    ctx_.Actions->ShowMatchCountSwitch(SetMatchCount(m, n));
}

void TVindra::ShowMatchCount(int n) {
    // Only the rules of the chosen set stay visible; the other two sets are hidden.
    auto showFrame = [this](int set) {
        for (int s = 2; s <= 4; ++s)
            for (QWidget* rule : frames_[s]) rule->setVisible(s == set);
    };
    auto showMatch = [this](int match, bool visible) {
        for (QWidget* w : matchWidgets_[match]) w->setVisible(visible);
    };

    // The blocks run in turn, so the last one that applies wins. For n = 4, frame 3 is shown and
    // then replaced by frame 4, and both vertical rules end up visible.
    if (n == 2) {
        showFrame(2);
        Shape89->hide();
        Shape149->hide();
    }
    // All four match titles go back to "Match 1".."Match 4" on every call.
    for (int i = 1; i <= 4; ++i) ShowMatchName(i, "Match " + QString::number(i));
    ShowMatchCountRing(n);
    EnableCountCells(n);

    showMatch(3, n >= 3);
    if (n >= 3) {
        showFrame(3);
        Shape149->hide();
        Shape89->show();
    }
    showMatch(4, n == 4);
    if (n == 4) {
        showFrame(4);
        Shape89->show();
        Shape149->show();
    }
}

void TVindra::ShowMatchCountRing(int n) {
    for (int c = 2; c <= 4; ++c) {
        const bool selected = c == n;
        const QColor fill = selected ? colors::Aqua : colors::White;
        Ring[c]->SetBrush(fill);
        Siffra[c]->SetColor(fill);
        Siffra[c]->SetBold(selected);
    }
}

void TVindra::EnableCountCells(int n) {
    // Counts that cannot occur with fewer matches take no clicks.
    for (int k = 1; k <= 4; ++k)
        for (int v = 5; v <= 8; ++v) SLetter[k][v]->setEnabled(v <= 2 * n);
    for (int s = 1; s <= 3; ++s)
        for (int v = 3; v <= 4; ++v) LSignCount[s][v]->setEnabled(v <= n);
}

// ---------------------------------------------------------------- Edits

void TVindra::GameNumberExit() {
    SystemModel& m = ctx_.Model;
    const std::optional<long long> v = WholeNumber(EVindranr->Text());
    // Only 1..10 is accepted. Text that is not a whole number, is out of range or is unchanged
    // keeps the model value, and only a real change clears SystemSaved.
    if (v && *v >= 1 && *v <= 10 && *v != m.GameNumber) {
        m.GameNumber = static_cast<Integer>(*v);
        m.SystemSaved = 0;
    }
    // The edit is always rewritten from the model, so " 05" shows as "5" and rejected text is
    // replaced.
    EVindranr->SetText(QString::number(m.GameNumber));
}

void TVindra::StakeExit() {
    SystemModel& m = ctx_.Model;
    const std::optional<long long> v = WholeNumber(EInsats->Text());
    // The stake is accepted only from 1 to 921, under the same rules as the game number.
    if (v && *v >= 1 && *v <= 921 && *v != m.Stake) {
        m.Stake = static_cast<Integer>(*v);
        m.SystemSaved = 0;
    }
    EInsats->SetText(QString::number(m.Stake));
}

void TVindra::StoreLimitTexts() {
    // The order is total, home and away, each as min then max.
    ctx_.Model.LimitTexts =
        GoalLimitTexts{EMinmal->Text().toStdString(),  EMaxmal->Text().toStdString(),  EMinmalH->Text().toStdString(),
                       EMaxmalH->Text().toStdString(), EMinmalB->Text().toStdString(), EMaxmalB->Text().toStdString()};
}

void TVindra::GoalLimitExit(Edit* edit, Byte& limit, int boundPerMatch) {
    SystemModel& m = ctx_.Model;
    // The bound scales with the match count. For example, a home limit with 4 matches has the
    // bound 40. The current limit is passed in as well.
    const int value = ClampGoalLimitText(edit->Text().toStdString(), limit, boundPerMatch * m.MatchCount);
    // The value the clamp returns is written back, so the edit always shows what the model will
    // hold.
    edit->SetText(QString::number(value));
    if (value != limit) {
        // A new limit is a new condition: the rows on screen no longer match it.
        limit = static_cast<Byte>(value);
        ResetRowsNow();
    }
}

}  // namespace vindra
