#include "context/HelpForm.h"

namespace vindra {

namespace {
constexpr int LineStep = 15;
constexpr int ParagraphGap = 7;
constexpr int CloseWidth = 75, CloseHeight = 25, BottomMargin = 10;

FormStyle HelpStyle(const QColor& color) {
    FormStyle style;
    style.Color = color;
    style.Placement = FormPlacement::MainFormCenter;
    style.MinimizeBox = false;
    return style;
}
}  // namespace

HelpForm::HelpForm(const QString& name, const QString& caption, int clientWidth,
                   int clientHeight, const QColor& color)
    : Form(name, caption, clientWidth, clientHeight, HelpStyle(color)) {}

std::vector<ControlSpec> HelpForm::TextLines(const QStringList& lines, int left, int top) const {
    std::vector<ControlSpec> rows;
    int y = top;
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            y += ParagraphGap;
            continue;
        }
        rows.push_back({ControlKind::Label, QString("Label%1").arg(rows.size() + 1), left, y,
                        width() - left - 4, LineStep - 1, line});
        y += LineStep;
    }
    return rows;
}

ControlSpec HelpForm::CloseButton(Button** target, const char* name) const {
    return CloseButton(target, name, (width() - CloseWidth) / 2,
                       height() - CloseHeight - BottomMargin, CloseWidth, CloseHeight);
}

ControlSpec HelpForm::CloseButton(Button** target, const char* name, int left, int top, int width,
                                  int height) {
    return {target, name, left, top, width, height, "Stäng"};
}

void HelpForm::ClosesWindow(Button* button) {
    button->OnClick = [this] { CloseForm(); };
}

}  // namespace vindra
