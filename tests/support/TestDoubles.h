#pragma once
// Test doubles of the platform services: dialogs that answer from a script
// and record what they were asked, a printer that records every call, a
// clock that only moves when waited on, a scripted random generator, long
// work whose left-button check presses at a chosen check, and a browser that
// records the addresses. FakeServices bundles one of each.

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Services.h"

namespace vindra::test {

class ScriptedDialogs : public Dialogs {
public:
    std::vector<QString> Messages;                     // every information message, in order
    std::vector<QString> Questions;                    // every Yes/No question, in order
    std::deque<Reply> Answers;                         // answers to the next questions; empty: No
    std::deque<QString> FileNames;                     // answers to the next file dialogs; empty: cancelled
    std::deque<std::optional<FontDescription>> Fonts;  // answers to font dialogs; empty: cancelled
    std::vector<FontDescription> FontsOffered;         // the font each font dialog opened with

    // A message with a selectable part goes into Messages as its text, a
    // line break and that part.
    std::vector<QString> SelectableTexts;  // the selectable part of each such message, in order

    void Message(const QString& text) override { Messages.push_back(text); }
    void MessageWithSelectableText(const QString& text, const QString& selectable) override {
        Messages.push_back(text + "\n" + selectable);
        SelectableTexts.push_back(selectable);
    }
    Reply Ask(const QString& text) override {
        Questions.push_back(text);
        if (Answers.empty()) return Reply::No;
        const Reply a = Answers.front();
        Answers.pop_front();
        return a;
    }
    // Every file dialog opened, in order.
    struct FileDialogOpened {
        bool Save;
        QString Filter;
        QString InitialName;
        OverwriteQuestion Question;  // a save's; Dialog for an open
        QString DefaultSuffix;       // a save's
    };
    std::vector<FileDialogOpened> FileDialogsOpened;

    QString OpenFileName(const QString& filter, const QString& initialName = QString()) override {
        FileDialogsOpened.push_back({false, filter, initialName, OverwriteQuestion::Dialog, QString()});
        return NextFile();
    }
    QString SaveFileName(const QString& filter, const QString& initialName = QString(),
                         OverwriteQuestion question = OverwriteQuestion::Dialog,
                         const QString& defaultSuffix = QString()) override {
        FileDialogsOpened.push_back({true, filter, initialName, question, defaultSuffix});
        return NextFile();
    }
    std::optional<FontDescription> ChooseFont(const FontDescription& current) override {
        FontsOffered.push_back(current);
        if (Fonts.empty()) return std::nullopt;
        const std::optional<FontDescription> f = Fonts.front();
        Fonts.pop_front();
        return f;
    }
    void Clear() {
        Messages.clear();
        SelectableTexts.clear();
        Questions.clear();
    }

private:
    QString NextFile() {
        if (FileNames.empty()) return QString();
        QString f = FileNames.front();
        FileNames.pop_front();
        return f;
    }
};

// Records the printer calls. Page geometry defaults to A4 at 600 dpi.
class RecordingPrinter : public Printer {
public:
    struct Text {
        int Page;
        int X, Y;
        QString Value;
        FontDescription Font;  // name, size and styles the text was drawn in
    };
    struct Stroke {
        int Page;
        int X1, Y1, X2, Y2, Width;
    };
    int WidthPx = 4960, HeightPx = 7016, WidthMm = 210, HeightMm = 297;
    bool IsPortrait = true;
    FontDescription CurrentFont{"Tahoma", 8};  // the canvas font: kept from job to job
    bool BeginFails = false;                   // BeginDoc answers false and starts nothing
    bool EndFails = false;                     // EndDoc answers false: the job was not taken
    QString Cause;                             // the cause of a failed start or end
    bool MayPrint = false;                     // after a failed end: the job may print all the same
    bool SetupAccepts = true;                  // the answer of the set-up dialog
    // False: a machine without printers where no file has been chosen yet;
    // an accepted set-up then chooses printing to the file SetupFile.
    bool Destination = true;
    bool ToFile = false;  // the output is the file OutputName
    QString OutputName;
    QString SetupFile;
    int Setups = 0;
    int Pages = 0;  // pages begun in the last document
    int Documents = 0;
    bool InDocument = false;
    QString Title;
    std::vector<FontDescription> FontsSet;  // every SetFont, in order
    std::vector<Text> Texts;
    std::vector<Stroke> Lines;

