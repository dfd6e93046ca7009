/*
 * Reads and writes the line-per-value settings format. The reader decodes the file bytes once into
 * owned lines and hands them out in order through a cursor. Each typed read uses up exactly one
 * line, whether or not it parses. The writer appends CR LF lines and converts them to Windows-1252
 * only when Bytes is called. Font styles pass through both as four flag lines in one fixed order,
 * so a writer and a reader must use the same sequence of calls.
 */
#include "printing/core/SettingsLines.h"

#include <charconv>

#include "model/TextCodec.h"

namespace vindra {

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    // Going through std::u8string makes the path constructor take the bytes as UTF-8 rather than
    // as the narrow system encoding.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::filesystem::path ProgramFile(const std::string& programFolder, std::string_view name) {
    // Plain concatenation with no separator added, so programFolder must already end with one.
    return PathFromUtf8(programFolder + std::string(name));
}

std::optional<int> ParseDecimal(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // Only '+' is stripped here because std::from_chars accepts a leading '-' but not '+'.
    // Example: " +42\t" is trimmed to "+42", then to "42", giving 42.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Trailing characters (ptr short of end) and values outside int (result_out_of_range) both
    // give nothing, e.g. "12a" or "99999999999".
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

SettingsLineReader::SettingsLineReader(std::string_view fileBytes) {
    // The views from SplitLines are copied into owned strings, because text goes out of scope when
    // the constructor ends.
    const std::string text = DecodeTextFile(fileBytes);
    for (std::string_view line : SplitLines(text)) lines_.emplace_back(line);
}

std::optional<std::string> SettingsLineReader::Text() {
    if (next_ >= lines_.size()) return std::nullopt;
    return lines_[next_++];
}

std::optional<int> SettingsLineReader::Number() {
    const auto line = Text();
    if (!line) return std::nullopt;
    // A line that exists but is not a number still uses up its line and gives nothing, so a caller
    // cannot tell it from the end of the file.
    return ParseDecimal(*line);
}

std::optional<bool> SettingsLineReader::Flag(std::string_view word) {
    const auto line = Text();
    if (!line) return std::nullopt;
    // Exact comparison: "ejFet", "fet" and " Fet" all read as false. Only a missing line gives
    // nothing.
    return *line == word;
}

std::string SettingsLineWriter::Bytes() const { return Utf8ToWindows1252(text_); }

void WriteFontStyles(SettingsLineWriter& out, const PrintFont& font) {
    out.Flag(font.Bold, "Fet");
    out.Flag(font.Italic, "Kursiv");
    out.Flag(font.Underline, "Understruken");
    out.Flag(font.StrikeOut, "Genomstruken");
}

bool ReadFontStyles(SettingsLineReader& in, PrintFont& font) {
    const auto bold = in.Flag("Fet");
    if (!bold) return false;
    // Styles are cleared only once the first style line is known to exist, so a file that ends
    // before the style lines leaves the font untouched.
    font.ClearStyles();
    font.Bold = *bold;
    const auto italic = in.Flag("Kursiv");
    if (!italic) return false;
    font.Italic = *italic;
    const auto underline = in.Flag("Understruken");
    if (!underline) return false;
    font.Underline = *underline;
    const auto strike = in.Flag("Genomstruken");
    if (!strike) return false;
    font.StrikeOut = *strike;
    return true;
}

}  // namespace vindra
