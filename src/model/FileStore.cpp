#include "model/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <system_error>
#include <vector>

#include "model/TextCodec.h"

namespace vindra {

namespace fs = std::filesystem;

fs::path WithExtension(const fs::path& path, std::string_view extension) {
    using String = fs::path::string_type;
    String name = path.filename().native();
    const auto dot = name.find_last_of(static_cast<String::value_type>('.'));
    if (dot != String::npos) name.erase(dot);
    return path.parent_path() / (fs::path(name).native() + fs::path(extension).native());
}

namespace {

// Links followed before a path counts as a loop, as the system counts them.
constexpr int MaxLinksFollowed = 40;

// The cause of a failed write as the message names it.
std::string SwedishReason(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "disken är full";
    case ENOENT:
    case ENOTDIR: return "mappen finns inte";
    case EACCES:
    case EPERM: return "åtkomst nekad";
    case ENAMETOOLONG: return "namnet är för långt";
    case EROFS: return "enheten är skrivskyddad";
    case EISDIR: return "det finns en mapp med det namnet";
    case EFBIG: return "filen blir för stor";
    case ELOOP: return "länken leder inte till någon fil";
    case EIO: return "disken kunde inte skrivas";
    default: return "oväntat fel nummer " + std::to_string(error);
    }
}

FileWriteResult Failure(int error) {
    FileWriteResult r;
    r.Error = error;
    r.Reason = SwedishReason(error);
    return r;
}

// A read-only file is refused with a cause of its own, decided by the
// program and not by the system (which lets the administrator write it).
FileWriteResult ReadOnlyFailure() {
    FileWriteResult r;
    r.Error = EACCES;
    r.Reason = "filen är skrivskyddad";
    return r;
}

// The file a path names once every link on its last part is followed. A
// link to nowhere gives the path it leads to, so the file is made there.
std::optional<fs::path> FollowLinks(fs::path path, int& error) {
    for (int followed = 0;; ++followed) {
        std::error_code ec;
        const fs::file_status link = fs::symlink_status(path, ec);
        if (ec || link.type() != fs::file_type::symlink) return path;
        if (followed == MaxLinksFollowed) {
            error = ELOOP;
            return std::nullopt;
        }
        const fs::path to = fs::read_symlink(path, ec);
        if (ec) {
            error = ec.value();
            return std::nullopt;
        }
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
}

bool HasNoWriteBit(mode_t mode) { return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

int WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// The flush and the rename the writer makes: the system's own.
constinit DurableWriteCalls durableCalls{::fsync, ::rename};

// Flushes the folder's entries, so that the rename itself survives a power
// cut. Some file systems cannot flush a folder; the file is in place anyway.
void FlushFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)durableCalls.Flush(fd);
    ::close(fd);
}

}  // namespace

DurableWriteCalls UseDurableWriteCalls(const DurableWriteCalls& calls) {
    const DurableWriteCalls replaced = durableCalls;
    durableCalls = calls;
    return replaced;
}

// A new temporary file in folder, made by this call alone (O_EXCL), with
// the mode the umask gives a new file. Its descriptor is closed, and the
// file removed unless kept, on every way out.
class ReplacingFile::Temporary {
public:
    explicit Temporary(const fs::path& folder) {
        static std::mt19937_64 random{std::random_device{}()};
        for (int attempt = 0; attempt < 100; ++attempt) {
            const fs::path candidate = folder / ("~vindra" + std::to_string(random() % 1000000000) + ".tmp");
            fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) {
                path_ = candidate;
                return;
            }
            error_ = errno;
            if (error_ != EEXIST) return;
        }
    }
    ~Temporary() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty() && !kept_) ::unlink(path_.c_str());
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    bool Made() const { return !path_.empty(); }
    int Error() const { return error_; }
    int Fd() const { return fd_; }
    // Closes now and gives the error of the close (0 when none).
    int Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }
    const fs::path& Path() const { return path_; }
    void Keep() { kept_ = true; }

private:
    fs::path path_;
    int fd_ = -1;
    int error_ = 0;
    bool kept_ = false;
};

// Open sets target_ and temporary_, so it runs in the body, once every
// member is made.
ReplacingFile::ReplacingFile(const fs::path& chosen) { opened_ = Open(chosen); }

FileWriteResult ReplacingFile::Open(const fs::path& chosen) {
    int error = 0;
    const std::optional<fs::path> followed = FollowLinks(chosen, error);
    if (!followed) return Failure(error);
    target_ = *followed;
    const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");

    // The file that is replaced: its mode and owner go to the new file.
    struct stat old {};
    const bool replacing = ::stat(target_.c_str(), &old) == 0;
    if (!replacing && errno != ENOENT) return Failure(errno);
    if (replacing) {
        if (S_ISDIR(old.st_mode)) return Failure(EISDIR);
        if (!S_ISREG(old.st_mode)) return Failure(EACCES);
        if (HasNoWriteBit(old.st_mode)) return ReadOnlyFailure();
        if (::access(target_.c_str(), W_OK) != 0) return Failure(errno);
    }
    struct stat place {};
    if (::stat(folder.c_str(), &place) != 0) return Failure(errno);
    if (!S_ISDIR(place.st_mode)) return Failure(ENOTDIR);
    if (HasNoWriteBit(place.st_mode)) return Failure(EACCES);

    auto temporary = std::make_unique<Temporary>(folder);
    if (!temporary->Made()) return Failure(temporary->Error());
    if (replacing) {
        // The owner and group first: a change of owner clears the set-id bits.
        struct stat made {};
        if (::fstat(temporary->Fd(), &made) == 0 && (made.st_uid != old.st_uid || made.st_gid != old.st_gid))
            (void)::fchown(temporary->Fd(), old.st_uid, old.st_gid);
        if (::fchmod(temporary->Fd(), old.st_mode & 07777) != 0) return Failure(errno);
    }
    temporary_ = std::move(temporary);
    return {true, 0, {}};
}

