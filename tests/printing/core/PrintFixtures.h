#pragma once
// A canvas that records what the printout draws, with a simple metric: every
// character is 4 pixels wide per point of the font, and a page model of
// 10 pixels per millimetre on A4.

#include <string>
#include <vector>

#include "printing/core/PrintPage.h"

namespace vindra::test {

class RecordingCanvas : public PrintCanvas {
public:
    struct Text {
        int Page, X, Y;
        std::string Value;
        PrintFont Font;
    };
    struct Stroke {
        int Page, X1, Y1, X2, Y2, Pen;
    };
    int Page = 1;
    PrintFont Font;
    std::vector<Text> Texts;
    std::vector<Stroke> Lines;

    static int Characters(const std::string& s) {
        int n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return n;
    }
    void SetFont(const PrintFont& f) override { Font = f; }
    int TextWidth(const std::string& s) override { return Characters(s) * 4 * static_cast<int>(Font.Points() + 0.5); }
    void TextOut(int x, int y, const std::string& s) override { Texts.push_back({Page, x, y, s, Font}); }
    void Line(int x1, int y1, int x2, int y2, int pen) override { Lines.push_back({Page, x1, y1, x2, y2, pen}); }
    void NewPage() override { ++Page; }

    const Text* Find(const std::string& value) const {
        for (const auto& t : Texts)
            if (t.Value == value) return &t;
        return nullptr;
    }
    std::vector<std::string> Values() const {
        std::vector<std::string> v;
        for (const auto& t : Texts) v.push_back(t.Value);
        return v;
    }
};

inline PageGeometry A4At10PxPerMm() { return {2970, 2100, 297, 210}; }

}  // namespace vindra::test
