#pragma once
// The printer as the canvas of the printouts' page model.

#include <QString>

#include "platform/Services.h"
#include "printing/core/PrintFont.h"
#include "printing/core/PrintPage.h"

namespace vindra {

// The printer as the page model's canvas.
class PrinterCanvas : public PrintCanvas {
public:
    explicit PrinterCanvas(Printer& printer) : printer_(printer) {}
    void SetFont(const PrintFont& font) override { printer_.SetFont(font); }
    int TextWidth(const std::string& text) override { return printer_.TextWidth(QString::fromStdString(text)); }
    void TextOut(int x, int y, const std::string& text) override {
        printer_.TextOut(x, y, QString::fromStdString(text));
    }
    void Line(int x1, int y1, int x2, int y2, int penWidth) override { printer_.Line(x1, y1, x2, y2, penWidth); }
    void NewPage() override { printer_.NewPage(); }

private:
    Printer& printer_;
};

// The printable page as the printer reports it now.
PageGeometry PageOf(Printer& printer);

}  // namespace vindra
