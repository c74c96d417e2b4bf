// The meter protocol against a scripted line: what the host sends, what reaches the capture file,
// and how each kind of trouble on the line ends the transfer.
#include "instrument/transfer.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <variant>

#include "instrument/capture_file.h"
#include "tests/support/temp_dir.h"

namespace instrument {
namespace {

using testsupport::readBytes;

// What the meter side holds ready: bytes, a timeout, a hang-up, or a pause before the next byte,
// in order. A pause runs on the line's own clock: each read waits at most its timeout, so a
// pause longer than the timeout is a timeout and the rest of it is still to come.
struct Timeout {};
struct HangUp {};
struct Pause {
    std::chrono::milliseconds length;
};
// The rest of a reply that came too late: on the line when the next request is made.
struct Leftover {
    std::string bytes;
};
using Event = std::variant<std::string, Timeout, HangUp, Pause, Leftover>;
struct LeftoverByte {
    char byte;
};

class ScriptedLine final : public SerialLine {
  public:
    explicit ScriptedLine(std::vector<Event> events) {
        for (auto& e : events) {
            if (auto* bytes = std::get_if<std::string>(&e)) {
                for (char c : *bytes)
                    incoming_.push_back(c);
            } else if (std::holds_alternative<Timeout>(e)) {
                incoming_.push_back(Timeout{});
            } else if (auto* pause = std::get_if<Pause>(&e)) {
                incoming_.push_back(*pause);
            } else if (auto* leftover = std::get_if<Leftover>(&e)) {
                for (char c : leftover->bytes)
                    incoming_.push_back(LeftoverByte{c});
            } else {
                incoming_.push_back(HangUp{});
            }
        }
    }
    bool write(std::string_view bytes) override {
        if (hungUp_) return false;
        written.emplace_back(bytes);
        readSinceWrite = 0;
        return true;
    }
    ReadStatus readByte(std::chrono::milliseconds timeout, unsigned char& byte) override {
        if (hungUp_) return ReadStatus::Closed;
        if (!incoming_.empty()) {
            if (auto* pause = std::get_if<Pause>(&incoming_.front())) {
                if (pause->length > timeout) {
                    pause->length -= timeout;
                    return ReadStatus::Timeout;
                }
                incoming_.pop_front();
            }
        }
        if (incoming_.empty()) return ReadStatus::Timeout;
        const auto item = incoming_.front();
        incoming_.pop_front();
        if (std::holds_alternative<HangUp>(item)) {
            hungUp_ = true;
            return ReadStatus::Closed;
        }
        if (std::holds_alternative<Timeout>(item)) return ReadStatus::Timeout;
        if (auto* late = std::get_if<LeftoverByte>(&item)) {
            byte = static_cast<unsigned char>(late->byte);
        } else {
            byte = static_cast<unsigned char>(std::get<char>(item));
        }
        ++readSinceWrite;
        return ReadStatus::Byte;
    }
    // The line going quiet takes what is left of a late reply, and nothing that is still to be
    // asked for.
    void discardInput(std::chrono::milliseconds quiet) override {
        discards.push_back(quiet);
        while (!incoming_.empty() && std::holds_alternative<LeftoverByte>(incoming_.front()))
            incoming_.pop_front();
    }
    std::vector<std::string> written;
    std::vector<std::chrono::milliseconds> discards;
    std::size_t readSinceWrite = 0;  // bytes read since the last request

  private:
    std::deque<std::variant<char, Timeout, HangUp, Pause, LeftoverByte>> incoming_;
    bool hungUp_ = false;
};

std::tm fixedTime() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 17;
    t.tm_hour = 9;
    t.tm_min = 30;
    t.tm_sec = 5;
    return t;
}

std::string list(int n) {
    std::string text;
    char count[8];
    std::snprintf(count, sizeof count, "%4d", n);
    text += count;
    for (int j = 1; j <= n; ++j) {
        char entry[8];
        std::snprintf(entry, sizeof entry, " %04d", j % 10000);
        text += entry;
    }
    return text + "\r\n";
}

class TransferTest : public testing::Test {
  protected:
    TransferResult run(ScriptedLine& line) {
        TransferObserver observer;
        observer.recordDone = [this](int j, int n) { progress.push_back(j * 100 / n); };
        return runTransfer(line, dir.path().string(), fixedTime, observer);
    }
    std::string capture(const TransferResult& r) { return readBytes(r.capturePath); }
    int files() {
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(dir.path()),
                                              std::filesystem::directory_iterator()));
    }
    testsupport::TempDir dir;
    std::vector<int> progress;
};

