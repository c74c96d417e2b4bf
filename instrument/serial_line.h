// The small interface the meter protocol talks to: a serial line that writes bytes and reads
// one byte with a timeout. The desktop program provides it on QSerialPort; tests on fakes.
#pragma once

#include <chrono>
#include <string_view>

namespace instrument {

enum class ReadStatus {
    Byte,     // a byte arrived
    Timeout,  // nothing within the timeout
    Closed,   // the line is gone: the meter hung up or the port failed
};

class SerialLine {
  public:
    virtual ~SerialLine() = default;
    // Sends all bytes; false when the line failed.
    virtual bool write(std::string_view bytes) = 0;
    virtual ReadStatus readByte(std::chrono::milliseconds timeout, unsigned char& byte) = 0;
    // Drops what arrives until the line has been quiet for `quiet` (at most 4,096 bytes, so a
    // line that never stops cannot hold it up).
    virtual void discardInput(std::chrono::milliseconds quiet) {
        unsigned char byte = 0;
        for (int n = 0; n < 4096 && readByte(quiet, byte) == ReadStatus::Byte; ++n) {
        }
    }
};

}  // namespace instrument
