#pragma once
// The line format shared by the printing settings and notes files: text,
// one value a line, CR LF, Windows-1252, flags written as a word or as "ej"
// + the word. Readers walk the lines in order and stop at the first one
// that is missing or not a number where a number belongs.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printing/core/PrintFont.h"

namespace vindra {

// A path from UTF-8 text, and a file of the program folder (which ends
// with a separator).
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::filesystem::path ProgramFile(const std::string& programFolder, std::string_view name);

// A decimal integer with an optional sign; blanks around it are allowed.
std::optional<int> ParseDecimal(std::string_view text);

// The lines of a file's bytes, as UTF-8.
class SettingsLineReader {
public:
    explicit SettingsLineReader(std::string_view fileBytes);
    // The next line, or nothing when the file has no more lines.
    std::optional<std::string> Text();
    // The next line as a decimal integer, or nothing.
    std::optional<int> Number();
    // The next line is word (anything else, or no line, is no).
    std::optional<bool> Flag(std::string_view word);

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

// Builds the lines and gives them as the file's bytes.
class SettingsLineWriter {
public:
    void Text(const std::string& utf8) { text_ += utf8 + "\r\n"; }
    void Number(long long n) { Text(std::to_string(n)); }
    // word when on, else "ej" + word.
    void Flag(bool on, const std::string& word) { Text(on ? word : "ej" + word); }
    void Flag(bool on, const std::string& yes, const std::string& no) { Text(on ? yes : no); }
    std::string Bytes() const;

private:
    std::string text_;
};

// The four style words in their order: "Fet", "Kursiv", "Understruken",
// "Genomstruken".
void WriteFontStyles(SettingsLineWriter& out, const PrintFont& font);
// Reads the four style lines onto font: the styles cleared first, then each
// word adds its style. False when a line is missing (the styles read so far
// stay).
bool ReadFontStyles(SettingsLineReader& in, PrintFont& font);

}  // namespace vindra
