/*
 * Reads and writes the notes file as lines in a fixed order: font name, size, styles, memo width,
 * extra margin, memo left, then a count and that many text lines.
 */
#include "printing/core/NotesFile.h"

#include "printing/core/SettingsLines.h"

namespace vindra {

NotesReading ReadNotesFile(std::string_view fileBytes, const NotesState& start) {
    NotesReading r;
    r.Notes = start;
    NotesState& n = r.Notes;
    // The start's lines are dropped first, so a faulty file leaves only the lines read before the
    // fault.
    n.Lines.clear();
    SettingsLineReader in(fileBytes);
    auto number = [&in](int& target) {
        const auto v = in.Number();
        if (v) target = *v;
        return v.has_value();
    };
    auto lines = [&] {
        // A count of zero or below reads no lines and still succeeds.
        int count = 0;
        if (!number(count)) return false;
        for (int i = 0; i < count; ++i) {
            auto line = in.Text();
            if (!line) return false;
            n.Lines.push_back(std::move(*line));
        }
        return true;
    };
    auto name = [&] {
        auto v = in.Text();
        if (v) n.Font.Name = *v;
        return v.has_value();
    };
    r.Complete = name() && number(n.Font.Size) && ReadFontStyles(in, n.Font) && number(n.MemoWidth) &&
                 number(n.ExtraMarginMm) && number(n.MemoLeft) && lines();
    if (!r.Complete) n.Font.Size = NotesFallbackPoints;
    return r;
}

std::string NotesFileBytes(const NotesState& n) {
    SettingsLineWriter out;
    out.Text(n.Font.Name);
    out.Number(n.Font.Size);
    WriteFontStyles(out, n.Font);
    out.Number(n.MemoWidth);
    out.Number(n.ExtraMarginMm);
    out.Number(n.MemoLeft);
    // The count precedes the lines so that the reader knows where they end.
    out.Number(static_cast<long long>(n.Lines.size()));
    for (const auto& l : n.Lines) out.Text(l);
    return out.Bytes();
}

}  // namespace vindra
