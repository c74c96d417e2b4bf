// The serial line on QSerialPort: 9600 baud, no parity, 8 data bits, 1 stop bit, no handshake.
#pragma once

#include <QByteArray>
#include <QSerialPort>
#include <QString>

#include <atomic>

#include "instrument/serial_line.h"

namespace serial {

class QtSerialLine final : public instrument::SerialLine {
  public:
    // Opens and configures the device (a path, or a port name on Windows). False when the port
    // cannot be opened.
    bool open(const QString& device);
    void close();
    // A wait for a byte ends early, as a timeout, once `flag` is set: a transfer asked to stop
    // does not sit out the meter's timeout first.
    void interruptWhen(const std::atomic<bool>* flag) { interrupted_ = flag; }

    bool write(std::string_view bytes) override;
    instrument::ReadStatus readByte(std::chrono::milliseconds timeout,
                                    unsigned char& byte) override;

  private:
    // Waits for bytes to arrive: Byte when some did, else Timeout or Closed.
    instrument::ReadStatus waitForBytes(std::chrono::milliseconds timeout);

    QSerialPort port_;
    QByteArray pending_;  // bytes received and not yet taken
    qsizetype next_ = 0;
    const std::atomic<bool>* interrupted_ = nullptr;
};

}  // namespace serial
