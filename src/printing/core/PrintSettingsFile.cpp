/*
 * Reads and writes the printout window's settings file as lines in one fixed order. Each reader
 * lambda returns false at a faulty line, so the && chain stops there and the remaining fields keep
 * start's values.
 */
#include "printing/core/PrintSettingsFile.h"

#include <algorithm>

#include "printing/core/SettingsLines.h"

namespace vindra {

PrintSettingsReading ReadPrintSettings(std::string_view fileBytes, const PrintSettings& start) {
    PrintSettingsReading r;
    r.Settings = start;
    PrintSettings& s = r.Settings;
    SettingsLineReader in(fileBytes);
    auto flag = [&](const char* word, bool& target) {
        const auto v = in.Flag(word);
        if (!v) return false;
        target = *v;
        return true;
    };
    auto margin = [&](int& target) {
        const auto v = in.Number();
        if (!v) return false;
        // A margin of 0 becomes 1, and 5000 becomes 1000.
        target = std::clamp(*v, MarginMinMm, MarginMaxMm);
        return true;
    };
    auto text = [&](std::string& target) {
        const auto v = in.Text();
        if (!v) return false;
        target = *v;
        return true;
    };
    auto size = [&](int& target) {
        const auto v = in.Number();
        if (!v) return false;
        target = *v;
        return true;
    };
    auto styles = [&] { return ReadFontStyles(in, s.Font); };
    auto orientation = [&] {
        const auto v = in.Text();
        if (!v) return false;
        // Any text line counts as read. Words other than these two leave start's orientation in
        // place.
        if (*v == "Portrett" || *v == "Landskap") s.Orientation = *v;
        return true;
    };
    r.Complete = flag("ramen", s.Frame) && flag("ovrigt", s.Other) && flag("kuponger", s.CouponsRows) &&
                 flag("anteckningar", s.Notes) && margin(s.TopMarginMm) && margin(s.SideMarginMm) &&
                 flag("alla", s.All) && flag("del", s.Part) && text(s.Font.Name) && size(s.Font.Size) && styles() &&
                 orientation();
    // Unlike the coupon and notes readers, a fault here leaves the font size as read or as it was
    // in start.
    return r;
}

std::string PrintSettingsBytes(const PrintSettings& s) {
    SettingsLineWriter out;
    out.Flag(s.Frame, "ramen");
    out.Flag(s.Other, "ovrigt");
    out.Flag(s.CouponsRows, "kuponger");
    out.Flag(s.Notes, "anteckningar");
    out.Number(s.TopMarginMm);
    out.Number(s.SideMarginMm);
    out.Flag(s.All, "alla");
    out.Flag(s.Part, "del");
    out.Text(s.Font.Name);
    out.Number(s.Font.Size);
    WriteFontStyles(out, s.Font);
    // Written as held, possibly empty, on the line the reader checks last.
    out.Text(s.Orientation);
    return out.Bytes();
}

}  // namespace vindra
