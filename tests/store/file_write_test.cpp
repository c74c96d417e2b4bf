#include "store/file_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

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

ino_t inodeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Without a temporary file (a disk without free inodes) there is no save: the old file is
// never truncated and rewritten in place.
TEST(ReplaceFile, WithoutATemporaryFileTheSaveIsRefusedAndTheOldFileStays) {
    testsupport::TempDir dir;
    const std::string path = dir.file("p.col");
    writeBytes(path, "old contents\r\n");
    const ino_t before = inodeOf(path);
    simulateNoFreeInodes(true);
    const bool saved = replaceFile(path, std::string(100000, 'n'));
    simulateNoFreeInodes(false);
    EXPECT_FALSE(saved);
    EXPECT_EQ(readBytes(path), "old contents\r\n");
    EXPECT_EQ(inodeOf(path), before);
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"p.col"});
}

// A name of 249 to 255 bytes leaves no room for ".NAME.XXXXXX": a shorter temporary name in
// the same folder serves, and the file is still replaced whole, not rewritten.
TEST(ReplaceFile, LongestFileNamesStillSaveThroughATemporaryFile) {
    for (const std::size_t length : {248u, 249u, 255u}) {
        SCOPED_TRACE(length);
        testsupport::TempDir dir;
        const std::string name = std::string(length - 4, 'p') + ".col";
        const std::string path = dir.file(name);
        writeBytes(path, "old");
        const ino_t before = inodeOf(path);
        ASSERT_TRUE(replaceFile(path, "new"));
        EXPECT_EQ(readBytes(path), "new");
        EXPECT_NE(inodeOf(path), before) << "renamed into place, not written over";
        EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{name});
    }
}

// What interrupted saves of a project left behind goes with its next save; nothing else does.
TEST(ReplaceFile, NextSaveRemovesItsOwnLeftoversOnly) {
    testsupport::TempDir dir;
    const std::string longName = std::string(251, 'q') + ".col";
    writeBytes(dir.file("p.col"), "old");
    writeBytes(dir.file(longName), "old");
    const char* theirs[] = {".p.col.saving-a1B2c3", ".p.col.saving-zzzzzz"};
    const char* others[] = {".p.col.backup", ".p.col.saving-1", ".q.col.saving-a1b2c3",
                            "p.col.saving-a1b2c3", ".p.col.x"};
    for (const char* name : theirs)
        writeBytes(dir.file(name), std::string(5000, 'x'));
    for (const char* name : others)
        writeBytes(dir.file(name), "keep");
    ASSERT_TRUE(replaceFile(dir.file("p.col"), "new"));
    std::vector<std::string> want = {"p.col", longName};
    for (const char* name : others)
        want.emplace_back(name);
    std::sort(want.begin(), want.end());
    EXPECT_EQ(folderEntries(dir.path()), want);
    EXPECT_EQ(readBytes(dir.file("p.col")), "new");
}

// A project saved by root keeps its owner and group, so its owner can still open it.
TEST(ReplaceFile, KeepsTheOwnerAndGroupWhereTheProcessMaySetThem) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    testsupport::TempDir dir;
    const std::string path = dir.file("p.col");
    writeBytes(path, "old");
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(replaceFile(path, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(readBytes(path), "new");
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
