#pragma once
// Text conversions at the edge of the program's files. Texts inside the
// program are UTF-8; the files are written in Windows-1252 and read in
// Windows-1252 unless they start with a UTF-8 or UTF-16 byte-order mark.

#include <string>
#include <string_view>
#include <vector>

namespace vindra {

// Code points to UTF-8; a surrogate or a value beyond U+10FFFF becomes
// U+FFFD.
std::string ToUtf8(std::u32string_view text);

// UTF-8 to Windows-1252. A character the code page cannot hold becomes "?",
// and so does every byte of a broken UTF-8 sequence.
std::string Utf8ToWindows1252(std::string_view utf8);

// The characters of a UTF-8 text that Utf8ToWindows1252 turns into "?",
// each once, in the order they first appear (a broken sequence counts as
// the replacement character U+FFFD).
std::vector<std::string> CharactersOutsideWindows1252(std::string_view utf8);

// Windows-1252 to UTF-8. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same
// number, as Windows decodes them, so that they survive a round trip.
std::string Windows1252ToUtf8(std::string_view bytes);

// The whole content of a text file as UTF-8: a UTF-8 byte-order mark is
// dropped, UTF-16 (little or big endian, by its mark) is converted, and
// anything else is taken as Windows-1252.
std::string DecodeTextFile(std::string_view bytes);

// The lines of a text, each ended by CR LF, LF or CR. A line end after the
// last line does not make an empty line of its own. The views point into text.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace vindra
