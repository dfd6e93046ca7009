#include "mainwindow/AboutB.h"

#include <QPainter>
#include <QPixmap>
#include <QShortcut>

#include "platform/Colors.h"

namespace vindra {

namespace {
// The program's icon: a white "V" on the aqua of a marked goal.
QPixmap ProgramIconPixmap(int side) {
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colors::Navy, 1));
    p.setBrush(colors::Aqua);
    p.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), side / 5.0, side / 5.0);
    QFont f("Arial");
    f.setPixelSize(side * 3 / 4);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colors::Navy);
    p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, "V");
    return pm;
}
}  // namespace

TAboutBox::TAboutBox(AppContext&) : Form("AboutBox", "Kavett", 375, 240) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    SetColor(colors::White);
    SetPlacement(Placement::MainFormCenter);

    Panel1 = new Shape(this, "Panel1", 8, 8, 359, 181);
    Panel1->SetBrush(colors::Silver);
    Panel1->SetPen(colors::Gray);

    ProgramIcon = new Label(this, "ProgramIcon", 24, 24, 40, 40);
    ProgramIcon->setPixmap(ProgramIconPixmap(40));

    ProductName = new Label(this, "ProductName", 88, 28, 260, 20, "Kavett Vindra");
    Version = new Label(this, "Version", 88, 50, 260, 16, "version 9.3");
    for (Label* l : {ProductName, Version}) l->SetBold(true);
    QFont big = ProductName->font();
    big.setPixelSize(15);
    ProductName->setFont(big);

    Copyright = new Label(this, "Copyright", 24, 92, 330, 16, "Utvecklat av Kavett");
    Comments = new Label(this, "Comments", 24, 112, 330, 64,
                         "Program för att bygga system till Vindra.\n"
                         "Frågor och synpunkter tas gärna emot\n"
                         "via Kavetts webbplats.");

    OKButton = new Button(this, "OKButton", 150, 203, 75, 25, "OK");
    OKButton->setDefault(true);
    OKButton->OnClick = [this] { CloseForm(); };
    // The default button: Enter presses it, wherever the focus is.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        connect(enter, &QShortcut::activated, OKButton, &Button::Click);
    }
}

}  // namespace vindra
