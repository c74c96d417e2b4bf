// The serial line on QSerialPort over a pseudo-terminal whose other end the test holds as the
// meter: bytes both ways, a wait that times out, a wait cut short when a stop is asked for, and
// the transfer on its own thread with its progress heard in this one.
#include "serial/serial_port.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <fcntl.h>
#include <poll.h>
#include <filesystem>
#include <pty.h>
#include <thread>
#include <unistd.h>

#include "serial/meter_transfer.h"
#include "tests/support/temp_dir.h"

namespace {

using instrument::ReadStatus;
using namespace std::chrono_literals;

// A pseudo-terminal: the test writes and reads the meter's end, the line opens the other.
class Pty {
  public:
    Pty() {
        if (openpty(&meter_, &line_, name_, nullptr, nullptr) != 0) return;
        termios raw{};
        tcgetattr(line_, &raw);
        cfmakeraw(&raw);
        tcsetattr(line_, TCSANOW, &raw);
        tcgetattr(meter_, &raw);
        cfmakeraw(&raw);
        tcsetattr(meter_, TCSANOW, &raw);
    }
    ~Pty() {
        if (meter_ >= 0) close(meter_);
        if (line_ >= 0) close(line_);
    }
    QString device() const { return QString::fromLocal8Bit(name_); }
    void send(std::string_view bytes) const {
        ASSERT_EQ(write(meter_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // What the line sent, up to and including `end` (within a few seconds).
    std::string receive(char end) const {
        std::string got;
        QElapsedTimer clock;
        clock.start();
        char c = 0;
        while (clock.elapsed() < 5000) {
            pollfd ready{meter_, POLLIN, 0};
            if (poll(&ready, 1, 100) == 1 && read(meter_, &c, 1) == 1) {
                got.push_back(c);
                if (c == end) break;
            }
        }
        return got;
    }

  private:
    int meter_ = -1;
    int line_ = -1;
    char name_[128] = {};
};

TEST(SerialLine, BytesBothWaysAndAWaitThatTimesOut) {
    Pty pty;
    serial::QtSerialLine line;
    ASSERT_TRUE(line.open(pty.device()));
    ASSERT_TRUE(line.write("?l\r"));
    EXPECT_EQ(pty.receive('\r'), "?l\r");
    pty.send("AB");
    unsigned char byte = 0;
    ASSERT_EQ(line.readByte(1000ms, byte), ReadStatus::Byte);
    EXPECT_EQ(byte, 'A');
    ASSERT_EQ(line.readByte(1000ms, byte), ReadStatus::Byte);
    EXPECT_EQ(byte, 'B');
    EXPECT_EQ(line.readByte(100ms, byte), ReadStatus::Timeout) << "nothing more came";
    line.close();
}

TEST(SerialLine, APortThatIsNotThereDoesNotOpen) {
    serial::QtSerialLine line;
    EXPECT_FALSE(line.open("/dev/no-such-port"));
    unsigned char byte = 0;
    EXPECT_EQ(line.readByte(10ms, byte), ReadStatus::Closed);
}

// A stop asked for from another thread ends a long wait within one short slice, as a timeout;
// without the stop the wait runs its time.
TEST(SerialLine, AWaitEndsWhenAStopIsAskedFor) {
    Pty pty;
    serial::QtSerialLine line;
    std::atomic<bool> stop{false};
    line.interruptWhen(&stop);
    ASSERT_TRUE(line.open(pty.device()));
    std::thread asker([&stop] {
        std::this_thread::sleep_for(100ms);
        stop = true;
    });
    QElapsedTimer clock;
    clock.start();
    unsigned char byte = 0;
    EXPECT_EQ(line.readByte(10000ms, byte), ReadStatus::Timeout);
    asker.join();
    EXPECT_LT(clock.elapsed(), 5000) << "the stop ended the wait, not its 10 s";
    // Bytes that are there are still read after a stop: the stop only ends waiting.
    pty.send("C");
    stop = false;
    ASSERT_EQ(line.readByte(1000ms, byte), ReadStatus::Byte);
    EXPECT_EQ(byte, 'C');
}

// The transfer runs on its own thread and opens its own port; its progress reaches the thread
// that started it as signals, and its outcome is there once it finished.
TEST(MeterTransfer, ReadsTheMeterOnAThreadOfItsOwn) {
    Pty pty;
    testsupport::TempDir dir;
    serial::MeterTransfer transfer(pty.device(), dir.path().string());
    std::vector<std::pair<int, int>> started, done;
    QObject::connect(&transfer, &serial::MeterTransfer::recordStarts, &transfer,
                     [&](int j, int n) {
                         EXPECT_EQ(QThread::currentThread(), qApp->thread());
                         started.emplace_back(j, n);
                     });
    QObject::connect(&transfer, &serial::MeterTransfer::recordDone, &transfer,
                     [&](int j, int n) { done.emplace_back(j, n); });
    transfer.start();
    EXPECT_EQ(pty.receive('\r'), "?l\r");
    pty.send("   2 0001 0002\r\n");
    EXPECT_EQ(pty.receive('\r'), "?d0001\r");
    pty.send("##0001 A X=1 \r");
    EXPECT_EQ(pty.receive('\r'), "?d0002\r");
    pty.send("##0002 B X=2 \r");
    ASSERT_TRUE(QTest::qWaitFor([&] { return transfer.isFinished(); }, 10000));
    QCoreApplication::processEvents();
    const serial::TransferOutcome& outcome = transfer.outcome();
    EXPECT_TRUE(outcome.opened);
    EXPECT_EQ(outcome.result.status, instrument::TransferStatus::Completed);
    EXPECT_EQ(outcome.result.received, 2);
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
    EXPECT_EQ(done, started);
    EXPECT_EQ(std::filesystem::path(outcome.result.capturePath).parent_path(), dir.path());
}

// Stopped while the meter keeps it waiting for the list: the transfer ends at once as stopped.
TEST(MeterTransfer, CancelEndsAWaitForTheMeter) {
    Pty pty;
    testsupport::TempDir dir;
    serial::MeterTransfer transfer(pty.device(), dir.path().string());
    transfer.start();
    EXPECT_EQ(pty.receive('\r'), "?l\r");
    transfer.cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return transfer.isFinished(); }, 800))
        << "sooner than the 1 s the count may take";
    EXPECT_EQ(transfer.outcome().result.status, instrument::TransferStatus::Cancelled);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "no capture file";
}

TEST(MeterTransfer, APortThatIsNotThereIsSaid) {
    serial::MeterTransfer transfer("/dev/no-such-port", "");
    transfer.start();
    ASSERT_TRUE(transfer.wait(5000));
    EXPECT_FALSE(transfer.outcome().opened);
}

}  // namespace
