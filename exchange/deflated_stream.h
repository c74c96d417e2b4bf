// Raw deflate (as a zip entry holds it) of text given piece by piece, compressed on a thread of
// its own while the next pieces are made, into a file; and the small pieces before and after
// it. Independent deflate streams joined with a sync flush between them read as one, so a zip
// entry can be put together from parts made at different times.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace exchange {

struct DeflatedPart {
    std::string bytes;       // compressed
    std::uint32_t crc = 0;   // CRC-32 of the text
    std::uint64_t size = 0;  // the text's length
};

// `text` compressed as a part of its own: ending in a sync flush, or the final block.
DeflatedPart deflatePart(std::string_view text, bool final);

// CRC-32 of parts one after the other, from each part's CRC and the later part's length.
std::uint32_t joinedCrc(std::uint32_t first, std::uint32_t second, std::uint64_t secondSize);

class DeflatedStream {
  public:
    DeflatedStream() = default;
    ~DeflatedStream();
    DeflatedStream(const DeflatedStream&) = delete;
    DeflatedStream& operator=(const DeflatedStream&) = delete;

    // Starts compressing into the file at `path`; false when it cannot be made.
    bool begin(const std::string& path);
    // The next piece of text (the stream holds at most a few pieces: a faster maker waits).
    void write(std::string piece);
    // Ends with a sync flush (no final block: a part goes after it) and waits for the thread;
    // false when anything could not be compressed or written.
    bool end();

    std::uint32_t crc() const { return crc_; }
    std::uint64_t size() const { return size_; }
    const std::string& path() const { return path_; }

  private:
    void run();

    std::string path_;
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> pieces_;
    bool ending_ = false, failed_ = false, started_ = false;
    std::uint32_t crc_ = 0;
    std::uint64_t size_ = 0;
};

}  // namespace exchange
