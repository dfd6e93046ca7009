#pragma once
// Parts shared by the condition editors: their frame and footer (the
// buttons and the row-count box, and what the buttons do), cells that a
// click switches between two states, and the editor of twenty slots shown
// five at a time.

#include <QRect>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "context/AppContext.h"
#include "context/ConditionGroup.h"
#include "model/Table.h"
#include "platform/Controls.h"
#include "platform/Layout.h"

namespace vindra {

// ---------------------------------------------------------------- Frame and footer

// The frame every condition editor shares: the main window's colour, no
// minimize box, the close box, centred on the main window unless it has a
// designed place.
FormStyle EditorFormStyle(FormPlacement placement = FormPlacement::MainFormCenter);

// A button of an editor's footer: the member it is made into, its name and
// its place. No target: the editor has no such button.
struct FooterButton {
    Button** Target = nullptr;
    const char* Name = "";
    QRect At{};
};

// The controls every editor has beside its conditions, where it has them:
// "Beräkna rader" and "Tillbaka" at the bottom, the row count of the system
// on a yellow box beside them (the shape Rutaradredov under the label
// LRadredov, "0 rader" at start), and the "Info" button of its help window.
struct EditorFooter {
    FooterButton Compute{};      // "Beräkna rader"
    FooterButton Close{};        // "Tillbaka"
    Label** RowCount = nullptr;  // LRadredov; no target: no row-count box
    QRect RowCountBox{};
    QPoint RowCountAt{};
    FooterButton Help{};  // "Info"
};

// The footer's rows in the order the editors lay them out: "Beräkna rader",
// "Tillbaka", the row-count box.
std::vector<ControlSpec> FooterControls(const EditorFooter& footer);
// The "Info" button's row, which the editors put first in their tables.
ControlSpec HelpButtonControl(const EditorFooter& footer);

// What an editor's footer does: "Beräkna rader" runs Compute, "Tillbaka"
// closes the editor, "Info" runs Help (which shows the editor's help window:
// shown while the editor is up modally, it lies over the editor and takes
// input beside it, as every window shown over a modal one does), and each
// activation of the editor runs Activate.
struct EditorActions {
    Handler Compute{};
    Handler Help{};
    Handler Activate{};
};
void ConnectFooter(Form& editor, const EditorFooter& footer, EditorActions actions);

// "<n> rader" into an editor's LRadredov.
void ShowRowCountIn(Label* label, int rowCount);

// ---------------------------------------------------------------- Switching cells

// The two states of a cell: the plain one (the table's default value) and
// the other one, each with the value it stores and the colour it shows.
struct CellStates {
    int PlainValue;
    QColor PlainColor;
    int OtherValue;
    QColor OtherColor;
};
// A goal, team or match: white when not marked, aqua when marked.
extern const CellStates MarkStates;
// A count of a slot: lime while allowed (0), red while forbidden (1).
extern const CellStates ForbiddenCountStates;
// A count of the group conditions: lime while allowed (1), red while forbidden (0).
extern const CellStates AllowedCountStates;

// What a click on a cell goes by: the table entry, or the colour shown.
enum class ClickReads { Table, Colour };

// A cell that a click switches, bound to one table entry.
struct SwitchCell {
    Label* Cell = nullptr;
    CellStates States{};
    std::function<int()> Get;
    std::function<void(int)> Set;
    // Run after the cell was coloured, with true for the other state (the
    // letter-group editor shows or hides a caption with its cell).
    std::function<void(bool)> Painted;