    int PageWidthPx() override { return WidthPx; }
    int PageHeightPx() override { return HeightPx; }
    int PageWidthMm() override { return WidthMm; }
    int PageHeightMm() override { return HeightMm; }
    bool Portrait() override { return IsPortrait; }
    void SetPortrait(bool p) override {
        if (p != IsPortrait) {
            std::swap(WidthPx, HeightPx);
            std::swap(WidthMm, HeightMm);
        }
        IsPortrait = p;
    }
    void SetFont(const FontDescription& f) override {
        CurrentFont = f;
        FontsSet.push_back(f);
    }
    FontDescription Font() override { return CurrentFont; }
    // A simple, predictable metric at 600 dpi: the point size in pixels, or
    // a cell height in screen pixels (96 dpi) scaled to the page.
    int TextHeight(const QString&) override {
        if (CurrentFont.HasCellHeight()) return CurrentFont.CellHeightPx() * 600 / 96;
        return CurrentFont.Size * 600 / 72;
    }
    int TextWidth(const QString& t) override {
        const int n = static_cast<int>(t.size());
        if (CurrentFont.HasCellHeight()) return n * CurrentFont.CellHeightPx() * 600 / 96 / 2;
        return n * CurrentFont.Size * 600 / 72 / 2;
    }
    bool Setup() override {
        ++Setups;
        if (SetupAccepts && !Destination) {
            Destination = true;
            ToFile = true;
            OutputName = SetupFile;
        }
        return SetupAccepts;
    }
    bool HasDestination() override { return Destination; }
    bool PrintsToFile() override { return ToFile; }
    QString OutputFile() override { return OutputName; }
    void SetOutputFile(const QString& name) override { OutputName = name; }
    // A job given a file writes each text to it, a line each.
    bool BeginDoc(const QString& title, PrintFile* file = nullptr) override {
        if (BeginFails) return false;
        File = file;
        Title = title;
        InDocument = true;
        Pages = 1;
        ++Documents;
        Texts.clear();
        Lines.clear();
        return true;
    }
    void TextOut(int x, int y, const QString& text) override {
        Texts.push_back({Pages, x, y, text, CurrentFont});
        if (File && InDocument) File->Append((text + "\n").toStdString());
    }
    void Line(int x1, int y1, int x2, int y2, int w) override { Lines.push_back({Pages, x1, y1, x2, y2, w}); }
    void NewPage() override { ++Pages; }
    PrintOutcome EndDoc() override {
        InDocument = false;
        File = nullptr;
        if (!EndFails) return PrintOutcome::Printed();
        return MayPrint ? PrintOutcome::MayHavePrinted(Cause) : PrintOutcome::Failed(Cause);
    }
    QString FailureCause() override { return BeginFails ? Cause : QString(); }

private:
    PrintFile* File = nullptr;
};

// A clock standing still at Time until a wait moves it on.
class ManualClock : public Clock {
public:
    QDateTime Time = QDateTime(QDate(2024, 3, 2), QTime(15, 0));
    std::vector<int> Waits;  // every wait in milliseconds, in order
    QDateTime Now() override { return Time; }
    void Wait(int milliseconds) override {
        Waits.push_back(milliseconds);
        Time = Time.addMSecs(milliseconds);
    }
};

// Draws from a script: each draw takes the next scripted number (reduced
// into 0..n-1); an empty script draws 0.
class ScriptedRandom : public Random {
public:
    std::deque<int> Draws;
    std::vector<int> Ranges;  // the n of every draw, in order
    int Randomizes = 0;
    void Randomize() override { ++Randomizes; }
    int Uniform(int n) override {
        Ranges.push_back(n);
        if (n < 1 || Draws.empty()) return 0;
        const int d = Draws.front();
        Draws.pop_front();
        return ((d % n) + n) % n;
    }
};

// Long work whose left-button check answers true from check PressAtCheck on
// (counted from 1 in each piece of work; 0: never).
class ScriptedLongWork : public LongWork {
public:
    int PressAtCheck = 0;
    int Checks = 0;  // checks in the current or last piece of work
    int Begins = 0, Ends = 0;
    bool Busy() const { return Begins > Ends; }
    void Begin() override {
        if (!Busy()) Checks = 0;
        ++Begins;
    }
    void End() override { ++Ends; }
    bool LeftButtonPressed() override {
        ++Checks;
        return PressAtCheck > 0 && Checks >= PressAtCheck;
    }
};

class RecordingBrowser : public Browser {
public:
    struct Visit {
        QString Url;
        BrowserWindow Window;
        Failed OnFailure;  // what the caller asked to be told of a failure
    };
    std::vector<Visit> Visits;
    bool Opens = true;  // the answer of every Open
    // When set, every address also goes on to this browser, which answers.
    Browser* Through = nullptr;
    bool Open(const QString& url, BrowserWindow window, Failed failed) override {
        Visits.push_back({url, window, failed});
        if (Through) return Through->Open(url, window, std::move(failed));
        return Opens;
    }
};

// One double of every service, and the services as the context carries them.
struct FakeServices {
    ScriptedDialogs Dialogs;
    RecordingPrinter Printer;
    ManualClock Clock;
    ScriptedRandom Random;
    ScriptedLongWork Work;
    RecordingBrowser Browser;
    PlatformServices All{Dialogs, Printer, Clock, Random, Work, Browser};

    FakeServices() = default;
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;
};

}  // namespace vindra::test
