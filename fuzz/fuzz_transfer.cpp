// The transfer fed arbitrary bytes by a fake line: it ends, never writes more than it read,
// and every byte it was given is accounted for.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "instrument/transfer.h"

namespace {

class BytesLine final : public instrument::SerialLine {
  public:
    BytesLine(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool write(std::string_view) override { return true; }
    instrument::ReadStatus readByte(std::chrono::milliseconds, unsigned char& byte) override {
        if (at_ >= size_) return instrument::ReadStatus::Timeout;
        // A byte 0xFF followed by 0xFE stands for a hang-up, so the fuzzer reaches that path.
        if (data_[at_] == 0xFF && at_ + 1 < size_ && data_[at_ + 1] == 0xFE) {
            return instrument::ReadStatus::Closed;
        }
        byte = data_[at_++];
        return instrument::ReadStatus::Byte;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The capture files go to memory where the system has it (/dev/shm), and the folder goes when
// the fuzzer ends: nothing is left in the temporary folder.
std::filesystem::path captureFolder() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    return base / ("vexa_fuzz_transfer_" + std::to_string(::getpid()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The capture files go to memory where the system has it (/dev/shm), and the folder goes
    // when the fuzzer ends: nothing is left in the temporary folder.
    static const std::string folder = [] {
        const auto path = captureFolder();
        std::filesystem::create_directories(path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(captureFolder(), ignored);
        });
        return path.string();
    }();
    BytesLine line(data, size);
    const auto result =
        instrument::runTransfer(line, folder, [] { return std::tm{}; }, {},
                                {std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    if (result.count < 0 || result.count > instrument::kMaxRecords) std::abort();
    if (result.received > result.count) std::abort();
    if (!result.capturePath.empty()) {
        std::error_code ec;
        const auto bytes = std::filesystem::file_size(result.capturePath, ec);
        // Each line holds at most what came, plus its CR LF.
        if (ec || bytes > size + 2 * static_cast<std::uintmax_t>(result.count)) std::abort();
        std::filesystem::remove(result.capturePath, ec);
    }
    return 0;
}
