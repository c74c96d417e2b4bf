// Reading 100 records from a prompt meter (the project's emulator at 9600 baud) and converting
// them, against the wire time: every byte on the line, both ways, at 10 bits a byte. Also the
// time a silent meter costs before the program gives up, the same 100 records read on the
// program's own thread (serial::MeterTransfer), and how soon 取消读数 stops that thread: while a
// silent meter keeps it waiting for the list, and in the middle of the records (target 0.2 s).
//   build/.../bench/transfer_bench
#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

#include "instrument/capture_conversion.h"
#include "instrument/capture_file.h"
#include "instrument/transfer.h"
#include "serial/meter_transfer.h"
#include "serial/serial_port.h"

namespace {

// Counts the bytes that cross the line.
class CountingLine final : public instrument::SerialLine {
  public:
    explicit CountingLine(instrument::SerialLine& line) : line_(line) {}
    bool write(std::string_view bytes) override {
        bytes_ += bytes.size();
        return line_.write(bytes);
    }
    instrument::ReadStatus readByte(std::chrono::milliseconds timeout,
                                    unsigned char& byte) override {
        const auto status = line_.readByte(timeout, byte);
        if (status == instrument::ReadStatus::Byte) ++bytes_;
        return status;
    }
    std::size_t bytes() const { return bytes_; }

  private:
    instrument::SerialLine& line_;
    std::size_t bytes_ = 0;
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool startMeter(QProcess& meter, const QStringList& arguments, QString& device) {
    meter.start(VEXA_METER_EMULATOR, arguments);
    if (!meter.waitForReadyRead(5000)) return false;
    device = QString::fromLocal8Bit(meter.readLine()).trimmed();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::string folder = std::filesystem::temp_directory_path().string();

    QProcess meter;
    QString device;
    if (!startMeter(meter, {"--records", "100"}, device)) return 1;
    serial::QtSerialLine port;
    if (!port.open(device)) return 1;
    CountingLine line(port);
    const auto start = std::chrono::steady_clock::now();
    const auto result = instrument::runTransfer(line, folder, instrument::localNow);
    const std::string project = folder + "/transfer_bench.col";
    const bool converted = instrument::convertCapture(result.capturePath, project);
    const double elapsed = secondsSince(start);
    const double wire = static_cast<double>(line.bytes()) * 10.0 / 9600.0;
    std::printf("records read                %d of %d, converted: %s\n", result.received,
                result.count, converted ? "yes" : "no");
    std::printf("bytes on the line           %zu (wire time %.3f s)\n", line.bytes(), wire);
    std::printf("press to converted project  %.3f s = %.3f x wire time (target 1.05)\n", elapsed,
                elapsed / wire);
    port.close();
    meter.kill();
    meter.waitForFinished();
    std::filesystem::remove(result.capturePath);
    std::filesystem::remove(project);

    QProcess silent;
    if (!startMeter(silent, {"--silent"}, device) || !port.open(device)) return 1;
    const auto silentStart = std::chrono::steady_clock::now();
    instrument::runTransfer(port, folder, instrument::localNow);
    std::printf("silent meter gives up after %.3f s (target about 3)\n", secondsSince(silentStart));
    port.close();
    silent.kill();
    silent.waitForFinished();

    // The program's way: the transfer on a thread of its own.
    {
        QProcess prompt;
        if (!startMeter(prompt, {"--records", "100"}, device)) return 1;
        serial::MeterTransfer transfer(device, folder);
        const auto threadStart = std::chrono::steady_clock::now();
        transfer.start();
        transfer.wait();
        std::printf("100 records on the thread   %.3f s (%d read)\n", secondsSince(threadStart),
                    transfer.outcome().result.received);
        std::filesystem::remove(transfer.outcome().result.capturePath);
        prompt.kill();
        prompt.waitForFinished();
    }
    // 取消读数: from cancel() to the thread's end, the slowest of five.
    const struct {
        const char* what;
        QStringList meter;
        int cancelAfterMs;
    } stops[] = {{"while a silent meter is waited for", {"--silent"}, 300},
                 {"in the middle of 100 records", {"--records", "100"}, 1500}};
    for (const auto& stop : stops) {
        double slowest = 0;
        for (int run = 0; run < 5; ++run) {
            QProcess meterRun;
            if (!startMeter(meterRun, stop.meter, device)) return 1;
            serial::MeterTransfer transfer(device, folder);
            transfer.start();
            QThread::msleep(static_cast<unsigned long>(stop.cancelAfterMs));
            const auto asked = std::chrono::steady_clock::now();
            transfer.cancel();
            transfer.wait();
            slowest = std::max(slowest, secondsSince(asked));
            if (!transfer.outcome().result.capturePath.empty())
                std::filesystem::remove(transfer.outcome().result.capturePath);
            meterRun.kill();
            meterRun.waitForFinished();
        }
        std::printf("取消读数 %-34s stops in %.3f s at the most (target 0.2)\n", stop.what,
                    slowest);
    }
    return 0;
}