    // Colours the cell from its entry: the plain colour for the plain value,
    // the other colour for any other value.
    void Paint() const;
    // A click: by the table, the plain value becomes the other one and any
    // other value the plain one; by the colour, the plain colour becomes the
    // other one and any other colour the plain one. The new state is stored
    // and shown.
    void Switch(ClickReads reads) const;

private:
    void Show(bool other) const;
};

// A cell bound to a fixed entry of a table.
template <typename T>
SwitchCell CellFor(Label* cell, const CellStates& states, T& entry) {
    SwitchCell c;
    c.Cell = cell;
    c.States = states;
    c.Get = [&entry] { return static_cast<int>(entry); };
    c.Set = [&entry](int v) { entry = static_cast<T>(v); };
    return c;
}

// ---------------------------------------------------------------- Twenty slots

// How one editor of twenty slots differs from the others.
struct SlotEditorRules {
    ConditionGroup Group = ConditionGroup::Team;
    // The goal and letter-group editors decide a click by the cell's colour,
    // the team and match editors by the table.
    ClickReads Reads = ClickReads::Table;
    // Whether a click on a cell discards the computed rows.
    bool ResetOnCellClick = true;
    // Whether the active slots are counted after every click on a cell, or
    // only when a box changes.
    bool RecountOnCellClick = false;
    // Controls of teams or matches out of play: hidden, or disabled (they
    // keep their colour and entry and take no clicks).
    bool HideOutOfPlay = false;
};

// An entry of the slot a control shows: (slot 1..20) -> the table cell.
using SlotEntry = std::function<Integer&(int slot)>;

// The part every editor of twenty slots shares: ScrollBar1 holds the first
// slot shown, block k = 1..5 shows slot position + k - 1 under its title
// "Villkor <slot>" and its box "aktiv"; the editor counts its active slots
// into its count label and onto the main window's badge and switch. The
// editor's window makes the controls; the part wires and drives them.
class SlotEditor {
public:
    static constexpr int Slots = 20;
    static constexpr int Blocks = 5;

    SlotEditor(AppContext& ctx, SlotEditorRules rules, Table<Integer, 1, 20>& active, Integer& activeCount);

    // The controls of the part, made by the window's layout table.
    ScrollBar* Bar = nullptr;        // ScrollBar1: 1..16, large step 5
    Label* CountLabel = nullptr;     // "<n> aktiva villkor"
    Table<Label*, 1, 5> Titles{};    // LVillkor<k>
    Table<CheckBox*, 1, 5> Boxes{};  // CBAktiv<k>

    // Wires the scroll bar to the editor's redraw and the boxes to their
    // slots' active flags; call once the controls exist.
    void Connect(Handler showSlots);

    int Position() const { return Bar->Position(); }
    int SlotOf(int block) const { return Position() + block - 1; }

    // The titles: "Villkor " and the slot of each block.
    void ShowTitles();
    // Ticks each block's box when its slot's active flag is exactly 1, else
    // unticks it; a box that changes runs its click handler.
    void ShowBoxes();
    // The count label from the active flags alone, without recounting onto
    // the main window.
    void ShowCountLabel();
    // Counts the slots whose flag is exactly 1 into the model's count, the
    // count label and the main window's badge and switch.
    void CountActive();

    // A cell of block k bound to an entry of its shown slot; a click
    // switches it by the editor's rules.
    SwitchCell& AddCell(Label* cell, int block, const CellStates& states, SlotEntry entry);
    // A spin edit of block k bound to an entry of its shown slot: every
    // change of its text stores its value and discards the rows.
    void AddSpin(SpinEdit* spin, int block, SlotEntry entry);
    // Sets the spin edit to its entry of the shown slot (limited to its
    // range; a changed text runs its change handler).
    void ShowSpin(SpinEdit* spin);

    // A control of a team or match in play or out of it, by the rules.
    void ShowInPlay(QWidget* control, bool inPlay) const;

    // The active-slot text: "1 aktivt villkor" or "<n> aktiva villkor".
    static QString CountText(int count);

private:
    struct SpinBinding {
        int Block;
        SlotEntry Entry;
    };
    int ActiveSlots() const;
    void ResetRowsNow();

    AppContext& ctx_;
    SlotEditorRules rules_;
    Table<Integer, 1, 20>& active_;
    Integer& activeCount_;
    std::vector<std::unique_ptr<SwitchCell>> cells_;
    std::vector<std::pair<SpinEdit*, SpinBinding>> spins_;
};

}  // namespace vindra
