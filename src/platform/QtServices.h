#pragma once
// The real platform services over Qt: message boxes, file and font dialogs,
// a QPrinter canvas (a PDF file when a path is given), the clock, the random
// generator, the long-work services and the desktop's browser.

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <random>

#include "platform/Services.h"

class QPdfWriter;

namespace vindra {

class QtDialogs : public Dialogs {
public:
    // title: the program's title, which every message box and question carries.
    explicit QtDialogs(const QString& title) : title_(title) {}
    void Message(const QString& text) override;
    void MessageWithSelectableText(const QString& text, const QString& selectable) override;
    Reply Ask(const QString& text) override;
    QString OpenFileName(const QString& filter, const QString& initialName = QString()) override;
    QString SaveFileName(const QString& filter, const QString& initialName = QString(),
                         OverwriteQuestion question = OverwriteQuestion::Dialog,
                         const QString& defaultSuffix = QString()) override;
    std::optional<FontDescription> ChooseFont(const FontDescription& current) override;

private:
    QString title_;
};

// The Qt font of a FontDescription, for the screen and the printer alike. A cell
// height in screen pixels becomes the point size that gives that cell on
// the screen, so the font keeps its physical size on the printer too; a
// pixel size stays one.
QFont ToQFont(const FontDescription& f);
FontDescription FromQFont(const QFont& f);

// A job that cannot start never leaves the Qt printer active: Qt keeps a
// printer whose start failed (a machine without printers and no file
// chosen) in its active state, where it refuses every later change and
// every later job, so such a printer is replaced by a fresh one with the
// same settings.
// A job given a file is drawn as a PDF with the printer's page layout and
// resolution, and its bytes go to that file only: Qt's own PDF output
// would empty the output file at the start and could not tell a write
// that failed.
// A job to a printer of the print system is checked where Qt checks
// nothing (PrintSystem.h): before it starts, that the print system answers
// and the printer takes jobs; after Qt has handed it over, that the print
// system took it.
class QtPrinter : public Printer {
public:
    // With a path the printer's output is that PDF file instead of a printer.
    explicit QtPrinter(const QString& pdfPath = QString());
    ~QtPrinter() override;
    int PageWidthPx() override;
    int PageHeightPx() override;
    int PageWidthMm() override;
    int PageHeightMm() override;
    bool Portrait() override;
    void SetPortrait(bool portrait) override;
    void SetFont(const FontDescription& font) override;
    FontDescription Font() override { return font_; }
    int TextHeight(const QString& text) override;
    int TextWidth(const QString& text) override;
    bool Setup() override;
    bool HasDestination() override;
    bool PrintsToFile() override;
    QString OutputFile() override;
    void SetOutputFile(const QString& name) override;
    [[nodiscard]] bool BeginDoc(const QString& title, PrintFile* file = nullptr) override;
    void TextOut(int x, int y, const QString& text) override;
    void Line(int x1, int y1, int x2, int y2, int penWidth) override;
    void NewPage() override;
    bool EndDoc() override;
    QString FailureCause() override { return failureCause_; }
    // The Qt printer underneath (resolution and page set-up for PDF runs).
    // A failed start may replace it: take it anew after BeginDoc.
    QPrinter& Device() { return *printer_; }

private:
    class FileDevice;
    QPaintDevice* JobDevice();
    QFont DeviceFont();
    void ReplaceActiveDevice();
    std::unique_ptr<QPrinter> printer_;
    // While a job goes to a file: the file as a Qt device, and the PDF
    // drawn on it.
    std::unique_ptr<FileDevice> fileDevice_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QPainter> painter_;
    FontDescription font_{"Tahoma", 8};
    // The set-up chose printing to a file, whose name each job asks for.
    bool fileChosen_ = false;
    QString failureCause_;
};

class QtClock : public Clock {
public:
    QDateTime Now() override;
    void Wait(int milliseconds) override;
};

// std::mt19937 behind the one draw.
class MtRandom : public Random {
public:
    void Randomize() override;
    int Uniform(int n) override;
    void Seed(std::uint32_t seed) { engine_.seed(seed); }

private:
    std::mt19937 engine_;
};

// While long work runs, an event filter on the application holds the
// player's input back: a left press in one of the program's windows is
// taken as the stop signal (it and its release reach no control); other
// keys and buttons are posted again, in order, when the work ends; mouse
// moves are dropped. A dialog that opens meanwhile (a message, a question, a
// file dialog) takes its own input under the arrow, and the input held
// before it is dropped. LeftButtonPressed looks at the window system's queue
// at most every LookIntervalMs and otherwise only reads a flag.
class QtLongWork : public LongWork {
public:
    static constexpr int LookIntervalMs = 30;
    QtLongWork();
    ~QtLongWork() override;
    void Begin() override;
    void End() override;
    bool LeftButtonPressed() override;

private:
    class InputHold;
    std::unique_ptr<InputHold> hold_;
};

// The desktop's browser through QDesktopServices. Only the addresses that
// Browser::CanOpen takes are opened. Hidden: the desktop service has no hidden
// mode, so the address goes to the browser the same way; the program raises
// no window of its own for it.
class QtBrowser : public Browser {
public:
    bool Open(const QString& url, BrowserWindow window) override;
};

}  // namespace vindra
