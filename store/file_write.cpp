#include "store/file_write.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "store/text_file.h"

#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <random>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>
#endif

namespace fs = std::filesystem;

namespace store {
namespace {

// The file a save really writes: a chain of symbolic links is followed to its end, so the link
// stays a link and the file it names gets the new contents.
fs::path realTarget(fs::path path) {
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(path, ec); ++hops) {
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

bool noFreeInodes = false;  // simulateNoFreeInodes

#ifndef _WIN32

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The temporary names of a save of `target`: ".NAME.saving-XXXXXX" beside it, or where that
// would pass the longest name a folder entry may have, ".vexa-HASH.saving-XXXXXX" (HASH of the
// file name, so each project still knows its own leftovers). Without the six X. The "saving-"
// keeps them apart from the operator's own files (".batch.col.backup" is never taken for one).
std::string temporaryPrefix(const fs::path& target) {
    constexpr std::size_t kNameMax = 255;
    constexpr std::string_view kMark = ".saving-";
    const std::string name = target.filename().string();
    if (1 + name.size() + kMark.size() + 6 <= kNameMax) return "." + name + std::string(kMark);
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (const unsigned char c : name) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    char text[32];
    std::snprintf(text, sizeof text, ".vexa-%016llx", static_cast<unsigned long long>(hash));
    return text + std::string(kMark);
}

// Removes what interrupted saves of this target left behind: its temporary names with six
// characters in place of the X.
void removeLeftovers(const fs::path& folder, const std::string& prefix) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* listing = ::fdopendir(fd);
    if (!listing) {
        ::close(fd);
        return;
    }
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name(entry->d_name);
        if (name.size() == prefix.size() + 6 && name.substr(0, prefix.size()) == prefix) {
            leftovers.emplace_back(name);
        }
    }
    for (const std::string& name : leftovers) {
        struct stat st {};
        if (::fstatat(::dirfd(listing), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode)) {
            ::unlinkat(::dirfd(listing), name.c_str(), 0);
        }
    }
    ::closedir(listing);
}

// A temporary file in `folder` for the new contents, open for writing; its name in `name` once
// it has one. Linux gives a file without a name, which a crash cannot leave behind; it is named
// only when complete (`nameTemporary`). Elsewhere, or on a file system without it, a file with
// a unique name. -1 when no file can be made.
int makeTemporary(const fs::path& folder, const std::string& prefix, std::string& name,
                  bool& unnamed) {
    if (noFreeInodes) {
        errno = ENOSPC;
        return -1;
    }
#ifdef O_TMPFILE
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        unnamed = true;
        return fd;
    }
#endif
    unnamed = false;
    name = (folder / (prefix + "XXXXXX")).string();
    return ::mkostemp(name.data(), O_CLOEXEC);
}

// Gives the complete unnamed file its temporary name, from which it is renamed into place.
bool nameTemporary(int fd, const fs::path& folder, const std::string& prefix, std::string& name) {
    const std::string procPath = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, "%06x",
                      static_cast<unsigned>(std::random_device{}() & 0xFFFFFF));
        name = (folder / (prefix + suffix)).string();
        if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

#endif

}  // namespace

void simulateNoFreeInodes(bool on) {
    noFreeInodes = on;
}

#ifndef _WIN32

bool replaceFile(const std::string& path, std::string_view bytes, int* handle) {
    const fs::path target = realTarget(utf8Path(path));
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return false;  // a folder or a device is no project

    const fs::path folder = target.parent_path();
    const std::string prefix = temporaryPrefix(target);
    removeLeftovers(folder, prefix);
    std::string name;
    bool unnamed = false;
    // Without a temporary file there is no save: the old file is never written over in place.
    const int fd = makeTemporary(folder, prefix, name, unnamed);
    if (fd < 0) return false;

    if (handle) *handle = fd;
    bool ok = writeAll(fd, bytes);
    ok = ok && ::fchmod(fd, exists ? (old.st_mode & 07777) : newFileMode()) == 0;
    // The owner and group stay the file's where the process may set them (root saving another
    // user's project); otherwise the file becomes the saver's, as any new file would.
    if (ok && exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // At least the group, where the saver belongs to it; without, the file is the
            // saver's, which is no failure of the save.
            [[maybe_unused]] const int group = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        }
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ok && (!unnamed || nameTemporary(fd, folder, prefix, name));
    ok = ::close(fd) == 0 && ok;
    if (handle) *handle = -1;
    ok = ok && ::rename(name.c_str(), target.c_str()) == 0;
    if (!ok) {
        if (!name.empty()) ::unlink(name.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

bool appendToFile(const std::string& path, std::string_view bytes) {
    const fs::path target = realTarget(utf8Path(path));
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode)) return false;
    const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct stat before {};
    const off_t oldLength = ::fstat(fd, &before) == 0 ? before.st_size : 0;
    const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) {
        if (::ftruncate(fd, oldLength) == 0) ::fsync(fd);
        ::close(fd);
        if (!existed) ::unlink(target.c_str());
        return false;
    }
    return ::close(fd) == 0;
}

