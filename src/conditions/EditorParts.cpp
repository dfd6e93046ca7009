/*
 * Builds and drives the parts that the condition editors share. The footer functions turn an
 * EditorFooter into control rows and click handlers. SwitchCell reads and writes one table entry
 * through Get and Set and colours its label from that entry. SlotEditor binds five blocks of
 * controls to whichever five of the twenty slots the scroll bar shows, resolving the slot afresh
 * on each read and write. It reports every change through the context's actions.
 */
#include "conditions/EditorParts.h"

#include <algorithm>

#include "context/Palette.h"
#include "model/RowEngine.h"
#include "platform/Colors.h"

namespace vindra {

// ---------------------------------------------------------------- Frame and footer

FormStyle EditorFormStyle(FormPlacement placement) { return {palette::MainBackground, placement, 0, 0, false, true}; }

namespace {
ControlSpec ButtonControl(const FooterButton& b, const char* caption) {
    return {b.Target, b.Name, b.At.left(), b.At.top(), b.At.width(), b.At.height(), caption};
}
}  // namespace

// Compute is always the first row; Close and the row-count box follow only when their targets are
// set, the yellow shape before its label.
std::vector<ControlSpec> FooterControls(const EditorFooter& footer) {
    std::vector<ControlSpec> rows = {ButtonControl(footer.Compute, "Beräkna rader")};
    if (footer.Close.Target) rows.push_back(ButtonControl(footer.Close, "Tillbaka"));
    if (footer.RowCount) {
        const QRect box = footer.RowCountBox;
        rows.push_back(
            ControlSpec{ControlKind::Shape, "Rutaradredov", box.left(), box.top(), box.width(), box.height()}.Fill(
                colors::Yellow));
        rows.push_back(
            ControlSpec{footer.RowCount, "LRadredov", footer.RowCountAt.x(), footer.RowCountAt.y(), 134, 14, "0 rader"}
                .Centre());
    }
    return rows;
}

ControlSpec HelpButtonControl(const EditorFooter& footer) { return ButtonControl(footer.Help, "Info"); }

void ConnectFooter(Form& editor, const EditorFooter& footer, EditorActions actions) {
    (*footer.Compute.Target)->OnClick = std::move(actions.Compute);
    if (footer.Close.Target) (*footer.Close.Target)->OnClick = [&editor] { editor.CloseForm(); };
    if (footer.Help.Target) (*footer.Help.Target)->OnClick = std::move(actions.Help);
    editor.OnActivate = std::move(actions.Activate);
}

void ShowRowCountIn(Label* label, int rowCount) { label->SetCaption(QString::number(rowCount) + " rader"); }

// ---------------------------------------------------------------- Switching cells

const CellStates MarkStates{0, colors::White, 1, colors::Aqua};
const CellStates ForbiddenCountStates{0, colors::Lime, 1, colors::Red};
const CellStates AllowedCountStates{1, colors::Lime, 0, colors::Red};

void SwitchCell::Show(bool other) const {
    Cell->SetColor(other ? States.OtherColor : States.PlainColor);
    if (Painted) Painted(other);
}

// Any value but the plain one paints as the other state: with ForbiddenCountStates a stored 2
// shows red.
void SwitchCell::Paint() const { Show(Get() != States.PlainValue); }

void SwitchCell::Switch(ClickReads reads) const {
    // With MarkStates read by the table, an entry of 0 becomes 1 and the cell turns aqua; read by
    // the colour, a white cell turns aqua whatever its entry held.
    const bool wasOther = reads == ClickReads::Table ? Get() != States.PlainValue : Cell->Color() != States.PlainColor;
    Set(wasOther ? States.PlainValue : States.OtherValue);
    Show(!wasOther);
}

// ---------------------------------------------------------------- Twenty slots

SlotEditor::SlotEditor(AppContext& ctx, SlotEditorRules rules, Table<Integer, 1, 20>& active, Integer& activeCount)
    : ctx_(ctx), rules_(rules), active_(active), activeCount_(activeCount) {}

void SlotEditor::Connect(Handler showSlots) {
    Bar->OnChange = std::move(showSlots);
    for (int k = 1; k <= Blocks; ++k)
        Boxes[k]->OnClick = [this, k] {
            // The slot is taken from the bar at click time: with the bar at 6, box 2 writes slot
            // 7.
            active_[SlotOf(k)] = Boxes[k]->Checked() ? 1 : 0;
            ResetRowsNow();
            CountActive();
        };
}

void SlotEditor::ShowTitles() {
    for (int k = 1; k <= Blocks; ++k) Titles[k]->SetCaption("Villkor " + QString::number(SlotOf(k)));
}

void SlotEditor::ShowBoxes() {
    for (int k = 1; k <= Blocks; ++k) Boxes[k]->SetChecked(active_[SlotOf(k)] == 1);
}

// Only flags of exactly 1 count; a slot holding any other value is inactive here.
int SlotEditor::ActiveSlots() const { return static_cast<int>(std::count(active_.begin(), active_.end(), 1)); }

QString SlotEditor::CountText(int count) {
    return count == 1 ? QString::fromUtf8("1 aktivt villkor") : QString::number(count) + " aktiva villkor";
}

void SlotEditor::ShowCountLabel() { CountLabel->SetCaption(CountText(ActiveSlots())); }

// One count feeds the model's field, the label and the main window, so the three cannot disagree.
void SlotEditor::CountActive() {
    const int c = ActiveSlots();
    activeCount_ = c;
    CountLabel->SetCaption(CountText(c));
    ctx_.Actions->ShowConditionCount(rules_.Group, c);
}

SwitchCell& SlotEditor::AddCell(Label* cell, int block, const CellStates& states, SlotEntry entry) {
    // Each cell lives on the heap so that the reference returned here and captured by the click
    // handler stays valid while cells_ grows.
    auto c = std::make_unique<SwitchCell>();
    c->Cell = cell;
    c->States = states;
    // Get and Set resolve the slot on every call, so after scrolling the same cell reaches another
    // slot's entry.
    c->Get = [this, block, entry] { return static_cast<int>(entry(SlotOf(block))); };
    c->Set = [this, block, entry](int v) { entry(SlotOf(block)) = v; };
    SwitchCell& made = *c;
    cells_.push_back(std::move(c));
    cell->OnClick = [this, &made] {
        made.Switch(rules_.Reads);
        if (rules_.ResetOnCellClick) ResetRowsNow();
        if (rules_.RecountOnCellClick) CountActive();
    };
    return made;
}

void SlotEditor::AddSpin(SpinEdit* spin, int block, SlotEntry entry) {
    spins_.push_back({spin, {block, entry}});
    spin->OnChange = [this, spin, block, entry] {
        // A typed number outside the range stands in the field until it is
        // left, but the slot only ever holds a number of the range.
        entry(SlotOf(block)) = std::clamp(spin->Value(), spin->Minimum(), spin->Maximum());
        ResetRowsNow();
    };
}

void SlotEditor::ShowSpin(SpinEdit* spin) {
    const auto it = std::find_if(spins_.begin(), spins_.end(), [spin](const auto& s) { return s.first == spin; });
    // A spin edit that was never added through AddSpin is left as it is.
    if (it == spins_.end()) return;
    spin->SetValue(it->second.Entry(SlotOf(it->second.Block)));
}

void SlotEditor::ShowInPlay(QWidget* control, bool inPlay) const {
    if (rules_.HideOutOfPlay)
        control->setVisible(inPlay);
    else
        control->setEnabled(inPlay);
}

void SlotEditor::ResetRowsNow() { ctx_.Actions->DiscardRows(); }

}  // namespace vindra
