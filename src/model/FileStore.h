#pragma once
// Reading and writing the program's files by their full Unicode paths, and
// the extension rule of the file dialogs.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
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
    int Error = 0;       // the system's error number of the cause when not Ok
    std::string Reason;  // that cause in Swedish, without a full stop
    explicit operator bool() const { return Ok; }
};

// The one way every file of the program is written. The bytes go to a new
// temporary file in the target's folder, are flushed to the disk and only
// then renamed over the target; the folder is flushed after the rename, so
// that a power cut leaves either the old file or the new one.
// - A link is followed: the file it leads to is replaced and the link kept.
// - A file without any write permission (mode bits), or one the user may
//   not write, is refused and left as it is; so is a folder without any
//   write permission. The program decides this from the mode bits itself,
//   so the refusal holds for every user, the administrator included.
// - A replaced file keeps its mode (and, where the system allows, its owner
//   and group); a new file gets the mode the user's umask gives.
// On any failure the temporary file is removed and an earlier file at the
// target is left as it was.
FileWriteResult WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes);

// The same writer for bytes that come piece by piece (a print job written to
// a file): the target is checked and the temporary file made at once, the
// pieces are appended to it, and only Commit puts it in place. A writer
// destroyed without a commit, or one whose commit fails, removes its
// temporary file and leaves an earlier file at the target as it was.
class ReplacingFile {
public:
    explicit ReplacingFile(const std::filesystem::path& target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Whether the target may be replaced and the temporary file was made;
    // the cause when not.
    const FileWriteResult& Opened() const { return opened_; }
    // Appends bytes to the temporary file. False once any write has failed;
    // nothing more is written then, and Commit reports that failure.
    bool Append(std::string_view bytes);
    // Flushes the temporary file to the disk, renames it over the target and
    // flushes the folder.
    FileWriteResult Commit();

private:
    class Temporary;
    FileWriteResult Open(const std::filesystem::path& chosen);
    std::unique_ptr<Temporary> temporary_;
    std::filesystem::path target_;  // the file the links lead to
    FileWriteResult opened_;
    // The pieces written so far: success until an Append fails, then that
    // first failure.
    FileWriteResult written_{true, 0, {}};
};

// The system calls that let a replaced file survive a power cut: the flush
// of a file or a folder to the disk (fsync) and the rename of the new file
// over the old one. The writer makes them through this table, which holds
// the system's own calls; UseDurableWriteCalls puts others in their place
// (to watch the order they come in) and gives back the ones it replaced.
struct DurableWriteCalls {
    int (*Flush)(int fd);
    int (*Rename)(const char* from, const char* to);
};
DurableWriteCalls UseDurableWriteCalls(const DurableWriteCalls& calls);

// Why a read was refused.
enum class FileReadStatus {
    Ok,
    Unreadable,      // missing, not a plain file, or a read error
    TooLarge,        // larger than the heaviest valid file of its kind
    WrongFirstLine,  // the first line is not one the file's kind begins with
};

struct FileReadResult {
    FileReadStatus Status = FileReadStatus::Unreadable;
    std::string Bytes;  // the whole file when Ok
    bool Ok() const { return Status == FileReadStatus::Ok; }
};

// The first line of a file as its reader decodes it (UTF-8, after a UTF-8
// or UTF-16 byte-order mark, else Windows-1252), without its line end.
using FirstLineCheck = std::function<bool(std::string_view firstLine)>;

// Reads a file only when it can be one of its kind: its size is checked
// before anything is read, and its first line before the rest is read, so
// that a huge or wrong file is refused at once. A file that grows past
// maxBytes while it is read is refused too.
FileReadResult ReadFileChecked(const std::filesystem::path& path, std::uintmax_t maxBytes,
                               const FirstLineCheck& firstLineOk);

// The first-line check of the settings and notes files: a line of text (no
// control characters) of at most MaxSettingsLineBytes bytes.
inline constexpr std::size_t MaxSettingsLineBytes = 1024;
bool IsTextLine(std::string_view line);

// The largest settings file ("inst.pap", "instbkup.kup"): fifteen short lines.
inline constexpr std::uintmax_t MaxSettingsFileBytes = 64 * 1024;

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// The path as UTF-8 text, for messages.
std::string PathText(const std::filesystem::path& path);

// "Filen " + path + " kunde inte sparas." and "... kunde inte läsas."
std::string CannotWriteFileMessage(const std::filesystem::path& path);
std::string CannotReadFileMessage(const std::filesystem::path& path);
// "Filen " + path + " kunde inte sparas: " + the cause + ".".
std::string CannotWriteFileMessage(const std::filesystem::path& path, const FileWriteResult& failure);

// The message shown once before a save when the texts hold characters that
// the files' code page (Windows-1252) cannot hold, naming them; they are
// saved as "?". Empty when every character can be saved.
std::string LostCharactersMessage(std::string_view utf8);

}  // namespace vindra
