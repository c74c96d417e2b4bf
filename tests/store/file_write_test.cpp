#include "store/file_write.h"
#include "store/save_faults.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <windows.h>
#undef ReplaceFile  // windows.h's macro would rename the suite
#endif

#ifndef _WIN32
#include <unistd.h>
#endif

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
#ifdef _WIN32
    // Windows keeps attributes, not modes: a hidden project stays hidden.
    const std::wstring wide = fs::path(testsupport::utf8Path(path)).wstring();
    ::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
#else
    ::chmod(path.c_str(), 0640);
#endif
    int handle = 7;
    ASSERT_TRUE(replaceFile(path, "second\r\n", handle));
    EXPECT_EQ(handle, -1) << "no descriptor is left behind";
    EXPECT_EQ(readBytes(path), "second\r\n");
#ifdef _WIN32
    EXPECT_TRUE(::GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_HIDDEN);
#else
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
#endif
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(ReplaceFile, SymbolicLinkStaysALinkAndItsTargetGetsTheBytes) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need privileges on Windows; projects there are plain files";
#endif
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
    if (!testsupport::kFileSizeLimits)
        GTEST_SKIP() << "no file-size limit to fill a disk with here";
    {
        testsupport::FileSizeLimit limit(64);
        EXPECT_FALSE(replaceFile(path, std::string(1000, 'n')));
    }
    EXPECT_EQ(readBytes(path), "old contents\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2)
        << "the temporary file is removed";
}

// Written piece by piece, the file is all pieces; a source that fails part-way fails the save
// and leaves the old file and no temporary file.
TEST(ReplaceFile, PiecesAreWrittenInTurnAndASourceFailureKeepsTheOldFile) {
    testsupport::TempDir dir;
    const std::string path = dir.file("p.col");
    writeBytes(path, "old contents\r\n");
    const std::vector<std::string> pieces = {"first ", "second ", "third"};
    for (const bool failing : {true, false}) {
        SCOPED_TRACE(failing);
        std::size_t next = 0;
        const bool saved = replaceFileWith(path, [&](std::string_view& piece) {
            if (failing && next == 2) return false;
            piece = next < pieces.size() ? std::string_view(pieces[next]) : std::string_view();
            ++next;
            return true;
        });
        EXPECT_EQ(saved, !failing);
        EXPECT_EQ(readBytes(path), failing ? "old contents\r\n" : "first second third");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }
}

// Which file a name stands for now (its inode, or Windows' file index).
unsigned long long inodeOf(const std::string& path) {
#ifdef _WIN32
    const HANDLE file = ::CreateFileW(testsupport::utf8Path(path).c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = ::GetFileInformationByHandle(file, &info);
    ::CloseHandle(file);
    return ok ? (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow
              : 0;
#else
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
#endif
}

std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(reinterpret_cast<const char*>(entry.path().filename().u8string().c_str()));
    std::sort(names.begin(), names.end());
    return names;
}

// Without a temporary file (a disk without free inodes) there is no save: the old file is
// never truncated and rewritten in place.
TEST(ReplaceFile, WithoutATemporaryFileTheSaveIsRefusedAndTheOldFileStays) {
    testsupport::TempDir dir;
    const std::string path = dir.file("p.col");
    writeBytes(path, "old contents\r\n");
    const unsigned long long before = inodeOf(path);
    bool saved = true;
    {
        const ScopedSaveFaults noFreeInodes({.noTemporaryFile = true});
        saved = replaceFile(path, std::string(100000, 'n'));
    }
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
        const unsigned long long before = inodeOf(path);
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
#ifdef _WIN32
    GTEST_SKIP() << "POSIX owners and modes; Windows keeps the file's security by ReplaceFileW";
#else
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
#endif
}

// A stale temporary file of an old save, read-only and full of old bytes, never stands in for
// the project: the save writes a file of its own and that one goes into place.
TEST(ReplaceFile, AStaleUnwritableTemporaryFileNeverReplacesTheProject) {
    testsupport::TempDir dir;
    const std::string path = dir.file("p.col");
    writeBytes(path, "old\r\n");
    for (const char* stale : {"p.col.saving", ".p.col.saving-abcdef"}) {
        writeBytes(dir.file(stale), "STALE");
        fs::permissions(testsupport::utf8Path(dir.file(stale)), fs::perms::owner_read,
                        fs::perm_options::replace);
    }
    ASSERT_TRUE(replaceFile(path, "new\r\n"));
    EXPECT_EQ(readBytes(path), "new\r\n");
    ASSERT_TRUE(replaceFile(path, "newer\r\n"));
    EXPECT_EQ(readBytes(path), "newer\r\n");
    EXPECT_EQ(readBytes(dir.file("p.col.saving")), "STALE") << "not ours: left alone";
}

// Chinese file names round-trip: written, replaced, appended to and read back under the name.
TEST(ReplaceFile, ChineseFileNamesRoundTrip) {
    testsupport::TempDir dir;
    const std::string path = dir.file("色差 批次-甲.col");
    ASSERT_TRUE(replaceFile(path, "一\r\n"));
    ASSERT_TRUE(replaceFile(path, "二\r\n"));
    ASSERT_TRUE(appendToFile(path, "三\r\n"));
    EXPECT_EQ(readBytes(path), "二\r\n三\r\n");
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"色差 批次-甲.col"});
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
    if (!testsupport::kFileSizeLimits)
        GTEST_SKIP() << "no file-size limit to fill a disk with here";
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
