#include "serial/meter_transfer.h"

#include <utility>

#include "instrument/capture_file.h"
#include "serial/serial_port.h"

namespace serial {

MeterTransfer::MeterTransfer(QString device, std::string captureFolder)
    : device_(std::move(device)), captureFolder_(std::move(captureFolder)) {}

MeterTransfer::~MeterTransfer() {
    cancel();
    wait();
}

void MeterTransfer::run() {
    // The port is opened here, so that it belongs to this thread and is waited on here only.
    QtSerialLine line;
    line.interruptWhen(&cancelled_);
    if (!line.open(device_)) return;
    outcome_.opened = true;
    instrument::TransferObserver observer;
    observer.recordStarts = [this](int j, int n) { emit recordStarts(j, n); };
    observer.recordDone = [this](int j, int n) { emit recordDone(j, n); };
    observer.cancelled = [this] { return cancelled_.load(); };
    outcome_.result = instrument::runTransfer(line, captureFolder_, instrument::localNow, observer);
    line.close();
}

}  // namespace serial
