/*
 * Builds a help window's controls from its text variant: one label per line, or a single Memo box,
 * then the close button, all made in one BuildControls call. A box with its own font gets its text
 * only after the font is set on the made control. AddControls lets a subclass add controls later
 * while keeping the close button on top and last in the tab order.
 */
#include "context/HelpForm.h"

#include "platform/QtServices.h"

namespace vindra {

namespace {
constexpr int LineStep = 15;
constexpr int ParagraphGap = 7;
constexpr int IndentStep = 12;
constexpr int CloseWidth = 75, CloseHeight = 25, BottomMargin = 10;

FormStyle HelpStyle(const QColor& color) {
    FormStyle style;
    style.Color = color;
    style.Placement = FormPlacement::MainFormCenter;
    style.MinimizeBox = false;
    return style;
}
}  // namespace

HelpForm::HelpForm(const QString& name, const QString& caption, int clientWidth, int clientHeight, const HelpText& text,
                   HelpClose close, const QColor& color)
    : Form(name, caption, clientWidth, clientHeight, HelpStyle(color)) {
    std::vector<ControlSpec> rows;
    // NoHelpText leaves rows empty, so only the close button is made.
    if (const auto* lines = std::get_if<HelpLines>(&text)) rows = TextLines(*lines);
    const auto* box = std::get_if<HelpBox>(&text);
    if (box) {
        const QRect at = box->At;
        // A box in a font of its own is given its text once the font is set.
        ControlSpec memo{
            &box_, "Memo1", at.left(), at.top(), at.width(), at.height(), box->Font ? QString() : box->Text};
        if (box->Scroll) memo.VScroll(*box->Scroll);
        rows.push_back(memo);
    }
    // The default is centred across the form and 10 pixels above its bottom; a width of 300 puts
    // it at x 112.
    const QRect closeAt = close.At.value_or(
        QRect((width() - CloseWidth) / 2, height() - CloseHeight - BottomMargin, CloseWidth, CloseHeight));
    rows.push_back({&close_, close.Name, closeAt.left(), closeAt.top(), closeAt.width(), closeAt.height(), "Stäng"});
    BuildControls(this, rows);
    if (box && box->Font) {
        box_->setFont(ToQFont(*box->Font));
        box_->SetText(box->Text);
    }
    close_->OnClick = [this] { CloseForm(); };
}

std::vector<ControlSpec> HelpForm::TextLines(const HelpLines& text) const {
    std::vector<ControlSpec> rows;
    const int left = text.At.x();
    int y = text.At.y();
    for (const QString& line : text.Lines) {
        // An empty line adds 7 pixels and no label, so label numbers count only the shown lines.
        if (line.isEmpty()) {
            y += ParagraphGap;
            continue;
        }
        const bool indented = line.startsWith('\t');
        const int x = indented ? left + IndentStep : left;
        // Each label runs to 4 pixels short of the form's right edge and is one pixel shorter than
        // the step, so neighbours never overlap.
        rows.push_back({ControlKind::Label, QString("Label%1").arg(rows.size() + 1), x, y, width() - x - 4,
                        LineStep - 1, indented ? line.mid(1) : line});
        y += LineStep;
    }
    return rows;
}

void HelpForm::AddControls(const std::vector<ControlSpec>& table) {
    const std::vector<QWidget*> made = BuildControls(this, table);
    // Nothing made leaves nothing to reorder.
    if (made.empty()) return;
    close_->raise();
    setTabOrder(made.back(), close_);
}

}  // namespace vindra
