/*
 * Tests the file store: the extension rule of WithExtension, the replacing writers
 * WriteFileReplacing and ReplacingFile, the size and first-line checks of ReadFileChecked, and the
 * message builders. The writers put the new bytes in a temporary file beside the target and rename
 * it into place, so each test also checks that no entry starting with "~vindra" is left. Failures
 * are forced with RLIMIT_FSIZE while SIGXFSZ is ignored, with mode bits, links and a mounted
 * tmpfs. The flushes and the rename are observed by swapping in watched calls through
 * UseDurableWriteCalls, and the real calls are put back before any assertion. Each TEST_F works in
 * a fresh folder of its own.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "model/FileStore.h"

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "model/SystemFile.h"
#include "model/SystemModel.h"

namespace vindra {
namespace {

namespace fs = std::filesystem;

// A path from UTF-8 text.
fs::path U8(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

// A fresh folder per test, removed afterwards.
class FileStoreTest : public ::testing::Test {
protected:
    // The folder name joins the test's name and a random number, so parallel runs and folders left
    // by a crashed run do not collide.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("vindra-" + std::string(info->name()) + "-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Binary mode, so "\r\n" and NUL bytes reach the file unchanged.
    static void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    // "<missing>" stands for a file that cannot be read, which keeps it apart from a file whose
    // content is the empty string.
    static std::string Get(const fs::path& p) { return ReadWholeFile(p).value_or("<missing>"); }
    // Counts every entry, temporary files included; tests use it to show that only the target is
    // left.
    std::size_t EntriesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
};

// Only the last dot of the file name counts: a dot in a folder name is ignored ("/home/a.b/system"
// gains ".vdr"), a trailing dot is replaced, and a name with no dot gains the extension.
TEST(WithExtension, EverythingAfterTheLastDotOfTheName) {
    struct Case {
        const char* Path;
        const char* Extension;
        const char* Result;
    };
    const Case cases[] = {
        {"/home/a/system.txt", ".vdr", "/home/a/system.vdr"},
        {"/home/a/tips12.3", ".vdr", "/home/a/tips12.vdr"},
        {"/home/a/system", ".vdr", "/home/a/system.vdr"},
        {"/home/a/system.vdr", ".vdr", "/home/a/system.vdr"},
        {"/home/a.b/system", ".vdr", "/home/a.b/system.vdr"},
        {"/home/a/x.y.z", ".vdr", "/home/a/x.y.vdr"},
        {"/home/a/namn.", ".vdr", "/home/a/namn.vdr"},
        {"system.csv", ".txt", "system.txt"},
        {"/home/Våra system/förslag.csv", ".txt", "/home/Våra system/förslag.txt"},
    };
    // U8 makes non-ASCII names parse as UTF-8, and PathText turns the result back into text for
    // the comparison.
    for (const Case& c : cases) EXPECT_EQ(PathText(WithExtension(U8(c.Path), c.Extension)), c.Result) << c.Path;

    // A long name is kept whole: the extension is never cut short.
    const std::string longName = "/home/a/" + std::string(240, 'x') + ".txt";
    EXPECT_EQ(PathText(WithExtension(U8(longName), ".vdr")), "/home/a/" + std::string(240, 'x') + ".vdr");
}

TEST_F(FileStoreTest, WritesANewFileAndReplacesAnOldOne) {
    const fs::path target = folder_ / U8("Mitt system å.vdr");
    ASSERT_TRUE(WriteFileReplacing(target, "first\r\n"));
    EXPECT_EQ(Get(target), "first\r\n");
    // The explicit length of 9 keeps the embedded NUL; without it the string would stop at
    // "second".
    ASSERT_TRUE(WriteFileReplacing(target, std::string("second\0\r\n", 9)));
    EXPECT_EQ(Get(target), std::string("second\0\r\n", 9));
    EXPECT_EQ(EntriesInFolder(), 1u) << "no temporary file is left";
}

TEST_F(FileStoreTest, AMissingFolderFailsWithoutAFile) {
    const fs::path target = folder_ / "saknas" / "system.vdr";
    // FileWriteResult tests false on failure and then carries a non-empty Reason.
    const FileWriteResult result = WriteFileReplacing(target, "x");
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.Reason.empty());
    EXPECT_FALSE(fs::exists(target));
}

// The write breaks off part way (as on a full disk): the old file stays whole.
TEST_F(FileStoreTest, AFailedWriteKeepsTheOldFile) {
    const fs::path target = folder_ / "system.vdr";
    Put(target, "the old system\r\n");

    // The file size limit is lowered to 4096 bytes and SIGXFSZ is ignored, so a write past the
    // limit returns an error instead of killing the test process.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // 100000 bytes is far past the 4096-byte limit, so the write fails part way through the
    // temporary file.
    const FileWriteResult result = WriteFileReplacing(target, std::string(100000, 'n'));
    // The limit and the signal handler are put back before the expectations, so later tests run
    // without the small limit.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(result);
    EXPECT_EQ(result.Reason, "filen blir för stor");
    EXPECT_EQ(Get(target), "the old system\r\n");
    EXPECT_EQ(EntriesInFolder(), 1u) << "the temporary file is removed";
}

// Bytes that come piece by piece take the old file's place only when
// committed; a writer dropped before, or one whose piece failed, leaves the
// old file and no temporary file.
TEST_F(FileStoreTest, APieceByPieceWriteReplacesTheFileOnlyWhenCommittedWhole) {
    const fs::path target = folder_ / "utskrift.pdf";
    Put(target, "the old print");
    {
        // The temporary file is opened when the writer is built; Opened reports whether that
        // worked.
        ReplacingFile file(target);
        ASSERT_TRUE(file.Opened());
        EXPECT_TRUE(file.Append("first "));
        EXPECT_TRUE(file.Append("piece"));
        EXPECT_EQ(Get(target), "the old print");
        // Two entries while writing: the untouched target and the temporary file.
        EXPECT_EQ(EntriesInFolder(), 2u) << "the pieces go to a temporary file";
    }
    // Leaving the scope without Commit removes the temporary file and keeps the old one.
    EXPECT_EQ(Get(target), "the old print");
    EXPECT_EQ(EntriesInFolder(), 1u);
    {
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 4096;
        // The writer is built before the limit is lowered, so opening it is not affected. The
        // first 3000 bytes fit under 4096; the second piece would reach 6000 and fails.
        ReplacingFile file(target);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool firstPiece = file.Append(std::string(3000, 'n'));
        const bool secondPiece = file.Append(std::string(3000, 'n'));
        const bool thirdPiece = file.Append("x");
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
        EXPECT_TRUE(firstPiece);
        EXPECT_FALSE(secondPiece);
        // Once a piece has failed, the writer refuses every later Append, even one byte that would
        // still fit.
        EXPECT_FALSE(thirdPiece) << "nothing more after a failure";
        // Commit after a failure renames nothing and reports the reason of the stored failure.
        const FileWriteResult committed = file.Commit();
        EXPECT_FALSE(committed);
        EXPECT_EQ(committed.Reason, "filen blir för stor");
    }
    EXPECT_EQ(Get(target), "the old print");
    EXPECT_EQ(EntriesInFolder(), 1u);
    {
        ReplacingFile file(target);
        // The Append results are not checked here; Commit's result decides the case.
        file.Append("the new ");
        file.Append("print");
        EXPECT_TRUE(file.Commit());
    }
    EXPECT_EQ(Get(target), "the new print");
    EXPECT_EQ(EntriesInFolder(), 1u);
}

mode_t ModeOf(const fs::path& p) {
    struct stat st {};
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type;
    // a failed stat gives 0.
    return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// The error_code overloads end the search on an error instead of throwing, and any name starting
// with "~vindra" counts as a leftover temporary file.
bool HasTemporaryFile(const fs::path& folder) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->path().filename().string().starts_with("~vindra")) return true;
    return false;
}

// Every case through the one writer: what happens to the file, and the cause
// the message gives. Read-only cases are decided by the mode bits, so they
// hold for the administrator too.
TEST_F(FileStoreTest, TheOneWriterFollowsLinksKeepsModesAndNamesTheCause) {
    // Each case builds its own numbered folder and prepares the path to save to. Reason is the
    // expected cause, with empty meaning a successful save, and Check inspects the folder
    // afterwards.
    struct Case {
        const char* Name;
        std::function<fs::path(const fs::path& dir)> Prepare;  // gives the path saved to
        const char* Reason;                                    // empty: saved
        std::function<void(const fs::path& dir)> Check;
    };
    // With umask 027, a file created with mode 0666 gets 0666 & ~027 = 0640, which the first case
    // expects; the old mask is put back after the loop.
    const mode_t oldMask = ::umask(027);
    const Case cases[] = {
        {"a new file gets the umask's mode", [](const fs::path& d) { return d / "ny.vdr"; }, "",
         [](const fs::path& d) {
             EXPECT_EQ(Get(d / "ny.vdr"), "nytt");
             EXPECT_EQ(ModeOf(d / "ny.vdr"), 0640u);
         }},
        {"a replaced file keeps its mode",
         [](const fs::path& d) {
             Put(d / "gammal.vdr", "gammalt");
             // The replaced file's 0600 must carry over to the new file, although the umask alone
             // would give 0640.
             fs::permissions(d / "gammal.vdr", fs::perms(0600));
             return d / "gammal.vdr";
         },
         "",
         [](const fs::path& d) {
             EXPECT_EQ(Get(d / "gammal.vdr"), "nytt");
             EXPECT_EQ(ModeOf(d / "gammal.vdr"), 0600u);
         }},
        {"a link is followed and kept",
         [](const fs::path& d) {
             fs::create_directory(d / "moln");
             Put(d / "moln" / "riktig.vdr", "gammalt");
             // A relative link. The check confirms that it is still a link with the same text, so
             // the save went to moln/riktig.vdr and did not replace the link itself.
             fs::create_symlink("moln/riktig.vdr", d / "lank.vdr");
             return d / "lank.vdr";
         },
         "",
         [](const fs::path& d) {
             EXPECT_TRUE(fs::is_symlink(d / "lank.vdr"));
             EXPECT_EQ(fs::read_symlink(d / "lank.vdr"), fs::path("moln/riktig.vdr"));
             EXPECT_EQ(Get(d / "moln" / "riktig.vdr"), "nytt");
         }},
        {"a chain of links to no file makes the file at its end",
         [](const fs::path& d) {
             // a.vdr points absolutely to b.vdr, which points relatively to c.vdr, which does not
             // exist. The save creates c.vdr and leaves both links in place.
             fs::create_symlink(d / "b.vdr", d / "a.vdr");
             fs::create_symlink("c.vdr", d / "b.vdr");
             return d / "a.vdr";
         },
         "",
         [](const fs::path& d) {
             EXPECT_TRUE(fs::is_symlink(d / "a.vdr"));
             EXPECT_TRUE(fs::is_symlink(d / "b.vdr"));
             EXPECT_EQ(Get(d / "c.vdr"), "nytt");
         }},
        {"a read-only file is refused",
         [](const fs::path& d) {
             Put(d / "skyddad.vdr", "gammalt");
             // Mode 0444 is refused by its bits, so the case holds even for a user who could write
             // the file anyway.
             fs::permissions(d / "skyddad.vdr", fs::perms(0444));
             return d / "skyddad.vdr";
         },
         "filen är skrivskyddad",
         [](const fs::path& d) {
             EXPECT_EQ(Get(d / "skyddad.vdr"), "gammalt");
             EXPECT_EQ(ModeOf(d / "skyddad.vdr"), 0444u);
         }},
        {"a read-only file behind a link is refused",
         [](const fs::path& d) {
             Put(d / "skyddad.vdr", "gammalt");
             // Through a link, the mode of the file the link leads to decides.
             fs::permissions(d / "skyddad.vdr", fs::perms(0400));
             fs::create_symlink("skyddad.vdr", d / "lank.vdr");
             return d / "lank.vdr";
         },
         "filen är skrivskyddad", [](const fs::path& d) { EXPECT_EQ(Get(d / "skyddad.vdr"), "gammalt"); }},
        {"a read-only folder is refused",
         [](const fs::path& d) {
             fs::create_directory(d / "las");
             Put(d / "las" / "gammal.vdr", "gammalt");
             // The file itself stays writable, but no temporary file can be made in a 0555 folder.
             // Check puts 0755 back so TearDown can remove the folder.
             fs::permissions(d / "las", fs::perms(0555));
             return d / "las" / "gammal.vdr";
         },
         "åtkomst nekad",
         [](const fs::path& d) {
             EXPECT_EQ(Get(d / "las" / "gammal.vdr"), "gammalt");
             fs::permissions(d / "las", fs::perms(0755));
         }},
        {"a missing folder", [](const fs::path& d) { return d / "saknas" / "ny.vdr"; }, "mappen finns inte",
         [](const fs::path& d) { EXPECT_FALSE(fs::exists(d / "saknas")); }},
        {"a name too long", [](const fs::path& d) { return d / (std::string(300, 'n') + ".vdr"); },
         "namnet är för långt", [](const fs::path&) {}},
        {"a folder of that name",
         [](const fs::path& d) {
             fs::create_directory(d / "mapp.vdr");
             return d / "mapp.vdr";
         },
         "det finns en mapp med det namnet", [](const fs::path& d) { EXPECT_TRUE(fs::is_directory(d / "mapp.vdr")); }},
        {"a loop of links",
         [](const fs::path& d) {
             // x.vdr and y.vdr point to each other, so resolving never ends; this has a reason of
             // its own.
             fs::create_symlink("y.vdr", d / "x.vdr");
             fs::create_symlink("x.vdr", d / "y.vdr");
             return d / "x.vdr";
         },
         "länken leder inte till någon fil", [](const fs::path&) {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case works in its own numbered folder, so no case sees another's files.
        const fs::path dir = folder_ / std::to_string(++n);
        fs::create_directory(dir);
        const fs::path target = c.Prepare(dir);
        const FileWriteResult result = WriteFileReplacing(target, "nytt");
        // Ok must be true exactly when no reason is expected.
        EXPECT_EQ(result.Ok, std::string(c.Reason).empty());
        EXPECT_EQ(result.Reason, c.Reason);
        if (!result) {
            // With a result, the message adds the reason after a colon and ends with a period; the
            // form without a result is checked in FileMessages.
            EXPECT_EQ(CannotWriteFileMessage(target, result),
                      "Filen " + PathText(target) + " kunde inte sparas: " + c.Reason + ".");
        }
        c.Check(dir);
        // After every case, failed or not, no temporary file is left anywhere under the case
        // folder.
        EXPECT_FALSE(HasTemporaryFile(dir)) << "no temporary file is left";
    }
    ::umask(oldMask);
}

// The writer's flushes and its rename as they reach the system, in order:
// what each flush was given (by its inode, named once the write is done)
// and the name each rename put in place.
struct DurableStep {
    // True for a rename entry, false for a flush entry.
    bool Rename = false;
    // The inode of the flushed descriptor, or 0 if fstat failed. Comparing inodes after the write
    // works because the rename keeps the new file's inode under the target name.
    ino_t Flushed = 0;
    // The name a rename put in place; empty for a flush.
    fs::path To;
};
// A global, so the plain functions handed to UseDurableWriteCalls can record into it; it is
// cleared before each use.
std::vector<DurableStep> durableSteps;

// Records the step and then does the real fsync, so the write itself behaves as usual.
int WatchedFlush(int fd) {
    struct stat st {};
    durableSteps.push_back({false, ::fstat(fd, &st) == 0 ? st.st_ino : 0, {}});
    return ::fsync(fd);
}
// Records the destination and then does the real rename.
int WatchedRename(const char* from, const char* to) {
    durableSteps.push_back({true, 0, to});
    return ::rename(from, to);
}

ino_t InodeOf(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The new bytes reach the disk before the rename makes them the file, and
// the folder that holds the file is flushed after it, so that a power cut
// leaves the old file or the new one. Through a link from another folder,
// the folder flushed is the one the link leads to.
TEST_F(FileStoreTest, TheFileIsFlushedBeforeTheRenameAndItsFolderAfterIt) {
    const fs::path folder = folder_ / "mapp";
    const fs::path file = folder / "system.vdr";
    fs::create_directory(folder);
    Put(file, "gammalt");
    // The link sits in folder_ but leads into mapp, so the folder that must be flushed is mapp and
    // not folder_.
    fs::create_symlink(file, folder_ / U8("länk.vdr"));

    durableSteps.clear();
    // UseDurableWriteCalls returns the calls it replaced; they are put back before any ASSERT can
    // end the test early.
    const DurableWriteCalls system = UseDurableWriteCalls({WatchedFlush, WatchedRename});
    const FileWriteResult result = WriteFileReplacing(folder_ / U8("länk.vdr"), "nytt");
    UseDurableWriteCalls(system);
    ASSERT_TRUE(result) << result.Reason;
    ASSERT_EQ(Get(file), "nytt");

    std::vector<std::string> steps;
    for (const DurableStep& step : durableSteps) {
        if (step.Rename)
            steps.push_back("rename to " + PathText(step.To));
        else if (step.Flushed == InodeOf(file))
            steps.push_back("flush the new file");
        else if (step.Flushed == InodeOf(folder))
            steps.push_back("flush the file's folder");
        else
            steps.push_back("flush something else");
    }
    // Exactly these three steps, in this order: an extra flush, for example of folder_, shows up
    // as "flush something else" and fails the test.
    EXPECT_EQ(steps, (std::vector<std::string>{"flush the new file", "rename to " + PathText(file),
                                               "flush the file's folder"}));
}

// A full disk, on a small file system of its own where the test may mount
// one.
TEST_F(FileStoreTest, AFullDiskKeepsTheOldFileAndSaysSo) {
    const fs::path small = folder_ / "liten";
    fs::create_directory(small);
    // Mounting needs privileges, so the test is skipped where that fails. The 64 KB tmpfs cannot
    // hold the 1 MB write.
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small tmpfs can be mounted here (" << std::strerror(errno) << ")";
    Put(small / "system.vdr", "the old system\r\n");
    const FileWriteResult result = WriteFileReplacing(small / "system.vdr", std::string(1 << 20, 'n'));
    // The file and the folder are read before the unmount; after the detach the path shows the
    // empty folder underneath.
    const std::string old = Get(small / "system.vdr");
    const bool temporaryLeft = HasTemporaryFile(small);
    ::umount2(small.c_str(), MNT_DETACH);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Reason, "disken är full");
    EXPECT_EQ(old, "the old system\r\n");
    EXPECT_FALSE(temporaryLeft);
}

// The readers' check before anything past the first line is read.
TEST_F(FileStoreTest, ACheckedReadRefusesAHugeOrWrongFileBeforeReadingIt) {
    const auto system = [](std::string_view line) { return IsSystemFileVersion(line); };
    struct Case {
        const char* Name;
        std::string Bytes;  // written as the file; a size alone makes a sparse file
        std::uintmax_t SparseSize;
        FirstLineCheck Check;
        FileReadStatus Status;
        // Defaults to the system file bound; the settings cases pass MaxSettingsFileBytes.
        std::uintmax_t Bound = MaxSystemFileBytes;
    };
    // A UTF-16 file with a byte order mark, built with an explicit length so its NUL bytes are
    // kept.
    const std::string utf16 = std::string("\xFF\xFE") + std::string("V\0i\0n\0d\0r\0a\0 \0003\0.\0001\0\r\0\n\0", 24);
    const Case cases[] = {
        {"a system file", "Vindra 3.1\r\n12\r\n", 0, system, FileReadStatus::Ok},
        {"an old system file with LF", "Vindra 4\n2\n", 0, system, FileReadStatus::Ok},
        {"a UTF-8 system file", "\xEF\xBB\xBFVindra 3\r\n", 0, system, FileReadStatus::Ok},
        {"a UTF-16 system file", utf16, 0, system, FileReadStatus::Ok},
        {"another first line", "Vindra 5\r\n12\r\n", 0, system, FileReadStatus::WrongFirstLine},
        {"an empty file", "", 0, system, FileReadStatus::WrongFirstLine},
        {"a 256 MB file", "", 256u << 20, system, FileReadStatus::TooLarge},
        {"at the bound", "Vindra 3.1\r\n", MaxSystemFileBytes, system, FileReadStatus::Ok},
        {"just above the bound", "", MaxSystemFileBytes + 1, system, FileReadStatus::TooLarge},
        {"a settings file", "ramen\r\nejovrigt\r\n", 0, IsTextLine, FileReadStatus::Ok},
        {"an empty settings file", "", 0, IsTextLine, FileReadStatus::Ok},
        {"a settings file of binary bytes", std::string("\x01\x02\0\x7F\r\n", 6), 0, IsTextLine,
         FileReadStatus::WrongFirstLine},
        {"a first line without an end", std::string(20000, 'x'), 0, IsTextLine, FileReadStatus::WrongFirstLine},
        {"a settings file at its bound", "ramen\r\n", MaxSettingsFileBytes, IsTextLine, FileReadStatus::Ok,
         MaxSettingsFileBytes},
        {"a settings file too large", "", MaxSettingsFileBytes + 1, IsTextLine, FileReadStatus::TooLarge,
         MaxSettingsFileBytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path file = folder_ / "fil.vdr";
        fs::remove(file);
        Put(file, c.Bytes);
        // resize_file extends the file with zeros and allocates no disk blocks, so the 256 MB case
        // costs almost no disk space.
        if (c.SparseSize) fs::resize_file(file, c.SparseSize);
        const FileReadResult read = ReadFileChecked(file, c.Bound, c.Check);
        EXPECT_EQ(read.Status, c.Status);
        // A sparse file reads as its bytes and then zeros up to its size.
        const std::string whole = c.Bytes + std::string(c.SparseSize - std::min(c.SparseSize, c.Bytes.size()), '\0');
        // Any status other than Ok must return no bytes. EXPECT_TRUE is used instead of EXPECT_EQ
        // so that a mismatch prints only a size and not megabytes of data.
        EXPECT_TRUE(read.Bytes == (read.Ok() ? whole : std::string())) << read.Bytes.size() << " bytes";
    }
    // Not a plain file.
    EXPECT_EQ(ReadFileChecked(folder_, MaxSystemFileBytes, system).Status, FileReadStatus::Unreadable);
    fs::create_symlink("/dev/zero", folder_ / "noll.vdr");
    EXPECT_EQ(ReadFileChecked(folder_ / "noll.vdr", MaxSystemFileBytes, system).Status, FileReadStatus::Unreadable);
    EXPECT_EQ(ReadFileChecked(folder_ / "saknas.vdr", MaxSystemFileBytes, system).Status, FileReadStatus::Unreadable);
}

// The bound fits the heaviest system file the program writes, also once an
// editor has saved it as UTF-16.
TEST_F(FileStoreTest, TheHeaviestSystemFileIsWithinTheBound) {
    auto model = CreateModel();
    SystemModel& m = *model;
    m.MatchCount = 4;
    m.RowsReduced = 1;
    m.ReducedRowCount = MaxRows;
    // Every row cell gets the two-digit value 10, so MaxRows reduced rows make the largest row
    // section.
    for (int i = 1; i <= MaxRows; ++i)
        for (int t = 1; t <= TeamCount; ++t) m.ReducedRows[i][t] = 10;
    m.DistributionFetched = 1;
    m.DistributionFetchedAt = std::string(200, 'd');
    SavedControls controls;
    for (auto& name : controls.MatchNames) name = std::string(200, 'm');
    controls.SystemName = controls.PlayDate = controls.RowsLabel = controls.CouponCountLabel = std::string(200, 't');
    const std::string text = WriteSystemFile(m, controls);
    std::string wide = "\xFF\xFE";
    // Each byte is followed by a zero byte, which doubles the size; the byte order mark adds 2
    // more bytes.
    for (const char c : text) wide += std::string{c, '\0'};
    Put(folder_ / "stor.vdr", wide);
    const FileReadResult read = ReadFileChecked(folder_ / "stor.vdr", MaxSystemFileBytes, IsSystemFileVersion);
    // On failure, the size of the UTF-16 text is printed.
    EXPECT_EQ(read.Status, FileReadStatus::Ok) << wide.size();
}

TEST(LostCharacters, NamedOnceEachInTheOrderTheyCome) {
    // Text whose characters can all be saved gives an empty message.
    EXPECT_EQ(LostCharactersMessage("Åke, Ärla & Öbo – 100 € ?"), "");
    EXPECT_EQ(LostCharactersMessage("Łukasz"), "Tecknet Ł kan inte sparas i filen och blir \"?\".");
    // Repeated characters are named once each, in the order they first appear, and 漢字 is named as
    // two characters; more than one character takes the plural wording.
    EXPECT_EQ(LostCharactersMessage("ł 😀 漢字 ł 😀"), "Tecknen ł 😀 漢 字 kan inte sparas i filen och blir \"?\".");
}

TEST_F(FileStoreTest, ReadingAMissingFileOrAFolderGivesNothing) {
    // A missing file and a folder both give an empty optional, while an empty file gives an empty
    // string that is present.
    EXPECT_FALSE(ReadWholeFile(folder_ / "saknas.vdr"));
    EXPECT_FALSE(ReadWholeFile(folder_));
    Put(folder_ / "tom.vdr", "");
    EXPECT_EQ(ReadWholeFile(folder_ / "tom.vdr"), std::string());
}

TEST(FileMessages, NameTheFile) {
    // Without a result there is no cause, so the message ends right after "sparas".
    EXPECT_EQ(CannotWriteFileMessage(U8("/a/å.vdr")), "Filen /a/å.vdr kunde inte sparas.");
    EXPECT_EQ(CannotReadFileMessage(U8("/a/å.vdr")), "Filen /a/å.vdr kunde inte läsas.");
}

}  // namespace
}  // namespace vindra
