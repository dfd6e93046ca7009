#pragma once
// The notes file "*.bmm": the notes font, the notes box's width and left
// position, the extra left margin of the printout and the notes' lines.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "printing/core/PrintFont.h"

namespace vindra {

inline const char* const NotesExtension = ".bmm";
// The notes font's size after a damaged file.
constexpr int NotesFallbackPoints = 10;
// The largest notes file read or written: thousands of pages of notes.
constexpr std::size_t MaxNotesFileBytes = 4u * 1024u * 1024u;

struct NotesState {
    PrintFont Font = DesignPrintFont();
    int MemoWidth = 310;
    int ExtraMarginMm = 0;
    int MemoLeft = 71;
    std::vector<std::string> Lines;
    bool operator==(const NotesState&) const = default;
};

struct NotesReading {
    NotesState Notes;  // start with the lines applied before any fault, the notes replaced
    bool Complete = false;
};

// Applies the file to start: font name, size, styles, width, margin, left,
// N and exactly N lines (whatever follows is ignored). At a fault (a
// number line that is not a number, fewer lines than announced) the reading
// stops, the font's size becomes 10 points and what was read stays; the
// notes hold the lines read so far.
NotesReading ReadNotesFile(std::string_view fileBytes, const NotesState& start);

std::string NotesFileBytes(const NotesState& notes);

}  // namespace vindra
