#include "platform/QtServices.h"

#include <QApplication>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIODevice>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "platform/Controls.h"
#include "platform/PrinterSetup.h"

namespace vindra {

namespace {
QWidget* DialogParent() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    return Form::ActiveForm();
}

// The screen's pixels per inch, as the designed cell heights count them.
qreal ScreenDpi() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}

// The longest line of a message box and the room kept beside and below its
// text for the frame, the margins, the icon and the button row.
constexpr int MessageLineMaxPx = 420;
constexpr int MessageFrameRoomPx = 100;
constexpr int MessageButtonRoomPx = 160;

QString FitMessageText(const QString& text, const QFont& font, const QRect& available) {
    const qreal width = std::clamp(available.width() / 2 - MessageFrameRoomPx, 100, MessageLineMaxPx);
    const QFontMetricsF metrics(font);
    const int room = std::max(1, static_cast<int>((available.height() - MessageButtonRoomPx) / metrics.lineSpacing()));
    QStringList lines;
    for (const WrappedLine& line : WrapParagraphs(text, font, width, room)) lines << line.Text.trimmed();
    if (lines.size() > room) {
        lines = lines.mid(0, room - 1);
        lines << QString::fromUtf8("…");
    }
    return lines.join('\n');
}

// The title bar beside its caption: the caption's margins and the window's
// menu, minimise, maximise and close buttons, each about as wide as the bar
// is high; a bar at least as high as the caption and its margins.
constexpr int TitleButtons = 4;
constexpr int TitleMarginPx = 8;
constexpr int TitlePaddingPx = 8;

// The width a window needs for the window system to show its caption whole
// in its title bar. The window manager's title font is not known: the
// toolkit's title font stands for it, in bold, as window managers draw the
// active window's caption. When the main window is framed, its frame gives
// the title bar's height.
int CaptionWidthPx(const QString& caption) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    int barHeight = metrics.height() + TitlePaddingPx;
    if (const Form* main = Form::MainForm(); main && main->isVisible())
        barHeight = std::max(barHeight, main->geometry().top() - main->frameGeometry().top());
    return metrics.horizontalAdvance(caption) + 2 * TitleMarginPx + TitleButtons * barHeight;
}

// A message box that shows its text literally, within the screen, and at
// least as wide as its caption, as the designed toolkit's boxes are. The
// toolkit leaves little room beside the caption for the window manager's
// buttons, so a short text gave a box whose title bar cut the caption.
void SetUpMessageBox(QMessageBox& box, const QString& text) {
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) label->setOpenExternalLinks(false);
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    box.setText(FitMessageText(text, box.font(), available));
    // An empty item across the top row of the box's grid, as wide as the
    // caption needs and the screen allows.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QMargins m = grid->contentsMargins() + box.contentsMargins();
        const int width =
            std::min(CaptionWidthPx(box.windowTitle()), available.width() - MessageFrameRoomPx) - m.left() - m.right();
        grid->addItem(new QSpacerItem(std::max(0, width), 0, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 0, 1,
                      grid->columnCount());
    }
}
}  // namespace

// Message boxes and questions are the program's own windows (they count for
// the activate handlers); the file and font dialogs are the desktop's.
void QtDialogs::Message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title_, QString(), QMessageBox::Ok, DialogParent());
    SetUpMessageBox(box, text);
    ExecProgramDialog(box);
}

// The selectable text stands in a read-only field on a line of its own below
// the message: plain text whatever it holds, selected by mouse and keyboard
// (Tab reaches it) and copied whole: the message's wrapping puts no line
// breaks into it. The field is as wide as its text within half the screen;
// a longer text scrolls in it.
void QtDialogs::MessageWithSelectableText(const QString& text, const QString& selectable) {
    QMessageBox box(QMessageBox::NoIcon, title_, QString(), QMessageBox::Ok, DialogParent());
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    QWidget* label = box.findChild<QLabel*>("qt_msgbox_label");
    QWidget* buttons = box.findChild<QDialogButtonBox*>("qt_msgbox_buttonbox");
    if (!grid || !label || !buttons || grid->indexOf(label) < 0) {
        // A box laid out otherwise still shows the text, if not selectable.
        SetUpMessageBox(box, text + '\n' + selectable);
        ExecProgramDialog(box);
        return;
    }
    SetUpMessageBox(box, text);
    auto* field = new QLineEdit(selectable, &box);
    field->setObjectName("SelectableText");
    field->setReadOnly(true);
    field->setCursorPosition(0);
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int half = screen ? screen->availableGeometry().width() / 2 : 400;
    const QFontMetrics metrics = field->fontMetrics();
    field->setMinimumWidth(std::min(metrics.horizontalAdvance(selectable) + 2 * metrics.averageCharWidth(), half));
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    grid->removeWidget(buttons);
    grid->addWidget(field, row + rows, column);
    grid->addWidget(buttons, row + rows + 1, 0, 1, grid->columnCount());
    // OK keeps the focus: Return still closes the box.
    box.button(QMessageBox::Ok)->setFocus();
    ExecProgramDialog(box);
}

