#pragma once
// Platform services behind small interfaces: dialogs, the printer, the clock,
// the random generator, the long-work services (hourglass and the left-button
// check) and the browser. The real implementations sit over Qt
// (QtServices.h); tests replace them with the doubles of tests/support.

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/core/FontDescription.h"

namespace vindra {

// The answer to a Yes/No question. Esc or the close box dismisses the
// question without choosing either, and that is an answer of its own.
enum class Reply { Yes, No, Dismissed };

// Who asks before a save replaces an existing file: the dialog, or the
// caller with a question of its own (the dialog then asks nothing).
enum class OverwriteQuestion { Dialog, Caller };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A plain information message with an OK button.
    virtual void Message(const QString& text) = 0;
    // The same, with selectable on a line of its own below the text: plain
    // text too, that the player can select by mouse and keyboard and copy
    // (an address to open by hand). Nothing in it opens by itself.
    virtual void MessageWithSelectableText(const QString& text, const QString& selectable) = 0;
    // A Yes/No question.
    virtual Reply Ask(const QString& text) = 0;
    // File dialogs: an empty text when cancelled. filter as in Qt ("System (*.vdr)").
    // The dialog opens on initialName (a file's full path, or empty for
    // none). A save dialog asks before an existing file is chosen unless the
    // caller asks its own question (OverwriteQuestion::Caller). With a
    // defaultSuffix ("pdf") a save dialog adds it to a name typed without
    // one before it looks for an existing file.
    virtual QString OpenFileName(const QString& filter, const QString& initialName = QString()) = 0;
    virtual QString SaveFileName(const QString& filter, const QString& initialName = QString(),
                                 OverwriteQuestion question = OverwriteQuestion::Dialog,
                                 const QString& defaultSuffix = QString()) = 0;
    // The font dialog opened with current; nullopt when cancelled.
    virtual std::optional<FontDescription> ChooseFont(const FontDescription& current) = 0;
};

// A window's open or save dialog that remembers the file it was last set
// to: it opens on that name, and the window sets the name after use.
struct FileDialog {
    enum class Kind { Open, Save };
    Kind Purpose;
    QString Filter;
    QString FileName;
    // The chosen name, or an empty text when cancelled.
    // A save dialog leaves the overwrite question to its window.
    QString Execute(Dialogs& dialogs) const {
        return Purpose == Kind::Open ? dialogs.OpenFileName(Filter, FileName)
                                     : dialogs.SaveFileName(Filter, FileName, OverwriteQuestion::Caller);
    }
};

// Where a print job to a file sends its bytes, piece by piece.
class PrintFile {
public:
    virtual ~PrintFile() = default;
    // False once a write has failed; the job then writes nothing more.
    virtual bool Append(std::string_view bytes) = 0;
};

// What became of a print job at its end: it printed (a job to a file: the
// file has all its bytes), it failed and will not print, or it may have
// printed although the print system never said so (it took the whole
// document and then stopped answering).
struct PrintOutcome {
    enum class Kind { Printed, Failed, MayHavePrinted };
    Kind What = Kind::Printed;
    QString
        Cause;  // for a failed or doubtful job: why, in Swedish ("skrivaren tar inte emot utskrifter"); may be empty
    static PrintOutcome Printed() { return {}; }
    static PrintOutcome Failed(const QString& cause) { return {Kind::Failed, cause}; }
    static PrintOutcome MayHavePrinted(const QString& cause) { return {Kind::MayHavePrinted, cause}; }
};

