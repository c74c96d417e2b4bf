#include "store/file_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace store {
namespace {

using testsupport::readBytes;
using testsupport::writeBytes;
namespace fs = std::filesystem;

TEST(ReplaceFile, CreatesAndReplacesKeepingPermissionsAndNoLeftovers) {
    testsupport::TempDir dir;
    const std::string path = dir.file("项目 一.col");
    ASSERT_TRUE(replaceFile(path, "first\r\n"));
    EXPECT_EQ(readBytes(path), "first\r\n");
    ::chmod(path.c_str(), 0640);
    int handle = 7;
    ASSERT_TRUE(replaceFile(path, "second\r\n", &handle));
    EXPECT_EQ(handle, -1) << "no descriptor is left behind";
    EXPECT_EQ(readBytes(path), "second\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(ReplaceFile, SymbolicLinkStaysALinkAndItsTargetGetsTheBytes) {
    testsupport::TempDir dir;
    fs::create_directories(dir.path() / "real");
    writeBytes(dir.file("real/p.col"), "old");
    fs::create_symlink("real/p.col", dir.path() / "link.col");
    ASSERT_TRUE(replaceFile(dir.file("link.col"), "new"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.col"));
    EXPECT_EQ(readBytes(dir.file("real/p.col")), "new");
}

TEST(ReplaceFile, FailuresLeaveTheOldFileIntact) {
    testsupport::TempDir dir;
    // A folder is no project file.
    fs::create_directories(dir.path() / "folder.col");
    EXPECT_FALSE(replaceFile(dir.file("folder.col"), "x"));
    EXPECT_TRUE(fs::is_directory(dir.path() / "folder.col"));
    // A missing folder.
    EXPECT_FALSE(replaceFile(dir.file("missing/p.col"), "x"));
    // A full disk: the new bytes do not fit.
    const std::string path = dir.file("p.col");
    writeBytes(path, "old contents\r\n");
    {
        testsupport::FileSizeLimit limit(64);
        EXPECT_FALSE(replaceFile(path, std::string(1000, 'n')));
    }
    EXPECT_EQ(readBytes(path), "old contents\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2)
        << "the temporary file is removed";
}

TEST(AppendToFile, AppendsAndCreates) {
    testsupport::TempDir dir;
    const std::string path = dir.file("a.col");
    ASSERT_TRUE(appendToFile(path, "one\r\n"));
    ASSERT_TRUE(appendToFile(path, "two\r\n"));
    EXPECT_EQ(readBytes(path), "one\r\ntwo\r\n");
}

TEST(AppendToFile, FailurePartWayTruncatesBackToTheOldLength) {
    testsupport::TempDir dir;
    const std::string path = dir.file("a.col");
    writeBytes(path, "kept\r\n");
    {
        testsupport::FileSizeLimit limit(100);
        EXPECT_FALSE(appendToFile(path, std::string(1000, 'n')));
        EXPECT_FALSE(appendToFile(dir.file("new.col"), std::string(1000, 'n')));
    }
    EXPECT_EQ(readBytes(path), "kept\r\n");
    EXPECT_FALSE(fs::exists(dir.path() / "new.col")) << "a file the append created is removed";
    EXPECT_FALSE(appendToFile(dir.path().string(), "x"));
}

}  // namespace
}  // namespace store
