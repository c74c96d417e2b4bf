/*
 * Compresses text to raw deflate, either at once in memory or piece by piece on a worker thread
 * that writes into a file. A DeflatedStream is begun, given its pieces and ended; the queue and
 * the ending and failed flags are shared under one mutex, and one condition variable wakes both
 * sides. The worker updates the CRC and the length without the lock, so they may be read only once
 * end() has joined it.
 */
#include "exchange/deflated_stream.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace exchange {
namespace {

// The fastest level: a workbook's XML is repetitive, and its size is the export's time.
constexpr int kLevel = 1;
// With this many pieces waiting, write() blocks, which bounds the memory when the maker is faster
// than the compressor.
constexpr std::size_t kPiecesHeld = 4;

bool begin(z_stream& z) {
    // zlib reads the allocator fields before it sets anything, so they must be null to select its
    // own.
    z = z_stream{};
    // Raw deflate (negative window bits): no zlib header, as a zip entry holds it.
    return deflateInit2(&z, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
}

// Compresses `text` with `flush`, the output appended to `out`.
bool compress(z_stream& z, std::string_view text, int flush, std::string& out) {
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    unsigned char buffer[1 << 16];
    do {
        z.next_out = buffer;
        z.avail_out = sizeof buffer;
        const int result = deflate(&z, flush);
        if (result == Z_STREAM_ERROR) return false;
        // A full buffer may mean that more output is pending, so the loop calls again until some
        // room is left. If nothing was pending, that call gives Z_BUF_ERROR, which is harmless;
        // only Z_STREAM_ERROR counts as failure.
        out.append(reinterpret_cast<const char*>(buffer), sizeof buffer - z.avail_out);
    } while (z.avail_out == 0 || z.avail_in > 0);
    return true;
}

}  // namespace

DeflatedPart deflatePart(std::string_view text, bool final) {
    DeflatedPart part;
    part.size = text.size();
    part.crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
    z_stream z;
    if (begin(z)) {
        // A sync flush ends on a byte boundary without a final block, so other deflate data can
        // follow; Z_FINISH closes the whole stream.
        compress(z, text, final ? Z_FINISH : Z_SYNC_FLUSH, part.bytes);
        deflateEnd(&z);
    }
    return part;
}

// For "ab" followed by "cd": the CRC of "ab", the CRC of "cd" and the length 2 give the CRC of
// "abcd".
std::uint32_t joinedCrc(std::uint32_t first, std::uint32_t second, std::uint64_t secondSize) {
    return static_cast<std::uint32_t>(
        crc32_combine64(first, second, static_cast<z_off64_t>(secondSize)));
}

DeflatedStream::~DeflatedStream() {
    if (started_) end();
}

bool DeflatedStream::begin(const std::string& path) {
    path_ = path;
    started_ = true;
    worker_ = std::thread([this] { run(); });
    return true;
}

void DeflatedStream::write(std::string piece) {
    std::unique_lock lock(mutex_);
    // Failure also ends the wait, or a maker facing a full queue could sleep on after the worker
    // gave up.
    changed_.wait(lock, [this] { return pieces_.size() < kPiecesHeld || failed_; });
    if (failed_) return;
    pieces_.push_back(std::move(piece));
    changed_.notify_all();
}

bool DeflatedStream::end() {
    if (!started_) return false;
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
        changed_.notify_all();
    }
    worker_.join();
    started_ = false;
    return !failed_;
}

void DeflatedStream::run() {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    z_stream z;
    const bool compressing = file && exchange::begin(z);
    bool ok = compressing;
    std::string out;
    for (;;) {
        std::string piece;
        bool last = false;
        {
            std::unique_lock lock(mutex_);
            // Queued pieces go before the ending flag, so all that was written before end() is
            // still compressed; `last` is set only when the queue is empty.
            changed_.wait(lock, [this] { return !pieces_.empty() || ending_; });
            if (!pieces_.empty()) {
                piece = std::move(pieces_.front());
                pieces_.pop_front();
            } else {
                last = true;
            }
            changed_.notify_all();
        }
        if (ok) {
            out.clear();
            if (!last) {
                crc_ = static_cast<std::uint32_t>(
                    crc32(crc_, reinterpret_cast<const Bytef*>(piece.data()),
                          static_cast<uInt>(piece.size())));
                size_ += piece.size();
            }
            // The last round has an empty piece: its flush pushes out what deflate still holds
            // back.
            ok = compress(z, piece, last ? Z_SYNC_FLUSH : Z_NO_FLUSH, out) &&
                 std::fwrite(out.data(), 1, out.size(), file) == out.size();
        }
        // After a failure the loop goes on without compressing until end() is called, dropping
        // what is queued and releasing a waiting write().
        if (!ok) {
            std::lock_guard lock(mutex_);
            failed_ = true;
            pieces_.clear();
            changed_.notify_all();
        }
        if (last) break;
    }
    if (compressing) deflateEnd(&z);
    // Closing writes out what stdio still buffers, so its failure counts too.
    if (file && std::fclose(file) != 0) ok = false;
    if (!ok) {
        std::lock_guard lock(mutex_);
        failed_ = true;
    }
}

}  // namespace exchange
