/*
 * Runs the "Systemutskrift" window. The constructor lays out the choice boxes, range radios,
 * margin edits and buttons, then loads the saved settings from the program folder. Settings() and
 * ApplySettings() move the options between the controls, the printer and one PrintSettings value,
 * so "Spara" and the start-up read use the same shape. "Skriv" gathers the ticks into a
 * PrintoutChoice and checks it against the model. It refuses a page that is too small before any
 * job starts, and only then opens one print session and prints the system. The font and
 * orientation word are kept in members rather than controls, and are kept in step with the
 * printer.
 */
#include "printing/Skriv.h"

#include <QButtonGroup>
#include <algorithm>

#include "context/PrintSession.h"
#include "model/FileStore.h"
#include "model/SystemModel.h"
#include "platform/Colors.h"
#include "platform/Layout.h"
#include "platform/Services.h"
#include "printing/Anteckna.h"
#include "printing/PrintFont.h"
#include "printing/core/SettingsLines.h"

namespace vindra {

namespace {

// This is the upper limit of the "från" and "till" coupon spin edits; the range that is printed is
// the one CheckPrintout returns.
constexpr int RangeMax = 10000;
// The six texts kept per draw; the fourth is its close date and time.

FormStyle PrintoutStyle() {
    FormStyle s;
    s.Color = colors::Silver;
    s.Placement = FormPlacement::MainFormCenter;
    s.MinimizeBox = false;
    return s;
}

// Appends "er" to every count but one: 3 with " rad" gives "3 rader", 1 gives "1 rad", and 0 gives
// "0 rader".
QString CountPluralUnlessOne(int n, const char* one) { return QString::number(n) + one + (n == 1 ? "" : "er"); }

}  // namespace

TSkriva::TSkriva(AppContext& ctx) : Form("Skriva", "Systemutskrift", 429, 413, PrintoutStyle()), ctx_(ctx) {
    // Two column x positions and the vertical pitch of the rows: CBKupong sits at 70 + 5 * 22 =
    // 180, and the "från" edits at 70 + 6 * 22 = 202.
    constexpr int left = 28, right = 262, row = 22;
    BuildControls(
        this,
        {
            // The two count boxes.
            ControlSpec{ControlKind::Shape, "Shape2", 16, 8, 120, 22}.Fill(colors::Yellow).Pen(colors::Gray),
            ControlSpec{&Labelkuponger, "Labelkuponger", 20, 12, 112, 14, "0 kuponger"}.Centre(),
            ControlSpec{ControlKind::Shape, "Shape3", 150, 8, 120, 22}.Fill(colors::Yellow).Pen(colors::Gray),
            ControlSpec{&Labelrader, "Labelrader", 154, 12, 112, 14, "0 rader"}.Centre(),
            {&Label1, "Label1", 24, 40, 300, 14, "Markera vad som ska skrivas."},
            ControlSpec{ControlKind::Shape, "Shape1", 16, 58, 397, 200}.Fill(colors::Silver).Pen(colors::Maroon),
            // Left column.
            {&CBRamen, "CBRamen", left, 70, 220, 17, "Systemramen, valda mål"},
            ControlSpec{&CBFolket, "CBFolket", left, 70 + row, 220, 17, "Folkets tips, kryssfördelningen"}.Disabled(),
            {&CBOvrigt, "CBOvrigt", left, 70 + 2 * row, 17, 17},
            {ControlKind::Label, "Label4", left + 18, 70 + 2 * row + 1, 180, 14, "Övriga villkor från"},
            {ControlKind::Label, "Label5", left + 18, 70 + 2 * row + 14, 180, 14, "huvudskärmbilden"},
            {&CBAnteckningar, "CBAnteckningar", left, 70 + 4 * row, 180, 17, "Anteckningar"},
            {&CBKupong, "CBKupong", left, 70 + 5 * row, 180, 17, "Kuponger"},
            {&RBdel, "RBdel", left + 12, 70 + 6 * row + 2, 50, 17, "från"},
            ControlSpec{&SEfran, "SEfran", left + 64, 70 + 6 * row, 60, 21}.Range(1, RangeMax, 1),
            {ControlKind::Label, "Label3", left + 130, 70 + 6 * row + 4, 20, 14, "till"},
            ControlSpec{&SEtill, "SEtill", left + 152, 70 + 6 * row, 60, 21}.Range(1, RangeMax, 1),
            {&RBAlla, "RBAlla", left + 12, 70 + 7 * row + 4, 50, 17, "alla"},
            ControlSpec{&CBKuponger, "CBKuponger", left, 70 + 8 * row, 120, 17, "Kuponger/rader"}.Hidden(),
            // Right column.
            {&CBMarkeringar, "CBMarkeringar", right, 70, 140, 17, "Markeringar"},
            {&CBMatchvillkor, "CBMatchvillkor", right, 70 + row, 140, 17, "Matchvillkor"},
            {&CBLagvillkor, "CBLagvillkor", right, 70 + 2 * row, 140, 17, "Lagvillkor"},
            {&CBMalvillkor, "CBMalvillkor", right, 70 + 3 * row, 140, 17, "Målvillkor"},
            {&CBABCDVillkor, "CBABCDVillkor", right, 70 + 4 * row, 140, 17, "ABCD-villkor"},
            {&CBMatchresultat, "CBMatchresultat", right, 70 + 5 * row, 140, 17, "Matchresultat"},
            {&CBUtd, "CBUtd", right, 70 + 6 * row, 140, 17, "Utdelningsintervall"},
            {&CBNr, "CBNr", right, 70 + 7 * row, 140, 17, "Par, tretal mm"},
            // Margins.
            {ControlKind::Label, "Label6", 28, 278, 170, 14, "Topp- och bottenmarginal"},
            ControlSpec{&SETmarg, "SETmarg", 200, 274, 60, 21}.Range(1, 1000, 15),
            {ControlKind::Label, "Label8", 266, 278, 30, 14, "mm"},
            {ControlKind::Label, "Label7", 28, 308, 170, 14, "Vänster- och högermarginal"},
            ControlSpec{&SEVmarg, "SEVmarg", 200, 304, 60, 21}.Range(1, 1000, 15),
            {ControlKind::Label, "Label9", 266, 308, 30, 14, "mm"},
            // Buttons.
            {&Button5, "Button5", 6, 372, 68, 25, "Spara"},
            {&Button4, "Button4", 76, 372, 68, 25, "Skrivarval"},
            {&Button2, "Button2", 146, 372, 68, 25, "Teckensnitt"},
            {&Button6, "Button6", 216, 372, 68, 25, "Anteckningar"},
            {&Button3, "Button3", 286, 372, 68, 25, "Skriv"},
            {&Button1, "Button1", 356, 372, 68, 25, "Tillbaka"},
        });

    // A disabled caption stays readable on the silver window.
    QPalette greyed = CBFolket->palette();
    greyed.setColor(QPalette::Disabled, QPalette::WindowText, colors::Gray);
    greyed.setColor(QPalette::Disabled, QPalette::ButtonText, colors::Gray);
    CBFolket->setPalette(greyed);

    // The group makes the two radios exclusive; "alla" stays ticked until saved settings say
    // otherwise.
    rangeGroup_ = new QButtonGroup(this);
    rangeGroup_->addButton(RBAlla);
    rangeGroup_->addButton(RBdel);
    RBAlla->SetChecked(true);

    Button3->OnClick = [this] { Button3Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button6->OnClick = [this] { Button6Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    OnActivate = [this] { FormActivate(); };
    // FormCreate runs last because it reads Settings() from the controls, writes back into them
    // and goes through rangeGroup_, so all of these must exist by then.
    FormCreate();
}

void TSkriva::ResetPrintRange() {
    // With both ends at 1, "från" and "till" select only coupon 1.
    SEfran->SetValue(1);
    SEtill->SetValue(1);
}

void TSkriva::EnableDistributionChoice() { CBFolket->setEnabled(true); }

void TSkriva::ClearDistributionChoice() {
    // Choice() reads CBFolket's tick whether or not it is enabled, so the untick is what keeps a
    // cleared distribution out of the printout.
    CBFolket->SetChecked(false);
    CBFolket->setEnabled(false);
}

// ---------------------------------------------------------------- settings

void TSkriva::SetRangeChoice(bool all, bool part) {
    // Unticking the ticked radio of an exclusive group needs the group open.
    rangeGroup_->setExclusive(false);
    // With both flags set, only "alla" ends up ticked. With all false and part true, only "från"
    // is ticked. With neither, both are unticked, which the group would not allow while exclusive.
    RBAlla->SetChecked(all);
    RBdel->SetChecked(part && !all);
    rangeGroup_->setExclusive(true);
}

PrintSettings TSkriva::Settings() const {
    // A snapshot of the controls plus the font and orientation members. The orientation is empty
    // until a file or "Skrivarval" sets it. CBKuponger is hidden, yet it is still saved and
    // restored.
    PrintSettings s;
    s.Frame = CBRamen->Checked();
    s.Other = CBOvrigt->Checked();
    s.CouponsRows = CBKuponger->Checked();
    s.Notes = CBAnteckningar->Checked();
    s.TopMarginMm = SETmarg->Value();
    s.SideMarginMm = SEVmarg->Value();
    s.All = RBAlla->Checked();
    s.Part = RBdel->Checked();
    s.Font = printoutFont_;
    s.Orientation = orientationWord_.toStdString();
    return s;
}

void TSkriva::ApplySettings(const PrintSettings& s) {
    CBRamen->SetChecked(s.Frame);
    CBOvrigt->SetChecked(s.Other);
    CBKuponger->SetChecked(s.CouponsRows);
    CBAnteckningar->SetChecked(s.Notes);
    SETmarg->SetValue(s.TopMarginMm);
    SEVmarg->SetValue(s.SideMarginMm);
    SetRangeChoice(s.All, s.Part);
    printoutFont_ = s.Font;
    // The printer gets the font at once, the same way Button2Click keeps it in step with
    // printoutFont_.
    ctx_.Prn.SetFont(printoutFont_);
    // An empty orientation leaves both the printer and the stored word untouched. Any non-empty
    // word other than "Portrett" switches the printer to landscape, while the word itself is kept
    // as it was read.
    if (!s.Orientation.empty()) {
        ctx_.Prn.SetPortrait(s.Orientation == "Portrett");
        orientationWord_ = QString::fromStdString(s.Orientation);
    }
}

// A file that cannot be read, or that is too large or begins with no line
// of text, is passed over like a missing one, without a message.
void TSkriva::FormCreate() {
    const FileReadResult file =
        ReadFileChecked(ProgramFile(ctx_.Model.ProgramFolder, PrintSettingsFileName), MaxSettingsFileBytes, IsTextLine);
    if (!file.Ok()) return;
    // The current control values are handed in as the starting settings, and whatever
    // ReadPrintSettings returns is applied over the controls.
    ApplySettings(ReadPrintSettings(file.Bytes, Settings()).Settings);
}

void TSkriva::FormActivate() {
    // Rebuilt on every activation, so the counts follow the model as it stands when the window
    // comes to the front.
    Labelrader->SetCaption(CountPluralUnlessOne(ctx_.Model.RowCount, " rad"));
    Labelkuponger->SetCaption(CountPluralUnlessOne(ctx_.Model.CouponCount, " kupong"));
}

// "Spara": the 15 lines, replacing the file.
void TSkriva::Button5Click() {
    const auto path = ProgramFile(ctx_.Model.ProgramFolder, PrintSettingsFileName);
    const PrintSettings settings = Settings();
    // The message about characters the font name loses is only a warning; the file is still
    // written.
    if (const std::string lost = LostCharactersMessage(settings.Font.Name); !lost.empty())
        ctx_.Dlg.Message(QString::fromStdString(lost));
    // A failed write reports the path together with the write result; the window's settings are
    // unchanged either way.
    if (const FileWriteResult written = WriteFileReplacing(path, PrintSettingsBytes(settings)); !written)
        ctx_.Dlg.Message(QString::fromStdString(CannotWriteFileMessage(path, written)));
}

// "Skrivarval": the orientation the printer has afterwards, confirmed or not.
void TSkriva::Button4Click() {
    (void)ctx_.Prn.Setup();
    // Setup's result is discarded. The word follows the printer's orientation afterwards, so a
    // cancelled dialog simply re-reads the current orientation.
    orientationWord_ = ctx_.Prn.Portrait() ? "Portrett" : "Landskap";
}

// "Teckensnitt": the dialog's font, chosen or unchanged, is the printout's.
void TSkriva::Button2Click() {
    // A cancelled dialog gives no value and the font stays as it was; the printer receives the
    // font in both cases.
    if (const auto chosen = ctx_.Dlg.ChooseFont(printoutFont_)) printoutFont_ = *chosen;
    ctx_.Prn.SetFont(printoutFont_);
}

// Only opens the notes window; the notes themselves are fetched when "Skriv" runs with
// "Anteckningar" ticked.
void TSkriva::Button6Click() { ctx_.Actions->Show(WindowId::Anteckningar); }

void TSkriva::Button1Click() { CloseForm(); }

// ---------------------------------------------------------------- the printout

PrintoutChoice TSkriva::Choice() const {
    // From and To are taken unclamped, exactly as the spin edits hold them; CheckPrintout works
    // from these raw values.
    PrintoutChoice c;
    c.Frame = CBRamen->Checked();
    c.Public = CBFolket->Checked();
    c.Coupons = CBKupong->Checked();
    c.Notes = CBAnteckningar->Checked();
    c.PartRange = RBdel->Checked();
    c.From = SEfran->Value();
    c.To = SEtill->Value();
    // A group is printed when it is chosen here and its "aktiv" switch is ticked.
    const FilterSwitches& on = ctx_.Model.Switches;
    ConditionGates& g = c.Conditions;
    // "Övriga villkor" has no switch of its own in the model, so only its tick decides.
    g.Quick = CBOvrigt->Checked();
    g.Group = CBMarkeringar->Checked() && on.Group;
    g.Match = CBMatchvillkor->Checked() && on.Match;
    g.Team = CBLagvillkor->Checked() && on.Team;
    g.Goal = CBMalvillkor->Checked() && on.Goal;
    g.Letter = CBABCDVillkor->Checked() && on.Letter;
    g.Result = CBMatchresultat->Checked() && on.Result;
    g.Payout = CBUtd->Checked() && on.Payout;
    g.Digit = CBNr->Checked() && on.Digit;
    return c;
}

PrintoutTexts TSkriva::Texts() const {
    PrintoutTexts t;
    const SystemModel& m = ctx_.Model;
    t.SystemName = m.SystemName;
    t.PlayDate = m.PlayDate;
    for (int mt = 1; mt <= MaxMatches; ++mt) t.MatchNames[mt] = m.MatchNames[mt];
    // A selected draw outside 1..MaxDraws, such as 0, leaves DrawClose at its default.
    if (m.SelectedDraw >= 1 && m.SelectedDraw <= MaxDraws) t.DrawClose = m.DrawList[m.SelectedDraw].CloseText;
    for (int tm = 1; tm <= TeamCount; ++tm) t.Teams[tm] = m.TeamNames[tm];
    return t;
}

// "Skriv": the checks, the page values before any job, then the one job.
void TSkriva::Button3Click() {
    const SystemModel& m = ctx_.Model;
    // The choice is taken once, so the check and the printout both see the same ticks.
    const PrintoutChoice choice = Choice();
    // A non-empty message ends the click before the printer is touched; otherwise start.Range is
    // the coupon range passed to PrintSystem.
    const PrintoutStart start = CheckPrintout(choice, m);
    if (!start.Message.empty()) {
        ctx_.Dlg.Message(QString::fromStdString(start.Message));
        return;
    }
    // When this returns false, the click ends with nothing printed.
    if (!PrinterChosen(ctx_.Prn, ctx_.Dlg)) return;

    // A page too small is refused before a job begins, so no blank sheet
    // comes out of the printer.
    PrinterCanvas canvas(ctx_.Prn);
    // The font is set on the canvas first because the width test below measures WidestPrintedLine
    // in it.
    canvas.SetFont(printoutFont_);
    // The spin edits allow 1..1000 mm, so both margins are clamped to MarginMinMm..MarginMaxMm
    // before the page is laid out.
    const PageValues page = ComputePageValues(PageOf(ctx_.Prn), printoutFont_.Points(),
                                              std::clamp(SETmarg->Value(), MarginMinMm, MarginMaxMm),
                                              std::clamp(SEVmarg->Value(), MarginMinMm, MarginMaxMm));
    if (PrintAreaTooSmall(page, canvas.TextWidth(WidestPrintedLine))) {
        ctx_.Dlg.Message("För liten skrivyta. Välj mindre tecken/marginal.");
        return;
    }

    NotesForPrint notes;
    // Notes are included only when ticked and when the notes window exists; otherwise an empty
    // NotesForPrint goes to the printout.
    if (choice.Notes && ctx_.Anteckningar) notes = ctx_.Anteckningar->ForPrint();
    const PrintoutTexts texts = Texts();
    PrintSession session(ctx_.Prn, ctx_.Dlg);
    // When the session does not begin, End is never reached and nothing is printed.
    if (!session.Begin("Systemutskrift")) return;
    PrintJob job(canvas, page, printoutFont_);
    // Everything is printed into this one job, which session.End closes.
    PrintSystem(job, m, texts, choice, start.Range, notes);
    session.End();
}

void TSkriva::EnablePublicDistribution() { CBFolket->setEnabled(true); }

void TSkriva::DisablePublicDistribution() {
    // The tick is cleared as well as the enabling, for the same reason as in
    // ClearDistributionChoice.
    CBFolket->SetChecked(false);
    CBFolket->setEnabled(false);
}

}  // namespace vindra
