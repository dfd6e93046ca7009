#include "model/FileStore.h"

#include <cerrno>
#include <fstream>
#include <random>
#include <system_error>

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

// A temporary name in the target's folder that no file has yet.
std::optional<fs::path> FreeTemporaryName(const fs::path& folder) {
    static std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = folder / ("~vindra" + std::to_string(random() % 1000000000) + ".tmp");
        std::error_code ec;
        if (!fs::exists(candidate, ec) && !ec) return candidate;
    }
    return std::nullopt;
}

std::string SystemReason(int error) { return std::generic_category().message(error); }

}  // namespace

FileWriteResult WriteFileReplacing(const fs::path& target, std::string_view bytes) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const auto temporary = FreeTemporaryName(folder);
    if (!temporary) return {false, "no free temporary name"};

    errno = 0;
    bool written = false;
    {
        std::ofstream out(*temporary, std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            out.close();
            written = !out.fail();
        }
    }
    const int writeError = errno;
    std::error_code ec;
    if (!written) {
        fs::remove(*temporary, ec);
        return {false, writeError ? SystemReason(writeError) : "write failed"};
    }
    fs::rename(*temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(*temporary, ignored);
        return {false, ec.message()};
    }
    return {true, {}};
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

std::string CannotWriteFileMessage(const fs::path& path) {
    return "Filen " + PathText(path) + " kunde inte sparas.";
}

std::string CannotReadFileMessage(const fs::path& path) {
    return "Filen " + PathText(path) + " kunde inte läsas.";
}

}  // namespace vindra
