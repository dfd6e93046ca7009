#pragma once
// Platform services behind small interfaces: dialogs and the printer.
// The real implementations sit over Qt (QtServices.h); tests replace them.

#include <QString>
#include <optional>

namespace vindra {

struct FontSpec {
    QString Name = "Tahoma";
    int PointSize = 8;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    // Above 0: the size is this character cell height (internal leading
    // included) in screen pixels, and PointSize is its nearest point size.
    int CellHeightPx = 0;
    bool operator==(const FontSpec&) const = default;
};

class Printer;

// The answer to a Yes/No question that the player may also dismiss (Esc or
// the close box) without choosing either.
enum class Reply { Yes, No, Dismissed };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A plain information message with an OK button.
    virtual void Message(const QString& text) = 0;
    // A Yes/No confirmation question; true for Yes.
    virtual bool Confirm(const QString& text) = 0;
    // The same question, telling a dismissal apart from No.
    virtual Reply Ask(const QString& text) { return Confirm(text) ? Reply::Yes : Reply::No; }
    // File dialogs: an empty text when cancelled. filter as in Qt ("System (*.vdr)").
    virtual QString OpenFileName(const QString& filter) = 0;
    virtual QString SaveFileName(const QString& filter) = 0;
    // The font dialog opened with current; nullopt when cancelled.
    virtual std::optional<FontSpec> ChooseFont(const FontSpec& current) = 0;
    // The printer set-up dialog; false when cancelled.
    virtual bool PrinterSetup(Printer& printer) = 0;
};

// A printer canvas: page size in pixels and millimetres, a font, text and
// lines at pixel positions, pages.
class Printer {
public:
    virtual ~Printer() = default;
    virtual int PageWidthPx() = 0;
    virtual int PageHeightPx() = 0;
    virtual int PageWidthMm() = 0;
    virtual int PageHeightMm() = 0;
    virtual bool Portrait() = 0;
    virtual void SetPortrait(bool portrait) = 0;
    virtual void SetFont(const FontSpec& font) = 0;
    virtual FontSpec Font() = 0;
    // Height of a text line in the current font, in pixels.
    virtual int TextHeight(const QString& text) = 0;
    virtual int TextWidth(const QString& text) = 0;
    // Throws std::runtime_error when no document can be started.
    virtual void BeginDoc(const QString& title) = 0;
    // y is the top of the text cell, as on the designed printer canvas.
    virtual void TextOut(int x, int y, const QString& text) = 0;
    virtual void Line(int x1, int y1, int x2, int y2, int penWidth) = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
};

}  // namespace vindra
