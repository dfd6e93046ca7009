#pragma once
// Test doubles of the platform services: dialogs that answer from a script
// and record what they were asked, and a printer that records every call.

#include <deque>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace vindra::test {

class ScriptedDialogs : public Dialogs {
public:
    std::vector<QString> Messages;   // every information message, in order
    std::vector<QString> Questions;  // every Yes/No question, in order
    std::deque<bool> Answers;        // answers to the next questions; empty: No
    std::deque<QString> FileNames;   // answers to the next file dialogs; empty: cancelled
    std::deque<std::optional<FontSpec>> Fonts;  // answers to font dialogs; empty: cancelled
    std::vector<FontSpec> FontsOffered;         // the font each font dialog opened with
    int PrinterSetups = 0;

    void Message(const QString& text) override { Messages.push_back(text); }
    bool Confirm(const QString& text) override {
        Questions.push_back(text);
        if (Answers.empty()) return false;
        bool a = Answers.front();
        Answers.pop_front();
        return a;
    }
    QString OpenFileName(const QString&) override { return NextFile(); }
    QString SaveFileName(const QString&) override { return NextFile(); }
    std::optional<FontSpec> ChooseFont(const FontSpec& current) override {
        FontsOffered.push_back(current);
        if (Fonts.empty()) return std::nullopt;
        const bool chosen = Fonts.front().has_value();
        const FontSpec f = chosen ? *Fonts.front() : FontSpec{};
        Fonts.pop_front();
        if (!chosen) return std::nullopt;
        return f;
    }
    bool PrinterSetup(Printer&) override {
        ++PrinterSetups;
        return true;
    }
    void Clear() {
        Messages.clear();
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
        FontSpec Font;
    };
    struct Stroke {
        int Page;
        int X1, Y1, X2, Y2, Width;
    };
    int WidthPx = 4960, HeightPx = 7016, WidthMm = 210, HeightMm = 297;
    bool IsPortrait = true;
    FontSpec CurrentFont;
    int Pages = 0;  // pages begun in the last document
    int Documents = 0;
    bool InDocument = false;
    QString Title;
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
    void SetFont(const FontSpec& f) override { CurrentFont = f; }
    FontSpec Font() override { return CurrentFont; }
    // A simple, predictable metric: the point size in pixels at 600 dpi.
    int TextHeight(const QString&) override { return CurrentFont.PointSize * 600 / 72; }
    int TextWidth(const QString& t) override {
        return static_cast<int>(t.size()) * CurrentFont.PointSize * 600 / 72 / 2;
    }
    void BeginDoc(const QString& title) override {
        Title = title;
        InDocument = true;
        Pages = 1;
        ++Documents;
        Texts.clear();
        Lines.clear();
    }
    void TextOut(int x, int y, const QString& text) override {
        Texts.push_back({Pages, x, y, text, CurrentFont});
    }
    void Line(int x1, int y1, int x2, int y2, int w) override {
        Lines.push_back({Pages, x1, y1, x2, y2, w});
    }
    void NewPage() override { ++Pages; }
    void EndDoc() override { InDocument = false; }
};

}  // namespace vindra::test
