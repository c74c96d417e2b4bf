// Reading the meter on a thread of its own, with its own serial line: the window stays
// responsive while the records come, progress arrives as signals in the window's thread, and
// cancel() stops the transfer within a fraction of a second, even in the middle of a reply.
#pragma once

#include <QString>
#include <QThread>
#include <atomic>
#include <string>

#include "instrument/transfer.h"

namespace serial {

// What one transfer came to: whether the port opened at all, and what was read.
struct TransferOutcome {
    bool opened = false;
    instrument::TransferResult result;
};

class MeterTransfer final : public QThread {
    Q_OBJECT

  public:
    // The transfer on `device` (a path, or a port name on Windows); the capture file goes to
    // `captureFolder` (empty: the working folder). start() begins it.
    MeterTransfer(QString device, std::string captureFolder);
    // Stops a transfer still running and waits for its thread.
    ~MeterTransfer() override;

    // Asks the transfer to stop: from any thread; what came is kept.
    void cancel() { cancelled_ = true; }
    // Once finished() has been emitted: what the transfer came to.
    const TransferOutcome& outcome() const { return outcome_; }

  signals:
    void recordStarts(int j, int n);  // record j (from 0) of n is requested
    void recordDone(int j, int n);    // its reply is in the capture file

  protected:
    void run() override;

  private:
    const QString device_;
    const std::string captureFolder_;
    std::atomic<bool> cancelled_{false};
    TransferOutcome outcome_;
};

}  // namespace serial
