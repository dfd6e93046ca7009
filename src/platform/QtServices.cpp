#include "platform/QtServices.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QPrintDialog>
#include <stdexcept>

namespace vindra {

namespace {
QWidget* DialogParent() { return QApplication::activeWindow(); }
}  // namespace

void QtDialogs::Message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, DialogParent());
    box.exec();
}

bool QtDialogs::Confirm(const QString& text) {
    QMessageBox box(QMessageBox::Question, "Bekräfta", text, QMessageBox::NoButton,
                    DialogParent());
    QAbstractButton* yes = box.addButton("Ja", QMessageBox::YesRole);
    box.addButton("Nej", QMessageBox::NoRole);
    box.exec();
    return box.clickedButton() == yes;
}

Reply QtDialogs::Ask(const QString& text) {
    QMessageBox box(QMessageBox::Question, "Bekräfta", text, QMessageBox::NoButton,
                    DialogParent());
    QAbstractButton* yes = box.addButton("Ja", QMessageBox::YesRole);
    QAbstractButton* no = box.addButton("Nej", QMessageBox::NoRole);
    // Esc and the close box land on a button of their own, so that a
    // dismissal is not read as No.
    QPushButton* dismiss = box.addButton(QMessageBox::Cancel);
    dismiss->hide();
    box.setEscapeButton(dismiss);
    box.exec();
    if (box.clickedButton() == yes) return Reply::Yes;
    if (box.clickedButton() == no) return Reply::No;
    return Reply::Dismissed;
}

QString QtDialogs::OpenFileName(const QString& filter) {
    return QFileDialog::getOpenFileName(DialogParent(), "Öppna", QString(), filter);
}

QString QtDialogs::SaveFileName(const QString& filter) {
    return QFileDialog::getSaveFileName(DialogParent(), "Spara som", QString(), filter);
}

std::optional<FontSpec> QtDialogs::ChooseFont(const FontSpec& current) {
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, ToQFont(current), DialogParent(), "Teckensnitt");
    if (!ok) return std::nullopt;
    return FromQFont(f);
}

bool QtDialogs::PrinterSetup(Printer& printer) {
    auto* qp = dynamic_cast<QtPrinter*>(&printer);
    if (!qp) return false;
    QPrintDialog dlg(&qp->Device(), DialogParent());
    return dlg.exec() == QDialog::Accepted;
}

QFont ToQFont(const FontSpec& f) {
    QFont q(f.Name);
    q.setPointSize(std::max(1, f.PointSize));
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    q.setStrikeOut(f.StrikeOut);
    if (f.CellHeightPx > 0) {
        // A cell height in pixels at 96 dpi, leading included: the point
        // size whose line (ascent + descent) is that tall on the screen.
        QFont probe = q;
        probe.setPixelSize(100);
        const qreal perEm = QFontMetricsF(probe).height() / 100.0;
        const qreal em = perEm > 0 ? f.CellHeightPx / perEm : f.CellHeightPx;
        q.setPointSizeF(std::max<qreal>(1.0, em * 72.0 / 96.0));
    }
    return q;
}

FontSpec FromQFont(const QFont& f) {
    FontSpec s{f.family(), f.pointSize(), f.bold(), f.italic()};
    s.Underline = f.underline();
    s.StrikeOut = f.strikeOut();
    return s;
}

QtPrinter::QtPrinter(const QString& pdfPath) : printer_(QPrinter::HighResolution) {
    printer_.setFullPage(true);
    printer_.setPageSize(QPageSize(QPageSize::A4));
    if (!pdfPath.isEmpty()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(pdfPath);
    }
}

QtPrinter::~QtPrinter() {
    if (painter_) painter_->end();
}

int QtPrinter::PageWidthPx() { return printer_.width(); }
int QtPrinter::PageHeightPx() { return printer_.height(); }
int QtPrinter::PageWidthMm() { return printer_.widthMM(); }
int QtPrinter::PageHeightMm() { return printer_.heightMM(); }
bool QtPrinter::Portrait() { return printer_.pageLayout().orientation() == QPageLayout::Portrait; }
void QtPrinter::SetPortrait(bool portrait) {
    printer_.setPageOrientation(portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}

void QtPrinter::SetFont(const FontSpec& font) {
    font_ = font;
    if (painter_) painter_->setFont(QFont(ToQFont(font_), &printer_));
}

int QtPrinter::TextHeight(const QString&) {
    return QFontMetrics(QFont(ToQFont(font_), &printer_), &printer_).height();
}

int QtPrinter::TextWidth(const QString& text) {
    return QFontMetrics(QFont(ToQFont(font_), &printer_), &printer_).horizontalAdvance(text);
}

void QtPrinter::BeginDoc(const QString& title) {
    printer_.setDocName(title);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
        painter_.reset();
        throw std::runtime_error("Utskriften kunde inte startas.");
    }
    painter_->setFont(QFont(ToQFont(font_), &printer_));
}

void QtPrinter::TextOut(int x, int y, const QString& text) {
    if (!painter_) return;
    const QFontMetrics fm(painter_->font(), &printer_);
    painter_->drawText(x, y + fm.ascent(), text);
}

void QtPrinter::Line(int x1, int y1, int x2, int y2, int penWidth) {
    if (!painter_) return;
    QPen pen(Qt::black);
    pen.setWidth(penWidth);
    painter_->setPen(pen);
    painter_->drawLine(x1, y1, x2, y2);
}

void QtPrinter::NewPage() {
    if (painter_) printer_.newPage();
}

void QtPrinter::EndDoc() {
    if (painter_) painter_->end();
    painter_.reset();
}

}  // namespace vindra
