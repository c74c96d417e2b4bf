// The steps of a save on POSIX systems: an unnamed temporary file where Linux has them, the old
// file's mode, owner and group, fsync, rename, and the folder synced.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "store/file_write.h"
#include "store/file_write_parts.h"
#include "store/save_faults.h"
#include "store/text_file.h"

namespace fs = std::filesystem;

namespace store {
namespace {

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

// The pieces `next` gives, each written as it comes.
bool writePieces(int fd, const PieceSource& next) {
    for (;;) {
        std::string_view piece;
        if (!next(piece)) return false;
        if (piece.empty()) return true;
        if (!writeAll(fd, piece)) return false;
    }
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

// A temporary file in `folder` for the new contents, open for writing; its name in `name` once
// it has one. Linux gives a file without a name, which a crash cannot leave behind; it is named
// only when complete (`nameTemporary`). Elsewhere, or on a file system without it, a file with
// a unique name. -1 when no file can be made.
int makeTemporary(const fs::path& folder, const std::string& prefix, std::string& name,
                  bool& unnamed) {
    if (saveFaults().noTemporaryFile) {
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

}  // namespace

bool replaceFileWith(const std::string& path, const PieceSource& next, int& handle) {
    const fs::path target = file_write_parts::realTarget(utf8Path(path));
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return false;  // a folder or a device is no project

    const fs::path folder = target.parent_path();
    const std::string prefix = file_write_parts::temporaryPrefix(target);
    file_write_parts::removeLeftovers(folder, prefix);
    std::string name;
    bool unnamed = false;
    // Without a temporary file there is no save: the old file is never written over in place.
    const int fd = makeTemporary(folder, prefix, name, unnamed);
    if (fd < 0) return false;

    handle = fd;
    bool ok = writePieces(fd, next);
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
    handle = -1;
    ok = ok && ::rename(name.c_str(), target.c_str()) == 0;
    if (!ok) {
        if (!name.empty()) ::unlink(name.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

bool appendToFile(const std::string& path, std::string_view bytes) {
    const fs::path target = file_write_parts::realTarget(utf8Path(path));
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

}  // namespace store
