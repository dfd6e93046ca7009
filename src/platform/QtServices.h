#pragma once
// The real platform services over Qt: message boxes, file and font dialogs,
// the printer canvas (a PDF file when a path is given), the clock, the random
// generator and the long-work services (the browser: QtBrowser.h).

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <memory>
#include <optional>
#include <random>

#include "platform/PrintSystem.h"
#include "platform/PrinterChoice.h"
#include "platform/Services.h"

class QIODevice;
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

// The printer canvas. Every job is drawn as a PDF (QPdfWriter) with the
// printer's paper, orientation and resolution: a job given a file goes to
// that file only (the toolkit's own PDF output would empty the file at the
// start and could not tell a write that failed); a job for a printer of the
// print system is handed to it, when it has ended, through the program's
// own bounded questions (PrintSystem.h) as the job made from the printer
// choice (PrinterChoice.h). The toolkit's printer is not used: it asks the
// print system on the GUI thread without a bound, when it is made too.
// Until a job, the set-up, or the question whether the pages would reach
// anything, the printer keeps what it is told (the orientation read at
// start).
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
    PrintOutcome EndDoc() override;
    QString FailureCause() override { return failureCause_; }
    // The printer, paper, orientation, copies and sides the jobs print
    // with; an empty printer name is a PDF file.
    const PrinterChoice& Choice() const { return chosen_.Choice(); }
    // Pixels per inch of the canvas (1200 unless set).
    void SetResolution(int dpi);

private:
    QPageLayout Layout() const;
    QPaintDevice& MetricsDevice();
    QFont DeviceFont();
    int resolution_ = 1200;
    QString outputFile_;
    ChosenPrinter chosen_;
    // A canvas never drawn on that measures as the jobs' canvas does.
    std::unique_ptr<QIODevice> metricsSink_;
    std::unique_ptr<QPdfWriter> metrics_;
    // While a job runs: where its bytes go, the PDF drawn on it, the
    // painter, and the title and printer of a job for the print system.
    std::unique_ptr<QIODevice> jobDevice_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QPainter> painter_;
    QString jobTitle_;
    bool jobForQueue_ = false;
    FontDescription font_{"Tahoma", 8};
    // Why the last job could not start.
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

}  // namespace vindra
