/*
 * Runs the coupon-filling window: a fixed layout of panels with radio groups for the game number
 * and play day, stake check boxes, and spin edits for margins, stretches, number placement and the
 * range of coupons to print. Creation reads the saved settings file and ticks the stake boxes.
 * Each activation pulls counts, game number and stake from the shared model, while clicks on the
 * radios and stake boxes write back to that model and the main window. Printing checks the range,
 * clamps it to the built coupons, makes sure a printer is chosen, sets up the layout with the mark
 * font on the printer and draws one sheet per coupon inside a print session.
 */
#include "printing/Fyllkupong.h"

#include <QButtonGroup>
#include <algorithm>

#include "context/PrintSession.h"
#include "model/FileStore.h"
#include "model/SystemModel.h"
#include "platform/Colors.h"
#include "platform/Layout.h"
#include "platform/Services.h"
#include "printing/PrintFont.h"
#include "printing/core/SettingsLines.h"

namespace vindra {

namespace {

// Title of both print jobs this window starts, the coupons and the test coupon.
const char* const JobTitle = "Vavuruzuzevi";
// Entry 0 is empty so that day d (1..7) indexes both tables directly, as the 1-based control
// tables do.
const char* const DayNames[8] = {"", "mandag", "tisdag", "onsdag", "torsdag", "fredag", "lordag", "sondag"};
const char* const DayCaptions[8] = {"", "Må", "Ti", "On", "To", "Fr", "Lö", "Sö"};

FormStyle FillingStyle() {
    FormStyle s;
    s.Color = colors::BtnFace;
    s.Placement = FormPlacement::ScreenCenter;
    s.MinimizeBox = false;
    return s;
}

// A framed panel with its caption on the frame.
std::vector<ControlSpec> Panel(const char* name, const char* caption, int left, int top, int width, int height,
                               int captionWidth) {
    // The frame starts 7 pixels below the panel's top, so the frame line runs through the middle
    // of the 14-pixel caption; Panel1 at top 0 and height 136 gets a frame from y 7 to 136 and a
    // caption from y 0 to 14.
    return {
        ControlSpec{ControlKind::Shape, name, left, top + 7, width, height - 7}.Fill(colors::BtnFace).Pen(colors::Gray),
        ControlSpec{ControlKind::Label, QString(name) + "Caption", left + 8, top, captionWidth, 14,
                    QString::fromUtf8(caption)}
            .Fill(colors::BtnFace),
    };
}

// Adds "er" only above one: 3 gives "3 rader", 1 gives "1 rad", and 0 also gives "0 rad".
QString CountPluralAboveOne(int n, const char* one) { return QString::number(n) + one + (n > 1 ? "er" : ""); }

}  // namespace

TFyllikup::TFyllikup(AppContext& ctx) : Form("Fyllikup", "Fylla i kuponger", 510, 338, FillingStyle()), ctx_(ctx) {
    // Panels first, their controls on top.
    std::vector<ControlSpec> table;
    // Each panel gives two specs, frame and caption; Panel6 has an empty caption of width 0.
    for (auto panel :
         {Panel("Panel1", "VINDRA nummer", 8, 0, 150, 136, 84), Panel("Panel2", "Speldag", 166, 0, 160, 136, 48),
          Panel("Panel3", "Insats - kronor per rad ", 334, 0, 168, 136, 132),
          Panel("Panel4", "Marginaler", 8, 162, 160, 92, 66), Panel("Panel5", "Skrivytan", 176, 162, 160, 92, 58),
          Panel("Panel6", "", 344, 162, 158, 92, 0)})
        table.insert(table.end(), panel.begin(), panel.end());

    // Two columns of five: n = 7 lands in column (7-1)/5 = 1 at x 86 and row (7-1)%5 = 1 at y 45.
    for (int n = 1; n <= 10; ++n)
        table.push_back({&vindranr[n], QString("vindranr%1").arg(n), 18 + 68 * ((n - 1) / 5), 24 + 21 * ((n - 1) % 5),
                         50, 17, QString::number(n)});
    // Monday to Thursday fill the first column and Friday to Sunday the second; ingendag then
    // takes the fourth row of the second column, y 87, under Sunday at y 66.
    for (int d = 1; d <= 7; ++d)
        table.push_back({&Speldag[d], DayNames[d], d <= 4 ? 176 : 234, 24 + 21 * ((d - 1) % 4), 44, 17,
                         QString::fromUtf8(DayCaptions[d])});
    table.push_back({&ingendag, "ingendag", 234, 87, 90, 17, "kryssa inget"});
    for (int i = 1; i <= 7; ++i) {
        // StakeBoxValues counts from 0 while Insats counts from 1, hence i - 1; each box is named
        // and captioned by its value, not by its position.
        const int value = StakeBoxValues[static_cast<std::size_t>(i - 1)];
        table.push_back({&Insats[i], QString("Insats%1").arg(value), i <= 4 ? 344 : 414, 24 + 21 * ((i - 1) % 4), 50,
                         17, QString::number(value)});
    }

    const std::vector<ControlSpec> rest = {
        {&Labelrader, "Labelrader", 10, 142, 150, 16, "0 rader"},
        {&Labelkuponger, "Labelkuponger", 168, 142, 150, 16, "0 kuponger"},
        {ControlKind::Label, "Label3", 16, 186, 88, 14, "Vänstermarginal"},
        ControlSpec{&Venster, "Venster", 104, 182, 58, 21}.Range(CouponMarginMin, CouponMarginMax, 250),
        {ControlKind::Label, "Label4", 16, 216, 88, 14, "Toppmarginal"},
        ControlSpec{&topp, "topp", 104, 212, 58, 21}.Range(CouponMarginMin, CouponMarginMax, 350),
        {ControlKind::Label, "Label5", 184, 186, 92, 14, "Skrivytans höjd"},
        ControlSpec{&Justhojd, "Justhojd", 278, 182, 52, 21}.Range(StretchMin, StretchMax, 100),
        {ControlKind::Label, "Label6", 184, 216, 92, 14, "Skrivytans bredd"},
        ControlSpec{&Justbredd, "Justbredd", 278, 212, 52, 21}.Range(StretchMin, StretchMax, 100),
        {&CBNumrera, "CBNumrera", 352, 162, 96, 17, "Numrera kup."},
        {ControlKind::Label, "Label7", 352, 186, 88, 14, "Läge, vänster"},
        ControlSpec{&LegeV, "LegeV", 444, 182, 52, 21}.Range(NumberPlaceMin, NumberPlaceMax, 85),
        {ControlKind::Label, "Label8", 352, 216, 88, 14, "Läge, topp"},
        ControlSpec{&LegeT, "LegeT", 444, 212, 52, 21}.Range(NumberPlaceMin, NumberPlaceMax, 23),
        {ControlKind::Label, "Label1", 16, 270, 100, 14, "Skriv kupongerna"},
        ControlSpec{&Skrivfromkup, "Skrivfromkup", 118, 266, 70, 21}.Range(1, MaxRows, 1),
        {ControlKind::Label, "Label2", 194, 270, 8, 14, "-"},
        ControlSpec{&Skrivtomkup, "Skrivtomkup", 206, 266, 70, 21}.Range(1, MaxRows, 1),
        {&Skrivknapp, "Skrivknapp", 290, 264, 75, 25, "Skriv"},
        {&Button4, "Button4", 8, 302, 122, 25, "Skriv en testkupong"},
        {&Button2, "Button2", 136, 302, 74, 25, "Skrivare"},
        {&Button3, "Button3", 216, 302, 80, 25, "Teckensnitt"},
        {&Button5, "Button5", 302, 302, 126, 25, "Spara inställningarna"},
        {&Button1, "Button1", 434, 302, 68, 25, "Tillbaka"},
        // The coupons are built and viewed from the main window; these two
        // buttons only follow the coupon state and are not shown.
        ControlSpec{&Kompknapp, "Kompknapp", 16, 16, 150, 25, "Minska antalet kuponger"}.Hidden(),
        ControlSpec{&Sekupknapp, "Sekupknapp", 174, 16, 75, 25, "Se kup."}.Hidden(),
    };
    table.insert(table.end(), rest.begin(), rest.end());
    BuildControls(this, table);

    // One radio of each panel is ticked; a click on the ticked one keeps it.
    auto* games = new QButtonGroup(this);
    // A QButtonGroup is exclusive by default, so ticking one radio unticks the others of its
    // group.
    for (int n = 1; n <= 10; ++n) games->addButton(vindranr[n]);
    auto* days = new QButtonGroup(this);
    for (int d = 1; d <= 7; ++d) days->addButton(Speldag[d]);
    // ingendag shares the day group, so ticking it clears any day and ticking a day clears it.
    days->addButton(ingendag);
    vindranr[1]->SetChecked(true);
    ingendag->SetChecked(true);
    CBNumrera->SetChecked(true);

    // Handlers after the start values.
    for (int n = 1; n <= 10; ++n) vindranr[n]->OnClick = [this, n] { GameNumberClick(n); };
    // Any stake box click re-sums all seven boxes, so the order of clicks does not matter.
    for (int i = 1; i <= 7; ++i) Insats[i]->OnClick = [this] { SumStakeBoxes(); };
    Skrivknapp->OnClick = [this] { SkrivknappClick(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button1->OnClick = [this] { CloseForm(); };
    OnActivate = [this] { FormActivate(); };
    // Runs last, once the controls exist, since it fills them from the settings file and ticks the
    // stake boxes.
    FormCreate();
}

// Unlike ResetPrintRange, this also sets the three buttons: Kompknapp on, Sekupknapp and
// Skrivknapp off.
void TFyllikup::ResetCouponState() {
    Kompknapp->setEnabled(true);
    Sekupknapp->setEnabled(false);
    Skrivknapp->setEnabled(false);
    Skrivfromkup->SetValue(1);
    Skrivtomkup->SetValue(1);
}

void TFyllikup::ResetPrintRange() {
    Skrivfromkup->SetValue(1);
    Skrivtomkup->SetValue(1);
}

void TFyllikup::EnableCouponPrinting() { Skrivknapp->setEnabled(true); }
void TFyllikup::DisableCouponPrinting() { Skrivknapp->setEnabled(false); }
void TFyllikup::ShowCouponCountText(const QString& text) { Labelkuponger->SetCaption(text); }

// ---------------------------------------------------------------- stake and game number

void TFyllikup::SumStakeBoxes() {
    // boxes[0..6] mirror Insats[1..7]; StakeOf turns the ticked set into the model's stake, which
    // the main window then shows.
    StakeBoxes boxes{};
    for (int i = 1; i <= 7; ++i) boxes[static_cast<std::size_t>(i - 1)] = Insats[i]->Checked();
    ctx_.Model.Stake = StakeOf(boxes);
    ctx_.Actions->ShowStake();
}

void TFyllikup::GameNumberClick(int n) {
    // Only the radio that ends up ticked sets the game number; otherwise the model is left as it
    // is.
    if (!vindranr[n]->Checked()) return;
    ctx_.Model.GameNumber = n;
    ctx_.Actions->ShowGameNumber();
}

// Ticks the boxes that make up stake, from 50 down, each at most once.
void TFyllikup::TickStakeBoxes(int stake) {
    // Only ticks, never clears, so FormActivate unticks all seven first; at creation the boxes
    // start unticked.
    const StakeBoxes boxes = StakeBoxesFor(stake);
    for (int i = 7; i >= 1; --i)
        if (boxes[static_cast<std::size_t>(i - 1)]) Insats[i]->SetChecked(true);
}

// ---------------------------------------------------------------- settings

CouponSettings TFyllikup::Settings() const {
    // Combines the control values with the mark font and the printer's present orientation;
    // FormCreate hands it to ReadCouponSettings with the file bytes, and printing and saving use
    // it as it stands.
    CouponSettings s;
    s.Top = topp->Value();
    s.Left = Venster->Value();
    s.HeightStretch = Justhojd->Value();
    s.WidthStretch = Justbredd->Value();
    s.Font = markFont_;
    s.Portrait = ctx_.Prn.Portrait();
    s.Numbering = CBNumrera->Checked();
    s.NumberLeft = LegeV->Value();
    s.NumberTop = LegeT->Value();
    return s;
}

// Puts the font on the printer as well as in markFont_; the orientation in s is not applied.
void TFyllikup::ApplySettings(const CouponSettings& s) {
    topp->SetValue(s.Top);
    Venster->SetValue(s.Left);
    Justhojd->SetValue(s.HeightStretch);
    Justbredd->SetValue(s.WidthStretch);
    markFont_ = s.Font;
    ctx_.Prn.SetFont(markFont_);
    CBNumrera->SetChecked(s.Numbering);
    LegeV->SetValue(s.NumberLeft);
    LegeT->SetValue(s.NumberTop);
}

// A file that cannot be read, or that is too large or begins with no line
// of text, is passed over like a missing one, without a message.
void TFyllikup::FormCreate() {
    const FileReadResult file = ReadFileChecked(ProgramFile(ctx_.Model.ProgramFolder, CouponSettingsFileName),
                                                MaxSettingsFileBytes, IsTextLine);
    // A file that fails the check leaves the controls' start values and the model's stake
    // untouched.
    if (file.Ok()) {
        const CouponSettingsReading r = ReadCouponSettings(file.Bytes, Settings());
        ApplySettings(r.Settings);
        // When the reading is not complete, the stake falls back to 1 before the boxes are ticked.
        if (!r.Complete) ctx_.Model.Stake = 1;
    }
    TickStakeBoxes(ctx_.Model.Stake);
}

void TFyllikup::FormActivate() {
    SystemModel& m = ctx_.Model;
    // After a reduction, the reduced row count is shown instead of the full one.
    const int rows = m.RowsReduced != 0 ? m.ReducedRowCount : m.RowCount;
    // A range of at least one coupon, so that the limits stay in order.
    const int last = std::max(1, static_cast<int>(m.CouponCount));
    // Example: with 57 coupons both edits range over 1..57; with none, over 1..1.
    Skrivfromkup->SetRange(1, last);
    Skrivtomkup->SetRange(1, last);
    if (m.GameNumber >= 1 && m.GameNumber <= 10) vindranr[m.GameNumber]->SetChecked(true);
    Labelrader->SetCaption(CountPluralAboveOne(rows, " rad"));
    // With no coupon count yet, the row count becomes the model's coupon count.
    if (m.CouponCount == 0) m.CouponCount = rows;
    Labelkuponger->SetCaption(CountPluralAboveOne(m.CouponCount, " kupong"));
    // The stake is copied before the boxes are cleared and the boxes are then ticked from that
    // copy, so they show the model's stake, not their earlier ticks.
    const int stake = m.Stake;
    for (int i = 1; i <= 7; ++i) Insats[i]->SetChecked(false);
    TickStakeBoxes(stake);
}

void TFyllikup::Button5Click() {
    const auto path = ProgramFile(ctx_.Model.ProgramFolder, CouponSettingsFileName);
    const CouponSettings settings = Settings();
    // The font-name warning comes first; the file is written either way.
    if (const std::string lost = LostCharactersMessage(settings.Font.Name); !lost.empty())
        ctx_.Dlg.Message(QString::fromStdString(lost));
    // The whole file is replaced; a failed write is reported with the path and the write result.
    if (const FileWriteResult written = WriteFileReplacing(path, CouponSettingsBytes(settings)); !written)
        ctx_.Dlg.Message(QString::fromStdString(CannotWriteFileMessage(path, written)));
}

// "Teckensnitt": the dialog's font, chosen or unchanged, goes on the printer.
void TFyllikup::Button3Click() {
    // A cancelled dialog keeps markFont_; either way the font is put on the printer.
    if (const auto chosen = ctx_.Dlg.ChooseFont(markFont_)) markFont_ = *chosen;
    ctx_.Prn.SetFont(markFont_);
}

// The setup result is not used; printing reads the printer as it then is.
void TFyllikup::Button2Click() { (void)ctx_.Prn.Setup(); }

// ---------------------------------------------------------------- printing

CouponLayout TFyllikup::DeviceGeometry() {
    // The page is read before the mark font is set; the font then stays on the printer for the
    // marks Draw writes.
    const PageGeometry page = PageOf(ctx_.Prn);
    ctx_.Prn.SetFont(markFont_);
    return ComputeCouponLayout(page, Settings());
}

void TFyllikup::Draw(const std::vector<CouponMark>& marks) {
    for (const CouponMark& mark : marks) ctx_.Prn.TextOut(mark.X, mark.Y, QString::fromStdString(mark.Text));
}

void TFyllikup::SkrivknappClick() {
    const SystemModel& m = ctx_.Model;
    if (Skrivfromkup->Value() > Skrivtomkup->Value()) {
        ctx_.Dlg.Message("     Radnumren??     ");
        return;
    }
    SheetChoice choice;
    // 0 stands for no play day, which is what a tick on ingendag leaves, since no day radio is
    // then ticked.
    choice.PlayDay = 0;
    for (int d = 1; d <= 7; ++d)
        if (Speldag[d]->Checked()) choice.PlayDay = d;
    choice.GameNumber = 0;
    for (int n = 1; n <= 10; ++n)
        if (vindranr[n]->Checked()) choice.GameNumber = n;
    for (int i = 1; i <= 7; ++i) choice.Stake[static_cast<std::size_t>(i - 1)] = Insats[i]->Checked();
    choice.Numbering = CBNumrera->Checked();

    // Only coupons of the system, whatever the spin edits still show.
    const int from = std::max(1, Skrivfromkup->Value());
    // Example: with 57 coupons and edits showing 3..80, coupons 3..57 print; with none built, to
    // is 0 and nothing prints.
    const int to = std::min(Skrivtomkup->Value(), static_cast<int>(m.CouponCount));
    if (from > to) return;
    if (!PrinterChosen(ctx_.Prn, ctx_.Dlg)) return;
    const CouponLayout layout = DeviceGeometry();
    PrintSession session(ctx_.Prn, ctx_.Dlg);
    if (!session.Begin(JobTitle)) return;
    // One sheet per coupon, indexed from 1 like the edits; a new page starts only between sheets,
    // so no blank page follows the last.
    for (int k = from; k <= to; ++k) {
        Draw(CouponSheetMarks(layout, choice, m.Coupons[k], m.MatchCount, k, m.CouponCount));
        if (k < to) ctx_.Prn.NewPage();
    }
    session.End();
}

void TFyllikup::Button4Click() {
    // Same path as the coupon print, but a single sheet of test marks that needs no coupons or
    // range.
    if (!PrinterChosen(ctx_.Prn, ctx_.Dlg)) return;
    const CouponLayout layout = DeviceGeometry();
    PrintSession session(ctx_.Prn, ctx_.Dlg);
    if (!session.Begin(JobTitle)) return;
    Draw(TestCouponMarks(layout, CBNumrera->Checked()));
    session.End();
}

}  // namespace vindra
