#pragma once
// Reading and writing the program's files by their full Unicode paths, and
// the extension rule of the file dialogs.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vindra {

// The path with its file name's extension replaced by extension (".vdr",
// ".txt"): everything after the last dot of the file's name counts as its
// extension, whatever it holds; a name without a dot gets the extension
// appended. Dots in the folders do not count.
std::filesystem::path WithExtension(const std::filesystem::path& path, std::string_view extension);

struct FileWriteResult {
    bool Ok = false;
    std::string Reason;  // the system's cause when not Ok
    explicit operator bool() const { return Ok; }
};

// Writes bytes to a new temporary file in the target's folder and, once it
// is complete, renames it over the target. On any failure the temporary
// file is removed and an earlier file at the target is left as it was.
FileWriteResult WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes);

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// The path as UTF-8 text, for messages.
std::string PathText(const std::filesystem::path& path);

// "Filen " + path + " kunde inte sparas." and "... kunde inte läsas."
std::string CannotWriteFileMessage(const std::filesystem::path& path);
std::string CannotReadFileMessage(const std::filesystem::path& path);

}  // namespace vindra
