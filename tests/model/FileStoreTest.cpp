#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "model/FileStore.h"

#if defined(__unix__)
#include <sys/resource.h>
#endif

namespace vindra {
namespace {

namespace fs = std::filesystem;

// A path from UTF-8 text.
fs::path U8(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// A fresh folder per test, removed afterwards.
class FileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("vindra-" + std::string(info->name()) + "-" +
                                               std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    static void Put(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string Get(const fs::path& p) { return ReadWholeFile(p).value_or("<missing>"); }
    std::size_t EntriesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
};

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
    for (const Case& c : cases)
        EXPECT_EQ(PathText(WithExtension(U8(c.Path), c.Extension)), c.Result) << c.Path;

    // A long name is kept whole: the extension is never cut short.
    const std::string longName = "/home/a/" + std::string(240, 'x') + ".txt";
    EXPECT_EQ(PathText(WithExtension(U8(longName), ".vdr")), "/home/a/" + std::string(240, 'x') + ".vdr");
}

TEST_F(FileStoreTest, WritesANewFileAndReplacesAnOldOne) {
    const fs::path target = folder_ / U8("Mitt system å.vdr");
    ASSERT_TRUE(WriteFileReplacing(target, "first\r\n"));
    EXPECT_EQ(Get(target), "first\r\n");
    ASSERT_TRUE(WriteFileReplacing(target, std::string("second\0\r\n", 9)));
    EXPECT_EQ(Get(target), std::string("second\0\r\n", 9));
    EXPECT_EQ(EntriesInFolder(), 1u) << "no temporary file is left";
}

TEST_F(FileStoreTest, AMissingFolderFailsWithoutAFile) {
    const fs::path target = folder_ / "saknas" / "system.vdr";
    const FileWriteResult result = WriteFileReplacing(target, "x");
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.Reason.empty());
    EXPECT_FALSE(fs::exists(target));
}

#if defined(__unix__)
// The write breaks off part way (as on a full disk): the old file stays whole.
TEST_F(FileStoreTest, AFailedWriteKeepsTheOldFile) {
    const fs::path target = folder_ / "system.vdr";
    Put(target, "the old system\r\n");

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileWriteResult result = WriteFileReplacing(target, std::string(100000, 'n'));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(result);
    EXPECT_EQ(Get(target), "the old system\r\n");
    EXPECT_EQ(EntriesInFolder(), 1u) << "the temporary file is removed";
}
#endif

TEST_F(FileStoreTest, ReadingAMissingFileOrAFolderGivesNothing) {
    EXPECT_FALSE(ReadWholeFile(folder_ / "saknas.vdr"));
    EXPECT_FALSE(ReadWholeFile(folder_));
    Put(folder_ / "tom.vdr", "");
    EXPECT_EQ(ReadWholeFile(folder_ / "tom.vdr"), std::string());
}

TEST(FileMessages, NameTheFile) {
    EXPECT_EQ(CannotWriteFileMessage(U8("/a/å.vdr")), "Filen /a/å.vdr kunde inte sparas.");
    EXPECT_EQ(CannotReadFileMessage(U8("/a/å.vdr")), "Filen /a/å.vdr kunde inte läsas.");
}

}  // namespace
}  // namespace vindra
