#pragma once
// The real platform services over Qt: message boxes, file, font and printer
// dialogs, and a QPrinter canvas (a PDF file when a path is given).

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "platform/Services.h"

namespace vindra {

class QtDialogs : public Dialogs {
public:
    void Message(const QString& text) override;
    bool Confirm(const QString& text) override;
    Reply Ask(const QString& text) override;
    QString OpenFileName(const QString& filter) override;
    QString SaveFileName(const QString& filter) override;
    std::optional<FontSpec> ChooseFont(const FontSpec& current) override;
    bool PrinterSetup(Printer& printer) override;
};

QFont ToQFont(const FontSpec& f);
FontSpec FromQFont(const QFont& f);

class QtPrinter : public Printer {
public:
    // With a path the pages go to that PDF file instead of a printer.
    explicit QtPrinter(const QString& pdfPath = QString());
    ~QtPrinter() override;
    int PageWidthPx() override;
    int PageHeightPx() override;
    int PageWidthMm() override;
    int PageHeightMm() override;
    bool Portrait() override;
    void SetPortrait(bool portrait) override;
    void SetFont(const FontSpec& font) override;
    FontSpec Font() override { return font_; }
    int TextHeight(const QString& text) override;
    int TextWidth(const QString& text) override;
    void BeginDoc(const QString& title) override;
    void TextOut(int x, int y, const QString& text) override;
    void Line(int x1, int y1, int x2, int y2, int penWidth) override;
    void NewPage() override;
    void EndDoc() override;
    QPrinter& Device() { return printer_; }

private:
    QPrinter printer_;
    std::unique_ptr<QPainter> painter_;
    FontSpec font_;
};

}  // namespace vindra