Reply QtDialogs::Ask(const QString& text) {
    QMessageBox box(QMessageBox::Question, title_, QString(), QMessageBox::NoButton, DialogParent());
    SetUpMessageBox(box, text);
    QAbstractButton* yes = box.addButton("Ja", QMessageBox::YesRole);
    QAbstractButton* no = box.addButton("Nej", QMessageBox::NoRole);
    // Esc and the close box land on a button of their own, so that a
    // dismissal is not read as No.
    QPushButton* dismiss = box.addButton(QMessageBox::Cancel);
    dismiss->hide();
    box.setEscapeButton(dismiss);
    ExecProgramDialog(box);
    if (box.clickedButton() == yes) return Reply::Yes;
    if (box.clickedButton() == no) return Reply::No;
    return Reply::Dismissed;
}

QString QtDialogs::OpenFileName(const QString& filter, const QString& initialName) {
    // Any name is taken, one that does not exist too: the callers set the
    // extension first and check the file themselves. The desktop's own
    // dialogs would refuse such a name, so the toolkit's dialog is used.
    QFileDialog dialog(DialogParent(), "Öppna", initialName, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!initialName.isEmpty()) dialog.selectFile(initialName);
    if (dialog.exec() != QDialog::Accepted) return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

// The toolkit's dialog, as for opening: it adds the default suffix to the
// name before it looks for an existing file and asks about it, where a
// desktop's own dialog would ask about the name as typed.
QString QtDialogs::SaveFileName(const QString& filter, const QString& initialName, OverwriteQuestion question,
                                const QString& defaultSuffix) {
    QFileDialog dialog(DialogParent(), "Spara som", initialName, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, question == OverwriteQuestion::Caller);
    dialog.setDefaultSuffix(defaultSuffix);
    if (!initialName.isEmpty()) dialog.selectFile(initialName);
    if (dialog.exec() != QDialog::Accepted) return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

std::optional<FontDescription> QtDialogs::ChooseFont(const FontDescription& current) {
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, ToQFont(current), DialogParent(), "Teckensnitt");
    if (!ok) return std::nullopt;
    return FromQFont(f);
}

QFont ToQFont(const FontDescription& f) {
    QFont q(QString::fromStdString(f.Name));
    if (f.PixelSize > 0) {
        q.setPixelSize(f.PixelSize);
    } else if (f.HasCellHeight()) {
        // The largest pixel size whose cell (ascent plus descent, internal
        // leading included) fits the height.
        const int cell = f.CellHeightPx();
        int px = cell;
        for (; px > 1; --px) {
            q.setPixelSize(px);
            if (QFontMetrics(q).height() <= cell) break;
        }
        q.setPointSizeF(px * 72.0 / ScreenDpi());
    } else {
        q.setPointSize(std::max(1, f.Size));
    }
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    q.setStrikeOut(f.StrikeOut);
    return q;
}

FontDescription FromQFont(const QFont& f) {
    FontDescription s;
    s.Name = f.family().toStdString();
    s.Size = f.pointSize() > 0 ? f.pointSize() : static_cast<int>(std::lround(f.pixelSize() * 72.0 / ScreenDpi()));
    s.Bold = f.bold();
    s.Italic = f.italic();
    s.Underline = f.underline();
    s.StrikeOut = f.strikeOut();
    return s;
}

namespace {

// The file of a job as a Qt device: the PDF's many small pieces are
// gathered and handed on in chunks; after a write has failed every further
// write fails too.
class PrintFileDevice : public QIODevice {
public:
    explicit PrintFileDevice(PrintFile& file) : file_(file) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    void close() override {
        Flush();
        QIODevice::close();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failed_) return -1;
        buffer_.append(data, static_cast<std::size_t>(size));
        if (buffer_.size() >= ChunkBytes) Flush();
        return failed_ ? -1 : size;
    }

private:
    static constexpr std::size_t ChunkBytes = 64 * 1024;
    void Flush() {
        if (!failed_ && !buffer_.empty() && !file_.Append(buffer_)) failed_ = true;
        buffer_.clear();
    }
    PrintFile& file_;
    std::string buffer_;
    bool failed_ = false;
};

// A device that takes every byte and keeps none: the canvas that only
// measures.
class NoWhere : public QIODevice {
public:
    NoWhere() { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override { return size; }
};

}  // namespace

QtPrinter::QtPrinter(const QString& pdfPath)
    : outputFile_(pdfPath), chosen_(!pdfPath.isEmpty()), metricsSink_(std::make_unique<NoWhere>()),
      metrics_(std::make_unique<QPdfWriter>(metricsSink_.get())) {}

QtPrinter::~QtPrinter() {
    if (painter_) painter_->end();
}

// The whole sheet is the page: positions count from its corner.
QPageLayout QtPrinter::Layout() const {
    QPageLayout layout(Choice().Paper, Choice().Orientation, QMarginsF());
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

QPaintDevice& QtPrinter::MetricsDevice() {
    if (pdf_) return *pdf_;
    metrics_->setResolution(resolution_);
    metrics_->setPageLayout(Layout());
    return *metrics_;
}

int QtPrinter::PageWidthPx() { return MetricsDevice().width(); }
int QtPrinter::PageHeightPx() { return MetricsDevice().height(); }
int QtPrinter::PageWidthMm() { return MetricsDevice().widthMM(); }
int QtPrinter::PageHeightMm() { return MetricsDevice().heightMM(); }
bool QtPrinter::Portrait() { return Choice().Orientation == QPageLayout::Portrait; }
void QtPrinter::SetPortrait(bool portrait) {
    chosen_.SetOrientation(portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}

void QtPrinter::SetResolution(int dpi) {
    if (!painter_ && dpi > 0) resolution_ = dpi;
}

QFont QtPrinter::DeviceFont() { return QFont(ToQFont(font_), &MetricsDevice()); }

void QtPrinter::SetFont(const FontDescription& font) {
    font_ = font;
    if (painter_) painter_->setFont(DeviceFont());
}

int QtPrinter::TextHeight(const QString&) { return QFontMetrics(DeviceFont(), &MetricsDevice()).height(); }

int QtPrinter::TextWidth(const QString& text) {
    return QFontMetrics(DeviceFont(), &MetricsDevice()).horizontalAdvance(text);
}

// The set-up works on a copy of the printer's settings and changes the
// printer only on "OK".
bool QtPrinter::Setup() {
    const PrintSystemView printSystem = chosen_.ForSetUp(!outputFile_.isEmpty());
    const std::optional<PrinterChoice> chosen = RunPrinterSetup(chosen_.Choice(), printSystem, DialogParent());
    if (!chosen) return false;
    chosen_.Choose(*chosen, printSystem);
    return true;
}

bool QtPrinter::HasDestination() { return chosen_.HasDestination(!outputFile_.isEmpty()); }

bool QtPrinter::PrintsToFile() { return Choice().PrinterName.isEmpty(); }

QString QtPrinter::OutputFile() { return outputFile_; }

void QtPrinter::SetOutputFile(const QString& name) {
    if (!painter_) outputFile_ = name;
}

bool QtPrinter::BeginDoc(const QString& title, PrintFile* file) {
    if (painter_) return false;  // a job is already running
    failureCause_.clear();
    chosen_.JobStarts();
    jobForQueue_ = !file && !Choice().PrinterName.isEmpty();
    if (file) {
        jobDevice_ = std::make_unique<PrintFileDevice>(*file);
    } else if (jobForQueue_) {
        failureCause_ = QueueFailureCause(AskQueue(Choice().PrinterName));
        if (!failureCause_.isEmpty()) return false;
        auto buffer = std::make_unique<QBuffer>();
        buffer->open(QIODevice::WriteOnly);
        jobDevice_ = std::move(buffer);
    } else if (!outputFile_.isEmpty()) {
        auto out = std::make_unique<QFile>(outputFile_);
        if (!out->open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        jobDevice_ = std::move(out);
    } else {
        return false;  // no printer and no file: the pages would reach nothing
    }
    jobTitle_ = title;
    pdf_ = std::make_unique<QPdfWriter>(jobDevice_.get());
    pdf_->setResolution(resolution_);
    pdf_->setPageLayout(Layout());
    pdf_->setTitle(title);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(pdf_.get())) {
        painter_.reset();
        pdf_.reset();
        jobDevice_.reset();
        return false;
    }
    painter_->setFont(DeviceFont());
    return true;
}

void QtPrinter::TextOut(int x, int y, const QString& text) {
    if (!painter_) return;
    const QFontMetrics fm(painter_->font(), pdf_.get());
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
    if (painter_) pdf_->newPage();
}

// A job to a file has handed the file all its bytes when this returns; a
// job for a printer of the print system has been handed to it, and taken
// or not.
PrintOutcome QtPrinter::EndDoc() {
    if (!painter_) return PrintOutcome::Printed();
    painter_->end();
    painter_.reset();
    pdf_.reset();
    jobDevice_->close();
    QueueJob job;
    if (jobForQueue_)
        job = JobFor(Choice(), chosen_.TakesUnscaled(), jobTitle_, static_cast<QBuffer&>(*jobDevice_).data());
    jobDevice_.reset();
    if (!jobForQueue_) return PrintOutcome::Printed();
    const QueueAnswer answer = SubmitJob(job);
    switch (answer) {
    case QueueAnswer::Accepting: return PrintOutcome::Printed();
    case QueueAnswer::Unknown: return PrintOutcome::MayHavePrinted(QueueFailureCause(answer));
    default: return PrintOutcome::Failed(QueueFailureCause(answer));
    }
}

}  // namespace vindra

namespace vindra {

// ---------------------------------------------------------------- clock, random

QDateTime QtClock::Now() { return QDateTime::currentDateTime(); }

void QtClock::Wait(int milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void MtRandom::Randomize() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

int MtRandom::Uniform(int n) {
    if (n < 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

}  // namespace vindra
