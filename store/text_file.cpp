/*
 * Opens files by UTF-8 path and reads them whole or line by line. LineReader works on a window,
 * data_ from begin_ to end_, which is either a 64 KiB buffer that fill renews from the file or the
 * caller's bytes in place. readLine takes lines out of that window and calls fill when it is used
 * up. open or openBytes comes first; each resets the reading state, so one reader can serve
 * several inputs in turn.
 */
#include "store/text_file.h"

#include <cstring>
#include <filesystem>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace store {

std::filesystem::path utf8Path(const std::string& path) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()));
}

std::FILE* openFile(const std::string& path, const char* mode) {
#ifdef _WIN32
    const std::wstring wideMode(mode, mode + std::strlen(mode));
#ifdef _MSC_VER
    std::FILE* file = nullptr;  // MSVC's checked form; the same call underneath
    return ::_wfopen_s(&file, utf8Path(path).c_str(), wideMode.c_str()) == 0 ? file : nullptr;
#else
    return ::_wfopen(utf8Path(path).c_str(), wideMode.c_str());
#endif
#else
    return std::fopen(path.c_str(), mode);
#endif
}

bool readWholeFile(const std::string& path, std::string& bytes) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(openFile(path, "rb"), &std::fclose);
    if (!file) return false;
    bytes.clear();
    // Room for the whole file at once: no copies as it grows.
    std::error_code ec;
    const auto size = std::filesystem::file_size(utf8Path(path), ec);
    if (!ec) bytes.reserve(static_cast<std::size_t>(size));
    char block[65536];
    for (;;) {
        const std::size_t n = std::fread(block, 1, sizeof block, file.get());
        bytes.append(block, n);
        // A short block means the end or an error, and ferror tells which; a file of exactly 65536
        // bytes takes a second read, of 0 bytes.
        if (n < sizeof block) return std::ferror(file.get()) == 0;
    }
}

std::FILE* createNewFile(const std::string& path) {
#ifdef _WIN32
    const HANDLE handle = ::CreateFileW(utf8Path(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                        nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY | _O_WRONLY);
    if (fd < 0) {
        ::CloseHandle(handle);
        return nullptr;
    }
    std::FILE* file = ::_fdopen(fd, "wb");
    // The descriptor owns the handle by now, so closing it releases both.
    if (!file) ::_close(fd);
    return file;
#else
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) ::close(fd);
    return file;
#endif
}

bool LineReader::open(const std::string& path) {
    file_.reset(openFile(path, "rb"));
    buffer_.assign(64 * 1024, '\0');
    data_ = buffer_.data();
    consumed_ = 0;
    begin_ = end_ = 0;
    failed_ = false;
#ifndef _WIN32
    // A folder opens for reading on some systems and then fails at the first read.
    std::error_code ec;
    if (file_ && std::filesystem::is_directory(std::filesystem::path(path), ec)) file_.reset();
#endif
    return file_ != nullptr;
}

void LineReader::openBytes(std::string_view bytes) {
    file_.reset();
    buffer_.clear();
    data_ = bytes.data();
    consumed_ = 0;
    begin_ = 0;
    end_ = bytes.size();
    failed_ = false;
}

bool LineReader::fill() {
    // Bytes in memory have no file, so the end of their window is the end of the input.
    if (!file_ || failed_) return false;
    const std::size_t got = std::fread(buffer_.data(), 1, buffer_.size(), file_.get());
    if (got == 0 && std::ferror(file_.get())) failed_ = true;
    // end_ is still the size of the used-up block, so position() gives the same offset before and
    // after the refill.
    consumed_ += end_;
    begin_ = 0;
    end_ = got;
    return got > 0;
}

int LineReader::readLine(std::string& line, std::size_t limit) {
    line.clear();
    std::size_t total = 0;  // bytes of the line, kept or skipped
    bool any = false;       // a byte or a line end was seen
    for (;;) {
        if (begin_ == end_ && !fill()) break;
        any = true;
        const char* start = data_ + begin_;
        const std::size_t available = end_ - begin_;
        const void* lf = std::memchr(start, '\n', available);
        const std::size_t chunk =
            lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : available;
        // Only storing stops at the limit; total and begin_ pass the whole chunk. With a limit of
        // 4, "abcdef" gives "abcd" and the next call starts behind its LF.
        if (line.size() < limit) line.append(start, std::min(chunk, limit - line.size()));
        total += chunk;
        begin_ += chunk;
        if (lf) {
            ++begin_;  // the LF itself
            // A CR is dropped only where it stands directly before the LF in what was kept.
            if (total == line.size() && !line.empty() && line.back() == '\r') line.pop_back();
            return static_cast<int>(line.size());
        }
    }
    if (failed_) return kReadError;
    // A file that ends in LF gives no extra empty line: the last call sees no byte at all.
    if (!any) return kEndOfFile;
    return static_cast<int>(line.size());  // last line without a line end
}

}  // namespace store