// The printer and its canvas: page size in pixels and millimetres, one font,
// text and lines at pixel positions, pages. The printer is one object for the
// whole run, so its font is shared by every printout: a window that needs its
// own font sets it, and the next printout finds what the last one left.
class Printer {
public:
    virtual ~Printer() = default;
    virtual int PageWidthPx() = 0;
    virtual int PageHeightPx() = 0;
    virtual int PageWidthMm() = 0;
    virtual int PageHeightMm() = 0;
    virtual bool Portrait() = 0;
    virtual void SetPortrait(bool portrait) = 0;
    virtual void SetFont(const FontDescription& font) = 0;
    virtual FontDescription Font() = 0;
    // Height of a text line in the current font, in pixels.
    virtual int TextHeight(const QString& text) = 0;
    virtual int TextWidth(const QString& text) = 0;
    // The printer set-up dialog on this printer; false when cancelled, and
    // then nothing of the printer has changed.
    virtual bool Setup() = 0;
    // False while the pages would reach nothing: on a machine without any
    // printer, until the set-up dialog has chosen printing to a file.
    virtual bool HasDestination() = 0;
    // True when the printer's output is a file (on a machine without any
    // printer the only choice the set-up offers): each job then asks for
    // the file's name.
    virtual bool PrintsToFile() = 0;
    // The name of the output file: the last one used, or the one the set-up
    // chose.
    virtual QString OutputFile() = 0;
    virtual void SetOutputFile(const QString& name) = 0;
    // Starts a print job; false when none can be started (the window then
    // says so in its own words). Nothing is drawn outside a job. With a
    // file, the job's bytes go to it and nowhere else; without one, to the
    // printer (or the output file, which the printer then writes itself).
    // A printer of the print system starts a job only while the print
    // system answers and the printer takes jobs.
    [[nodiscard]] virtual bool BeginDoc(const QString& title, PrintFile* file = nullptr) = 0;
    // y is the top of the text cell, as on the designed printer canvas.
    virtual void TextOut(int x, int y, const QString& text) = 0;
    virtual void Line(int x1, int y1, int x2, int y2, int penWidth) = 0;
    virtual void NewPage() = 0;
    // Ends the job and hands it over: what became of it (a job to a file is
    // always handed to its file).
    virtual PrintOutcome EndDoc() = 0;
    // Why the last BeginDoc failed, in Swedish ("skrivaren tar inte emot
    // utskrifter"); empty when no cause is known.
    virtual QString FailureCause() = 0;
};

// The time of day and a wait.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime Now() = 0;
    // Waits milliseconds on the spot; nothing else runs meanwhile.
    virtual void Wait(int milliseconds) = 0;
};

// The program's random generator.
class Random {
public:
    virtual ~Random() = default;
    // Seeds the generator from the clock; done once, at start.
    virtual void Randomize() = 0;
    // A uniformly drawn whole number in 0..n-1 (0 when n < 1).
    virtual int Uniform(int n) = 0;
};

// Long work on the GUI thread: while it runs the hourglass cursor shows and
// the player's input waits until it ends, except a press of the left mouse
// button in one of the program's windows, which the work may ask for between
// its steps to stop early. Use it through LongWorkScope.
class LongWork {
public:
    virtual ~LongWork() = default;
    virtual void Begin() = 0;
    virtual void End() = 0;
    // True once the left button has been pressed in one of the program's
    // windows since Begin. That press, and its release, reach no control.
    // Cheap enough to ask after every step.
    virtual bool LeftButtonPressed() = 0;
};

// Long work for the lifetime of the scope: the cursor comes back and input
// flows again on every way out, an error included.
class LongWorkScope {
public:
    explicit LongWorkScope(LongWork& work) : work_(work) { work_.Begin(); }
    ~LongWorkScope() { work_.End(); }
    LongWorkScope(const LongWorkScope&) = delete;
    LongWorkScope& operator=(const LongWorkScope&) = delete;
    bool LeftButtonPressed() { return work_.LeftButtonPressed(); }

private:
    LongWork& work_;
};

// Shown: the page is for the player. Hidden: the address only has to be
// visited (a click count), and the program shows nothing for it. The
// desktop's opener has no hidden mode, so the real browser hands both kinds
// to the desktop the same way; a double tells them apart.
enum class BrowserWindow { Shown, Hidden };

// Opens an http or https address in the desktop's web browser through the
// desktop's opener, the address one argument of it, never through a command
// line. Addresses reach the browser in the order they are given: each opener
// starts once the one before it has finished, or has had a short while.
class Browser {
public:
    // Called when an address that Open took turned out not to open.
    using Failed = std::function<void()>;

    virtual ~Browser() = default;
    // Whether url is an address the browser is given at all: an absolute
    // http or https address with a host that parses strictly (no character
    // an address may not hold, no broken escape, a port in range). Asked
    // before anything that hangs on the address is opened.
    static bool CanOpen(const QString& url);
    // False, with nothing started, when CanOpen refuses url. Otherwise the
    // address is on its way, and failed (when set) is called later, on the
    // GUI thread and never inside an action that holds the player's input,
    // if the opener is missing, cannot start, crashes or exits with a
    // failure. Open never waits for the opener.
    virtual bool Open(const QString& url, BrowserWindow window, Failed failed) = 0;
};

// Every platform service, as the application context carries them.
struct PlatformServices {
    Dialogs& Dlg;
    Printer& Prn;
    Clock& Time;
    Random& Rand;
    LongWork& Work;
    Browser& Web;
};

}  // namespace vindra
