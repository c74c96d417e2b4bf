#include "store/file_write.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <cstdio>

#include "store/text_file.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace store {
namespace {

fs::path utf8Path(const std::string& path) {
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()));
}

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

bool writeInPlace(const fs::path& target, std::string_view bytes, int* handle) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    if (handle) *handle = fd;
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (handle) *handle = -1;
    return ok;
}

#endif

}  // namespace

#ifndef _WIN32

bool replaceFile(const std::string& path, std::string_view bytes, int* handle) {
    const fs::path target = realTarget(utf8Path(path));
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return false;  // a folder or a device is no project

    const fs::path folder = target.parent_path();
    std::string hiddenName(1, '.');
    hiddenName += target.filename().string();
    hiddenName += ".XXXXXX";
    std::string pattern = (folder / hiddenName).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return writeInPlace(target, bytes, handle);

    if (handle) *handle = fd;
    bool ok = writeAll(fd, bytes);
    ok = ok && ::fchmod(fd, exists ? (old.st_mode & 07777) : newFileMode()) == 0;
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (handle) *handle = -1;
    ok = ok && ::rename(pattern.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(pattern.c_str());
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

#else  // Windows: the same steps through the standard library.

bool replaceFile(const std::string& path, std::string_view bytes, int* handle) {
    const fs::path target = realTarget(utf8Path(path));
    std::error_code ec;
    if (fs::exists(target, ec) && !fs::is_regular_file(target, ec)) return false;
    fs::path temporary = target;
    temporary += u8".saving";
    std::FILE* file = _wfopen(temporary.c_str(), L"wb");
    if (!file) file = _wfopen(target.c_str(), L"wb");
    if (!file) return false;
    if (handle) *handle = 1;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (handle) *handle = -1;
    if (!fs::exists(temporary, ec)) return ok;  // written in place
    if (ok) fs::rename(temporary, target, ec);
    if (!ok || ec) {
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

bool appendToFile(const std::string& path, std::string_view bytes) {
    const fs::path target = realTarget(utf8Path(path));
    std::error_code ec;
    const bool existed = fs::exists(target, ec);
    const auto oldLength = existed ? fs::file_size(target, ec) : 0;
    std::FILE* file = _wfopen(target.c_str(), L"ab");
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
