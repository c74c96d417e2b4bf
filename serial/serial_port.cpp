/*
 * Turns the bursts in which a serial port delivers data into single bytes, with blocking waits
 * bounded by a timeout. Reads are served from a local buffer, refilled from the port once it is
 * used up, and the code waits only when the port has nothing either. Opening empties both, so a
 * new session starts without old input.
 */
#include "serial/serial_port.h"

#include <algorithm>

namespace serial {

bool QtSerialLine::open(const QString& device) {
    port_.setPortName(device);
    if (!port_.open(QIODevice::ReadWrite)) return false;
    // On a pseudo-terminal some of these report failure without meaning it; the line works.
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setParity(QSerialPort::NoParity);
    port_.setDataBits(QSerialPort::Data8);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);  // CTS handshake off
    port_.clear();
    pending_.clear();
    next_ = 0;
    return true;
}

void QtSerialLine::close() {
    if (port_.isOpen()) port_.close();
}

bool QtSerialLine::write(std::string_view bytes) {
    if (!port_.isOpen()) return false;
    const qint64 written = port_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (written != static_cast<qint64>(bytes.size())) return false;
    // Each wait may end with only part of the data gone, hence the loop; the 1000 ms limit one
    // wait, not the whole write.
    while (port_.bytesToWrite() > 0) {
        if (!port_.waitForBytesWritten(1000)) return false;
    }
    return true;
}

instrument::ReadStatus QtSerialLine::waitForBytes(std::chrono::milliseconds timeout) {
    // Waited in short slices where a stop may be asked for, so it is heard within one.
    constexpr std::chrono::milliseconds kSlice{50};
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // With a 120 ms timeout and a flag to watch, the waits are about 50, 50 and 20 ms.
        const auto wait = interrupted_ ? std::min(left, kSlice) : left;
        // Clamped because a negative timeout would make QSerialPort wait without limit.
        if (port_.waitForReadyRead(static_cast<int>(std::max<long long>(wait.count(), 0))))
            return instrument::ReadStatus::Byte;
        // Taken before clearError(), which resets it; any error other than a timeout is reported
        // as Closed.
        const bool timedOut = port_.error() == QSerialPort::TimeoutError;
        port_.clearError();
        if (!timedOut || !port_.isOpen()) return instrument::ReadStatus::Closed;
        if (std::chrono::steady_clock::now() >= deadline || (interrupted_ && *interrupted_))
            return instrument::ReadStatus::Timeout;
    }
}

instrument::ReadStatus QtSerialLine::readByte(std::chrono::milliseconds timeout,
                                              unsigned char& byte) {
    if (next_ >= pending_.size()) {
        pending_.clear();
        next_ = 0;
        if (port_.bytesAvailable() == 0) {
            const instrument::ReadStatus waited = waitForBytes(timeout);
            if (waited != instrument::ReadStatus::Byte) return waited;
        }
        pending_ = port_.readAll();
        if (pending_.isEmpty()) return instrument::ReadStatus::Closed;
    }
    // next_ moves instead of the buffer being shortened, so taking a byte shifts nothing.
    byte = static_cast<unsigned char>(pending_[next_++]);
    return instrument::ReadStatus::Byte;
}

}  // namespace serial
