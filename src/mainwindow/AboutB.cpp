/*
 * Builds the about window: a silver panel holding a painted program icon, the product name,
 * version, maker and comment labels, and an OK button that closes the form. The icon is drawn
 * once, at construction, into a pixmap that is set on a label. Two shortcuts send Return and Enter
 * to the OK button, so the button fires wherever the focus is.
 */
#include "mainwindow/AboutB.h"

#include <QPainter>
#include <QPixmap>
#include <QShortcut>

#include "platform/Colors.h"
#include "platform/Layout.h"
#include "platform/QtServices.h"

namespace vindra {

namespace {
// The program's icon: a white "V" on the aqua of a marked goal.
QPixmap ProgramIconPixmap(int side) {
    // The pixmap starts transparent so the corners outside the rounded rectangle stay see-through.
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colors::Navy, 1));
    p.setBrush(colors::Aqua);
    // The half-pixel inset keeps the 1-pixel pen inside the pixmap. The corner radius is a fifth
    // of the side: 8 pixels for the 40-pixel icon.
    p.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), side / 5.0, side / 5.0);
    // The letter is three quarters of the side high, by integer division: 40 * 3 / 4 = 30 pixels.
    p.setFont(ToQFont(FontDescription{.Name = "Arial", .Bold = true, .PixelSize = side * 3 / 4}));
    p.setPen(colors::Navy);
    p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, "V");
    return pm;
}
}  // namespace

TAboutBox::TAboutBox(AppContext&)
    : Form("AboutBox", "Kavett", 375, 240,
           FormStyle{.Color = colors::White, .Placement = FormPlacement::MainFormCenter, .MinimizeBox = false}) {
    BuildControls(this,
                  {
                      ControlSpec(&Panel1, "Panel1", 8, 8, 359, 181).Fill(colors::Silver).Pen(colors::Gray),
                      {&ProgramIcon, "ProgramIcon", 24, 24, 40, 40},
                      ControlSpec(&ProductName, "ProductName", 88, 28, 260, 20, "Kavett Vindra").Pixels(15).Bold(),
                      ControlSpec(&Version, "Version", 88, 50, 260, 16, "version 9.3").Bold(),
                      {&Copyright, "Copyright", 24, 92, 330, 16, "Utvecklat av Kavett"},
                      {&Comments, "Comments", 24, 112, 330, 64,
                       "Program för att bygga system till Vindra.\n"
                       "Frågor och synpunkter tas gärna emot\n"
                       "via Kavetts webbplats."},
                      ControlSpec(&OKButton, "OKButton", 150, 203, 75, 25, "OK").Default(),
                  });
    // 40 matches the 40 by 40 size given to the ProgramIcon label in the spec above. A different
    // number would crop the pixmap or leave part of the label empty.
    ProgramIcon->setPixmap(ProgramIconPixmap(40));

    OKButton->OnClick = [this] { CloseForm(); };
    // The default button: Enter presses it, wherever the focus is.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Each shortcut is parented to the form, so Qt deletes it with the form. Each one clicks
        // OKButton, whose OnClick closes the form.
        auto* enter = new QShortcut(QKeySequence(key), this);
        connect(enter, &QShortcut::activated, OKButton, &Button::Click);
    }
}

}  // namespace vindra