ReplacingFile::~ReplacingFile() = default;

bool ReplacingFile::Append(std::string_view bytes) {
    if (!temporary_ || !written_) return false;
    if (const int e = WriteAll(temporary_->Fd(), bytes)) written_ = Failure(e);
    return written_.Ok;
}

FileWriteResult ReplacingFile::Commit() {
    if (!temporary_) return opened_;
    // On every way out below the temporary file goes with the writer.
    const std::unique_ptr<Temporary> temporary = std::move(temporary_);
    if (!written_) return written_;
    // The bytes reach the disk before the name does, and the folder's new
    // entry after it.
    if (durableCalls.Flush(temporary->Fd()) != 0) return Failure(errno);
    if (const int e = temporary->Close()) return Failure(e);
    if (durableCalls.Rename(temporary->Path().c_str(), target_.c_str()) != 0) return Failure(errno);
    temporary->Keep();
    FlushFolder(target_.has_parent_path() ? target_.parent_path() : fs::path("."));
    return {true, 0, {}};
}

FileWriteResult WriteFileReplacing(const fs::path& target, std::string_view bytes) {
    ReplacingFile file(target);
    if (!file.Opened()) return file.Opened();
    file.Append(bytes);
    return file.Commit();
}

bool IsTextLine(std::string_view line) {
    if (line.size() > MaxSettingsLineBytes) return false;
    for (const char ch : line) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
    }
    return true;
}

namespace {

// The bytes read at first: enough for every first line a reader accepts,
// in UTF-16 too. An even number, so that no UTF-16 unit is cut.
constexpr std::size_t FirstLineBytes = 4 * MaxSettingsLineBytes + 4;

// Reads up to count bytes more; false on a read error.
bool ReadMore(std::ifstream& in, std::string& bytes, std::uintmax_t count) {
    char buffer[1 << 16];
    while (count > 0) {
        const auto want = static_cast<std::streamsize>(std::min<std::uintmax_t>(count, sizeof buffer));
        in.read(buffer, want);
        const std::streamsize got = in.gcount();
        if (got <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        count -= static_cast<std::uintmax_t>(got);
    }
    return !in.bad();
}

}  // namespace

FileReadResult ReadFileChecked(const fs::path& path, std::uintmax_t maxBytes, const FirstLineCheck& firstLineOk) {
    FileReadResult result;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return result;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return result;
    if (size > maxBytes) {
        result.Status = FileReadStatus::TooLarge;
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return result;

    std::string bytes;
    if (!ReadMore(in, bytes, FirstLineBytes)) return result;
    const std::string head = DecodeTextFile(bytes);
    const auto end = head.find_first_of("\r\n");
    // A first line that does not end within the bytes read is too long for
    // any reader, unless the file ends there.
    const bool whole = in.eof() || in.peek() == std::ifstream::traits_type::eof();
    in.clear();
    if ((end == std::string::npos && !whole) ||
        !firstLineOk(std::string_view(head).substr(0, end == std::string::npos ? head.size() : end))) {
        result.Status = FileReadStatus::WrongFirstLine;
        return result;
    }

    // One byte past the limit tells a file that grew meanwhile.
    bytes.reserve(static_cast<std::size_t>(size));
    if (!ReadMore(in, bytes, maxBytes + 1 - std::min<std::uintmax_t>(bytes.size(), maxBytes + 1))) return result;
    if (bytes.size() > maxBytes) {
        result.Status = FileReadStatus::TooLarge;
        return result;
    }
    result.Status = FileReadStatus::Ok;
    result.Bytes = std::move(bytes);
    return result;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::error_code kind;
    if (fs::is_directory(path, kind)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (!ec) bytes.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::string PathText(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string CannotWriteFileMessage(const fs::path& path) { return "Filen " + PathText(path) + " kunde inte sparas."; }

std::string CannotWriteFileMessage(const fs::path& path, const FileWriteResult& failure) {
    if (failure.Reason.empty()) return CannotWriteFileMessage(path);
    return "Filen " + PathText(path) + " kunde inte sparas: " + failure.Reason + ".";
}

std::string CannotReadFileMessage(const fs::path& path) { return "Filen " + PathText(path) + " kunde inte läsas."; }

std::string LostCharactersMessage(std::string_view utf8) {
    constexpr std::size_t MaxNamed = 20;
    const std::vector<std::string> lost = CharactersOutsideWindows1252(utf8);
    if (lost.empty()) return {};
    std::string named;
    for (std::size_t i = 0; i < lost.size() && i < MaxNamed; ++i) named += (i ? " " : "") + lost[i];
    if (lost.size() > MaxNamed) named += " m.fl.";
    return (lost.size() == 1 ? "Tecknet " : "Tecknen ") + named + " kan inte sparas i filen och blir \"?\".";
}

}  // namespace vindra