TEST_F(TransferTest, ThreeRecords) {
    ScriptedLine line({list(3), std::string("##0001 A X=1 \r"), std::string("##0002 B X=2;\r"),
                       std::string("##0003 C\r")});
    const TransferResult r = run(line);
    EXPECT_EQ(r.status, TransferStatus::Completed);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(r.received, 3);
    EXPECT_EQ(line.written, (std::vector<std::string>{"?l\r", "?d0001\r", "?d0002\r", "?d0003\r"}));
    EXPECT_EQ(capture(r), "##0001 A X=1\r\n##0002 B X=2\r\n##0003 \r\n")
        << "each reply less its CR and the character before";
    EXPECT_EQ(progress, (std::vector<int>{0, 33, 66}));
    EXPECT_EQ(std::filesystem::path(r.capturePath).filename(), "2026-12-17-09-30-05.dat");
}

TEST_F(TransferTest, NoRecords) {
    ScriptedLine line({list(0)});
    const TransferResult r = run(line);
    EXPECT_EQ(r.status, TransferStatus::Completed);
    EXPECT_EQ(line.written, std::vector<std::string>{"?l\r"});
    EXPECT_EQ(capture(r), "");
}

TEST_F(TransferTest, CountOrListThatDoesNotArriveInFullReadsNothing) {
    const std::vector<std::vector<Event>> cases = {
        {},                                           // a silent meter
        {std::string("  3"), Timeout{}},              // the count cut short
        {std::string("9999"), std::string(" 0001")},  // a count of 9999 and then nothing
        {std::string("   2 0001 00"), HangUp{}},      // hang-up inside the list
    };
    for (const auto& events : cases) {
        ScriptedLine line(events);
        const TransferResult r = run(line);
        EXPECT_EQ(r.status, TransferStatus::NoAnswer);
        EXPECT_EQ(line.written, std::vector<std::string>{"?l\r"}) << "no record requested";
        EXPECT_EQ(files(), 0) << "no capture file";
    }
}

TEST_F(TransferTest, RepliesCutShortOverlongOrShortAreKeptAsTheyCame) {
    const std::string longReply = "##0002 " + std::string(1500, 'x') + "\r";
    ScriptedLine line({list(5), std::string("##0001 half"), Timeout{}, longReply,
                       std::string("##0003 ok \r"), std::string("X\r"), std::string("\r")});
    const TransferResult r = run(line);
    EXPECT_EQ(r.status, TransferStatus::Completed);
    const std::string expected =
        "##0001 half\r\n" + longReply.substr(0, 1024) + "\r\n" + "##0003 ok\r\n" + "\r\n" + "\r\n";
    EXPECT_EQ(capture(r), expected) << "the overlong reply's rest was dropped up to its CR";
    EXPECT_EQ(r.received, 5);
}

TEST_F(TransferTest, ThreeSilentRecordsInARowEndTheTransfer) {
    ScriptedLine line({list(6), std::string("##0001 a \r"), Timeout{}, std::string("##0003 c \r"),
                       Timeout{}, Timeout{}, Timeout{}});
    const TransferResult r = run(line);
    EXPECT_EQ(r.status, TransferStatus::Silent);
    EXPECT_EQ(r.received, 2);
    EXPECT_EQ(line.written.size(), 7u) << "records 1 to 6 requested, then stopped";
    EXPECT_EQ(capture(r), "##0001 a\r\n\r\n##0003 c\r\n\r\n\r\n\r\n");
}

TEST_F(TransferTest, HangUpKeepsWhatCame) {
    ScriptedLine line({list(3), std::string("##0001 a \r"), std::string("##0002 par"), HangUp{}});
    const TransferResult r = run(line);
    EXPECT_EQ(r.status, TransferStatus::HungUp);
    EXPECT_EQ(capture(r), "##0001 a\r\n##0002 par\r\n");
    EXPECT_EQ(line.written.size(), 3u);
}

TEST_F(TransferTest, AReplyWithoutEndStopsTheTransfer) {
    ScriptedLine line({list(3), std::string("##0001 a \r"), std::string(100000, 'x')});
    const TransferResult r = run(line);
    EXPECT_EQ(r.status, TransferStatus::Flooded);
    EXPECT_EQ(line.written.size(), 3u) << "record 3 is never asked for";
    EXPECT_EQ(capture(r), "##0001 a\r\n" + std::string(1024, 'x') + "\r\n");
}

