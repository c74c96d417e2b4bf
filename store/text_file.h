// Text files read line by line and written whole, as the project and capture files need.
// A line ends at LF; a CR directly before the LF is dropped, a lone CR is data. Lines are
// written with CR LF.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace store {

inline constexpr int kEndOfFile = -2;
inline constexpr int kReadError = -1;

// The file system's path for a UTF-8 path (wide on Windows, so Chinese paths work there too).
std::filesystem::path utf8Path(const std::string& path);

// Opens a file named by a UTF-8 path.
std::FILE* openFile(const std::string& path, const char* mode);
// A new file opened for writing, or nothing when anything is already there under that name:
// created exclusively by the platform's own call (every C run-time's "x" mode is not to be
// trusted: Windows' msvcrt.dll ignores it and truncates).
std::FILE* createNewFile(const std::string& path);

// Reads the whole file into `bytes`; false (bytes unspecified) when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& bytes);

class LineReader {
  public:
    // False when the file cannot be opened for reading (a folder cannot either).
    bool open(const std::string& path);
    // Reads lines from bytes in memory instead of a file; they are read in place and must
    // outlive the reading.
    void openBytes(std::string_view bytes);

    // Bytes of the input before the next line: where readLine's next line starts.
    std::uint64_t position() const { return consumed_ + begin_; }

    // Reads the next line without its line end into `line`, keeping at most `limit` bytes; the
    // rest of a longer line is skipped. Returns the kept length (0 for an empty line),
    // kEndOfFile at the end of the file, kReadError when reading fails.
    int readLine(std::string& line, std::size_t limit);

  private:
    bool fill();

    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::vector<char> buffer_;
    const char* data_ = nullptr;  // buffer_'s bytes, or the bytes read in place
    std::uint64_t consumed_ = 0;  // bytes of the input before data_
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool failed_ = false;
};

// The bytes of one written line: the text and CR LF.
inline void appendLine(std::string& out, std::string_view text) {
    out.append(text);
    out.append("\r\n");
}

}  // namespace store