#else  // Windows: the same steps through the platform's own calls.

namespace {

// The temporary names of a save of `target`: ".NAME.saving-" and six hexadecimal digits, beside
// it (a long name takes a hash of itself), as on POSIX.
std::wstring temporaryPrefix(const fs::path& target) {
    const std::wstring name = target.filename().wstring();
    constexpr std::size_t kNameMax = 255;
    const std::wstring mark = L".saving-";
    if (1 + name.size() + mark.size() + 6 <= kNameMax) return L"." + name + mark;
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the UTF-16 units
    for (const wchar_t c : name)
        hash = (hash ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
    wchar_t text[32];
    std::swprintf(text, 32, L".vexa-%016llx", static_cast<unsigned long long>(hash));
    return text + mark;
}

// What interrupted saves of this target left behind: its own temporary names only.
void removeLeftovers(const fs::path& folder, const std::wstring& prefix) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder.empty() ? fs::path(L".") : folder, ec)) {
        const std::wstring name = entry.path().filename().wstring();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
            entry.is_regular_file(ec)) {
            ::DeleteFileW(entry.path().c_str());
        }
    }
}

// A new file of a name no one else has, created exclusively; its name in `name`.
HANDLE createTemporary(const fs::path& folder, const std::wstring& prefix, fs::path& name) {
    std::mt19937_64 random(std::random_device{}());
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t suffix[20];
        std::swprintf(suffix, 20, L"%06llx", static_cast<unsigned long long>(random() & 0xFFFFFF));
        name = folder / (prefix + suffix);
        const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    return INVALID_HANDLE_VALUE;
}

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

bool replaceFile(const std::string& path, std::string_view bytes, int* handle) {
    if (noFreeInodes) return false;
    const fs::path target = realTarget(utf8Path(path));
    const DWORD oldAttributes = ::GetFileAttributesW(target.c_str());
    const bool exists = oldAttributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (oldAttributes & FILE_ATTRIBUTE_DIRECTORY)) return false;  // no project

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(L".");
    const std::wstring prefix = temporaryPrefix(target);
    removeLeftovers(folder, prefix);
    fs::path temporary;
    // Without a temporary file there is no save: the old file is never written over in place.
    const HANDLE file = createTemporary(folder, prefix, temporary);
    if (file == INVALID_HANDLE_VALUE) return false;
    if (handle) *handle = 1;
    bool ok = writeAll(file, bytes);
    ok = ::FlushFileBuffers(file) && ok;
    ok = ::CloseHandle(file) && ok;
    if (handle) *handle = -1;
    if (ok && exists) {
        // The old file's attributes (hidden, archive ...) and, through ReplaceFileW, its
        // security and creation time stay; a read-only project is not replaced.
        ok = ::SetFileAttributesW(temporary.c_str(), oldAttributes) != 0 &&
             ::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                            REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0;
        if (!ok && ::GetFileAttributesW(temporary.c_str()) != INVALID_FILE_ATTRIBUTES &&
            !(oldAttributes & FILE_ATTRIBUTE_READONLY)) {
            ::SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
            ok = ::MoveFileExW(temporary.c_str(), target.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        }
    } else if (ok) {
        ok = ::MoveFileExW(temporary.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }
    if (!ok) {
        ::SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileW(temporary.c_str());
    }
    return ok;
}

bool appendToFile(const std::string& path, std::string_view bytes) {
    const fs::path target = realTarget(utf8Path(path));
    std::error_code ec;
    const bool existed = fs::exists(target, ec);
    const auto oldLength = existed ? fs::file_size(target, ec) : 0;
    const std::u8string utf8 = target.u8string();
    std::FILE* file = openFile(std::string(utf8.begin(), utf8.end()), "ab");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        if (existed)
            fs::resize_file(target, oldLength, ec);
        else
            fs::remove(target, ec);
    }
    return ok;
}

#endif

}  // namespace store