// The meter's pace: the count and the list may take up to 1 s, a record's reply up to 0.5 s a
// byte; later than that the count is no answer and the record is silent.
TEST_F(TransferTest, ListingAndRecordTimeouts) {
    using std::chrono::milliseconds;
    const std::string record = "##0001 a \r";
    const struct {
        const char* what;
        std::vector<Event> events;
        TransferStatus status;
        int received;
    } cases[] = {
        {"count after 0.7 s",
         {Pause{milliseconds(700)}, list(1), record},
         TransferStatus::Completed,
         1},
        {"list after 0.95 s",
         {std::string("   1"), Pause{milliseconds(950)}, std::string(" 0001\r\n"), record},
         TransferStatus::Completed,
         1},
        {"count after 1.05 s",
         {Pause{milliseconds(1050)}, list(1), record},
         TransferStatus::NoAnswer,
         0},
        {"record after 0.45 s",
         {list(1), Pause{milliseconds(450)}, record},
         TransferStatus::Completed,
         1},
        {"record after 0.55 s",
         {list(1), Pause{milliseconds(550)}, record},
         TransferStatus::Completed,
         0},
        {"a record's byte 0.55 s after the one before",
         {list(1), std::string("##00"), Pause{milliseconds(550)}, std::string("01 a \r")},
         TransferStatus::Completed,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedLine line(c.events);
        const TransferResult r = run(line);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.received, c.received);
    }
}

// A reply that reaches 4,096 bytes without its CR is a flood; one whose CR is the 4,096th byte
// is a record.
TEST_F(TransferTest, FloodLimitAtItsEdge) {
    {
        // Nothing follows the 4,096 bytes: only the count can call them a flood.
        ScriptedLine line({list(2), std::string(4096, 'x'), Timeout{}, std::string("##0002 b \r")});
        const TransferResult r = run(line);
        EXPECT_EQ(r.status, TransferStatus::Flooded);
        EXPECT_EQ(line.written.size(), 2u) << "record 2 is never asked for";
    }
    {
        ScriptedLine line({list(2), std::string(4095, 'x') + "\r", std::string("##0002 b \r")});
        const TransferResult r = run(line);
        EXPECT_EQ(r.status, TransferStatus::Completed);
        EXPECT_EQ(r.received, 2);
        EXPECT_EQ(capture(r), std::string(1024, 'x') + "\r\n##0002 b\r\n");
    }
}

// A reply that comes after its timeout is dropped before the next request: the next record
// gets its own reply, not the late one. Only a timed-out reply makes the line wait to go quiet.
TEST_F(TransferTest, LateReplyIsDroppedNotPairedWithTheNextRequest) {
    ScriptedLine line({list(4), std::string("##0001 a \r"), Timeout{}, Leftover{"##0002 b \r"},
                       std::string("##0003 c \r"), std::string("##0004 d \r")});
    const TransferResult r = run(line);
    EXPECT_EQ(r.status, TransferStatus::Completed);
    EXPECT_EQ(r.received, 3);
    EXPECT_EQ(capture(r), "##0001 a\r\n\r\n##0003 c\r\n##0004 d\r\n");
    EXPECT_EQ(line.discards, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(500)})
        << "once, before record 3, for the record timeout";
    EXPECT_EQ(r.unanswered, std::vector<int>{2});
}

// Later than the quiet wait: record 2's whole reply arrives after record 3 was asked for. It
// names record 2, so it is dropped and record 3 waits for its own reply, however late.
TEST_F(TransferTest, AReplyLaterThanTheQuietWaitIsKnownByTheRecordItNames) {
    ScriptedLine line({list(4), std::string("##0001 a \r"), Timeout{}, std::string("##0002 b \r"),
                       std::string("##0003 c \r"), std::string("##0004 d \r")});
    const TransferResult r = run(line);
    EXPECT_EQ(r.status, TransferStatus::Completed);
    EXPECT_EQ(capture(r), "##0001 a\r\n\r\n##0003 c\r\n##0004 d\r\n");
    EXPECT_EQ(r.unanswered, std::vector<int>{2});
    EXPECT_TRUE(r.cut.empty());
}

// A reply that stops before its CR (the meter hung up, or went quiet mid-record) is named as
// broken off; one that stops at a full 1024 bytes and then ends with its CR is not.
TEST_F(TransferTest, RepliesThatBreakOffAreNamed) {
    const std::string longReply = "##0002 " + std::string(1500, 'x') + "\r";
    ScriptedLine line({list(4), std::string("##0001 half"), Timeout{}, longReply,
                       std::string("##0003 ok \r"), std::string("##0004 X=78.5 Y=8"), HangUp{}});
    const TransferResult r = run(line);
    EXPECT_EQ(r.status, TransferStatus::HungUp);
    EXPECT_EQ(r.cut, (std::vector<int>{1, 4}));
    EXPECT_TRUE(r.unanswered.empty());
}

