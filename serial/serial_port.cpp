#include "serial/serial_port.h"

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
    while (port_.bytesToWrite() > 0) {
        if (!port_.waitForBytesWritten(1000)) return false;
    }
    return true;
}

instrument::ReadStatus QtSerialLine::readByte(std::chrono::milliseconds timeout,
                                              unsigned char& byte) {
    if (next_ >= pending_.size()) {
        pending_.clear();
        next_ = 0;
        if (port_.bytesAvailable() == 0 &&
            !port_.waitForReadyRead(static_cast<int>(timeout.count()))) {
            const bool timedOut = port_.error() == QSerialPort::TimeoutError;
            port_.clearError();
            return timedOut && port_.isOpen() ? instrument::ReadStatus::Timeout
                                              : instrument::ReadStatus::Closed;
        }
        pending_ = port_.readAll();
        if (pending_.isEmpty()) return instrument::ReadStatus::Closed;
    }
    byte = static_cast<unsigned char>(pending_[next_++]);
    return instrument::ReadStatus::Byte;
}

}  // namespace serial
