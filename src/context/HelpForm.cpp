#include "context/HelpForm.h"

namespace vindra {

namespace {
constexpr int LineStep = 15;
constexpr int ParagraphGap = 7;
constexpr int IndentStep = 12;
constexpr int CloseWidth = 75, CloseHeight = 25, BottomMargin = 10;
}  // namespace

HelpForm::HelpForm(const QString& name, const QString& caption, int clientWidth,
                   int clientHeight, const QColor& color)
    : Form(name, caption, clientWidth, clientHeight) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    SetColor(color);
    SetPlacement(Placement::MainFormCenter);
}

int HelpForm::AddTextLines(const QStringList& lines, int left, int top) {
    int y = top;
    int n = 0;
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            y += ParagraphGap;
            continue;
        }
        const bool indented = line.startsWith('\t');
        const int x = indented ? left + IndentStep : left;
        new Label(this, QString("Label%1").arg(++n), x, y, width() - x - 4, LineStep - 1,
                  indented ? line.mid(1) : line);
        y += LineStep;
    }
    return y;
}

Button* HelpForm::AddCloseButton(const QString& name) {
    return AddCloseButton(name, (width() - CloseWidth) / 2, height() - CloseHeight - BottomMargin,
                          CloseWidth, CloseHeight);
}

Button* HelpForm::AddCloseButton(const QString& name, int left, int top, int width, int height) {
    auto* b = new Button(this, name, left, top, width, height, "Stäng");
    b->OnClick = [this] { CloseForm(); };
    return b;
}

}  // namespace vindra