// The operator's stop is heeded before the next request; what came is kept.
TEST_F(TransferTest, CancelStopsBeforeTheNextRecord) {
    ScriptedLine line({list(4), std::string("##0001 a \r"), std::string("##0002 b \r"),
                       std::string("##0003 c \r"), std::string("##0004 d \r")});
    TransferObserver observer;
    int done = 0;
    observer.recordDone = [&done](int, int) { ++done; };
    observer.cancelled = [&done] { return done == 2; };
    const TransferResult r = runTransfer(line, dir.path().string(), fixedTime, observer);
    EXPECT_EQ(r.status, TransferStatus::Cancelled);
    EXPECT_EQ(r.received, 2);
    EXPECT_EQ(line.written.size(), 3u) << "the list and records 1 and 2 only";
    EXPECT_EQ(capture(r), "##0001 a\r\n##0002 b\r\n");
}

// A stop heard while the meter answers (the line gives up its wait when asked, which reads as a
// timeout): nothing of the list is no transfer, nothing of a reply is no record, and the part of a
// reply that came before the stop is kept as a reply cut short is; the rest is not waited for.
TEST_F(TransferTest, CancelWhileTheMeterAnswers) {
    const struct {
        const char* what;
        std::vector<Event> events;
        std::size_t cancelAfterWrites;  // the stop is asked for once this many requests went out
        std::size_t andBytes;           // and this many bytes of the reply came
        std::string capture;            // "-": no capture file
        int received;
        std::vector<int> cut;
    } cases[] = {
        {"while the list comes", {std::string("   3 00"), Timeout{}}, 1, 7, "-", 0, {}},
        {"in the middle of record 2's reply",
         {list(3), std::string("##0001 a \r"), std::string("##0002 pa \r")},
         3,
         4,
         "##0001 a\r\n##00\r\n",
         2,
         {2}},
        {"before record 2's reply began",
         {list(3), std::string("##0001 a \r"), std::string("##0002 b \r")},
         3,
         0,
         "##0001 a\r\n",
         1,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            std::filesystem::remove(entry.path());
        ScriptedLine line(c.events);
        TransferObserver observer;
        observer.cancelled = [&] {
            return line.written.size() >= c.cancelAfterWrites && line.readSinceWrite >= c.andBytes;
        };
        const TransferResult r = runTransfer(line, dir.path().string(), fixedTime, observer);
        EXPECT_EQ(r.status, TransferStatus::Cancelled);
        EXPECT_EQ(r.received, c.received);
        EXPECT_EQ(r.cut, c.cut);
        EXPECT_TRUE(r.unanswered.empty()) << "a stopped wait is no silent meter";
        EXPECT_EQ(line.written.size(), c.cancelAfterWrites) << "nothing asked for after the stop";
        if (c.capture == "-") {
            EXPECT_EQ(files(), 0);
        } else {
            EXPECT_EQ(capture(r), c.capture);
        }
    }
}

TEST_F(TransferTest, CountsAboveTheOldListBufferAreRead) {
    std::vector<Event> events{list(900)};
    for (int j = 1; j <= 900; ++j)
        events.emplace_back(std::string("R;\r"));
    ScriptedLine line(events);
    const TransferResult r = run(line);
    EXPECT_EQ(r.status, TransferStatus::Completed);
    EXPECT_EQ(r.received, 900);
    EXPECT_EQ(line.written.back(), "?d0900\r");
}

TEST(CaptureFile, TwoTransfersInOneSecondKeepBothFiles) {
    testsupport::TempDir dir;
    CaptureFile first;
    CaptureFile second;
    ASSERT_TRUE(first.create(dir.path().string(), fixedTime()));
    EXPECT_TRUE(first.writeLine("a"));
    // The same second again: a file of its own, the first one untouched (on every C run-time:
    // Windows' msvcrt.dll would have truncated it through "wbx").
    ASSERT_TRUE(second.create(dir.path().string(), fixedTime()));
    EXPECT_EQ(readBytes(first.path()), "a\r\n");
    EXPECT_EQ(std::filesystem::path(first.path()).filename(), "2026-12-17-09-30-05.dat");
    EXPECT_EQ(std::filesystem::path(second.path()).filename(), "2026-12-17-09-30-05-2.dat");
    EXPECT_TRUE(second.writeLine("b"));
    EXPECT_EQ(readBytes(first.path()), "a\r\n");
    EXPECT_EQ(readBytes(second.path()), "b\r\n");
    EXPECT_FALSE(CaptureFile().create(dir.file("no/such/folder"), fixedTime()));
}

}  // namespace
}  // namespace instrument
