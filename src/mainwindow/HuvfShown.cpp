// What the coordinating layer writes into the main window and reads from it:
// the row counts, the goal limits, the buttons the rows enable, the switches
// and badges a reset or a load sets, a loaded file's header lines, the goal
// grid's paint and the system file's dialogs.

#include "context/Palette.h"
#include "mainwindow/Huvf.h"
#include "model/RowEngine.h"
#include "model/SystemFile.h"
#include "platform/Colors.h"
#include "platform/Text.h"

namespace vindra {

// The three captions are written exactly as the texts arrive, each converted from UTF-8; no
// counting or formatting happens here.
void TVindra::ShowRowCountTexts(const RowCountTexts& texts) {
    LOreduc->SetCaption(Utf8(texts.Oreduc));
    LSystem->SetCaption(Utf8(texts.System));
    LRam->SetCaption(Utf8(texts.Ram));
}

void TVindra::ShowCouponCount(int count) { LAntalkuponger->SetCaption(QString::number(count)); }

void TVindra::ShowGoalLimitTexts(const GoalLimitTexts& texts) {
    // The array's order is the order of GoalLimitTexts: texts[0] goes to EMinmal, texts[1] to
    // EMaxmal, texts[2] to EMinmalH and texts[5] to EMaxmalB.
    Edit* edits[6] = {EMinmal, EMaxmal, EMinmalH, EMaxmalH, EMinmalB, EMaxmalB};
    // Each edit's change handler keeps the model's texts in step.
    for (int i = 0; i < 6; ++i) edits[i]->SetText(Utf8(texts[static_cast<std::size_t>(i)]));
}

// Only the three maxima are rewritten. The minima keep whatever text they held.
void TVindra::ShowGoalMaxima(int total, int home, int away) {
    EMaxmal->SetText(QString::number(total));
    EMaxmalH->SetText(QString::number(home));
    EMaxmalB->SetText(QString::number(away));
}

void TVindra::EnableRowButtons() {
    for (Button* b : {Knappreducera, Knappraderna, Knappdelsystem, Knappkopior}) b->setEnabled(true);
}

void TVindra::EnableReduceButton(bool enabled) { Knappreducera->setEnabled(enabled); }

void TVindra::EnableFewerCouponsButton() { KnappMinskaKup->setEnabled(true); }

void TVindra::DisableCopiesButton() { Knappkopior->setEnabled(false); }

void TVindra::ClearSystemName() { ESystemnamn->SetText(QString()); }

// The switch is unticked while it is still enabled, so its change handler runs. Disabling it
// afterwards keeps it from being ticked again until something enables it.
void TVindra::SwitchOff(ConditionGroup group) {
    CheckBox* cb = ConditionSwitch(group);
    cb->SetChecked(false);
    cb->setEnabled(false);
}

// These are the same eight switches ResetSystem clears. Each one is unticked before it is
// disabled, so every handler runs once for a switch that was ticked.
void TVindra::SwitchAllOff() {
    for (CheckBox* cb : {CBADvlk, CBSperr, CBPoeng, CBNr, CBMvlk, CBMarkering, CBlagvlk, CBMalsk}) {
        cb->SetChecked(false);
        cb->setEnabled(false);
    }
}

// A hidden badge is also set back to "0", so showing it again does not bring back an old count.
void TVindra::ClearConditionBadges() {
    for (Label* badge : {LNMatchvillkor, LNLagvillkor, LNMalvillkor, LNABCDVillkor}) {
        badge->hide();
        badge->SetCaption("0");
    }
}

void TVindra::TickSwitches(const FilterSwitches& ticks) {
    // A copy: each tick's handler writes the model's switches.
    const FilterSwitches t = ticks;
    // The ticks are applied in a fixed order, from CBMarkering through to CBNr. Each value comes
    // from the copy t, so if a handler changes the model's switches partway through, the later
    // boxes still get the values that were passed in.
    const std::pair<CheckBox*, bool> order[] = {
        {CBMarkering, t.Group}, {CBMvlk, t.Match},   {CBlagvlk, t.Team},  {CBMalsk, t.Goal},
        {CBADvlk, t.Letter},    {CBSperr, t.Result}, {CBPoeng, t.Payout}, {CBNr, t.Digit},
    };
    for (const auto& [cb, ticked] : order) cb->SetChecked(ticked);
}

void TVindra::EnableDigitSwitch(bool enabled) { CBNr->setEnabled(enabled); }

// The system name, the play date and the two label captions come from the saved controls. The game
// number and the stake come from the loaded edit texts.
void TVindra::ShowLoadedHeader(const SavedControls& controls, const LoadedEditTexts& texts) {
    ESystemnamn->SetText(Utf8(controls.SystemName));
    ESpeldatum->SetText(Utf8(controls.PlayDate));
    EVindranr->SetText(Utf8(texts.EVindranr));
    EInsats->SetText(Utf8(texts.EInsats));
    Labelrader->SetCaption(Utf8(controls.RowsLabel));
    LAntalkuponger->SetCaption(Utf8(controls.CouponCountLabel));
}

// Within each pair the maximum is written before the minimum, for the total, then H, then B. Each
// SetText runs that edit's change handler.
void TVindra::ShowLoadedGoalLimitTexts(const LoadedEditTexts& texts) {
    const std::pair<Edit*, const std::string*> limits[] = {
        {EMaxmal, &texts.EMaxmal},   {EMinmal, &texts.EMinmal},   {EMaxmalH, &texts.EMaxmalH},
        {EMinmalH, &texts.EMinmalH}, {EMaxmalB, &texts.EMaxmalB}, {EMinmalB, &texts.EMinmalB},
    };
    for (const auto& [edit, text] : limits) edit->SetText(Utf8(*text));
}

// Returns whatever caption Labelrader holds now, for example the one ShowLoadedHeader set.
QString TVindra::RowsLabelCaption() const { return Labelrader->Caption(); }

QString TVindra::CouponCountCaption() const { return LAntalkuponger->Caption(); }

// An unmarked cell is painted white and its letter label is hidden. A marked cell gets its
// letter's colour and its label is shown.
void TVindra::PaintLetterCell(int team, int goal, int letter, bool marked) {
    S[team][goal][letter]->SetBrush(marked ? LetterColor(letter) : colors::White);
    L[team][goal][letter]->setVisible(marked);
}

void TVindra::PaintGoalCell(int team, int goal, int letter) { K[team][goal]->SetColor(LetterColor(letter)); }

void TVindra::PaintGoalHeading(int team, int goal) { SM[team][goal]->SetColor(palette::MainBackground); }

QString TVindra::ChooseSystemFileToSave(Dialogs& dialogs) const { return SaveDialogSpara.Execute(dialogs); }

// The path is stored in the same dialog that ChooseSystemFileToSave runs.
void TVindra::RememberSavedSystemFile(const QString& path) { SaveDialogSpara.FileName = path; }

QString TVindra::ChooseSystemFileToLoad(Dialogs& dialogs) const { return OpenDialog1.Execute(dialogs); }

// Loading uses OpenDialog1, a separate dialog from the one used for saving, so each keeps its own
// FileName.
void TVindra::RememberLoadedSystemFile(const QString& path) { OpenDialog1.FileName = path; }

}  // namespace vindra
