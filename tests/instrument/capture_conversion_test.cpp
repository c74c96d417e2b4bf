#include "instrument/capture_conversion.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "instrument/port_names.h"
#include "store/project_file.h"
#include "store/text_file.h"
#include "tests/support/temp_dir.h"

namespace instrument {
namespace {

using testsupport::dataFile;
using testsupport::readBytes;

TEST(CaptureConversion, GoldenCaptures) {
    // Empty capture lines (records that did not answer) are passed over; a record without Y and
    // Z (line 3 of the capture with gaps) is skipped and named, not filled from the one before.
    const struct {
        const char* name;
        int samples;
        std::vector<int> skipped;
    } cases[] = {{"capture_three", 3, {}}, {"capture_with_gaps", 3, {3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        CaptureConversion result;
        ASSERT_TRUE(
            convertCapture(dataFile(std::string(c.name) + ".dat"), dir.file("p.col"), &result));
        EXPECT_EQ(result.samples, c.samples);
        EXPECT_EQ(result.skipped, c.skipped);
        EXPECT_EQ(readBytes(dir.file("p.col")), readBytes(dataFile(std::string(c.name) + ".col")));
        EXPECT_EQ(result.bytes, readBytes(dir.file("p.col")));
    }
}

// Made a piece at a time, a capture's project is the same bytes, samples and skipped records as
// made whole: the golden captures, and one of 20,000 records (a gap and a cut record among them)
// whose project spans several pieces. A capture that cannot be read fails the pieces.
TEST(CaptureConversion, InPiecesIsTheProjectMadeWhole) {
    testsupport::TempDir dir;
    std::string large;
    const std::string gaps = readBytes(dataFile("capture_with_gaps.dat"));
    while (large.size() < 3u << 20)
        large += gaps;
    testsupport::writeBytes(dir.file("large.dat"), large);
    for (const std::string& capture : {dataFile("capture_three.dat"),
                                       dataFile("capture_with_gaps.dat"), dir.file("large.dat")}) {
        SCOPED_TRACE(capture);
        const std::vector<int> cut = {2, 7};
        const auto whole = projectFromCapture(capture, cut);
        ASSERT_TRUE(whole);
        const auto progress = std::make_shared<CaptureConversion>();
        const store::PieceSource next = projectPiecesFromCapture(capture, progress, cut);
        std::string joined;
        int pieces = 0;
        std::string_view piece;
        while (next(piece) && !piece.empty() && ++pieces < 100000)
            joined += piece;
        EXPECT_EQ(joined, whole->bytes);
        EXPECT_EQ(progress->samples, whole->samples);
        EXPECT_EQ(progress->skipped, whole->skipped);
        EXPECT_FALSE(progress->unreadable);
        if (capture == dir.file("large.dat")) {
            EXPECT_GT(pieces, 2);
            EXPECT_GT(whole->samples, 20000);
        }
    }
    const auto progress = std::make_shared<CaptureConversion>();
    std::string_view piece;
    EXPECT_FALSE(projectPiecesFromCapture(dir.file("missing.dat"), progress)(piece));
    EXPECT_TRUE(progress->unreadable);
    EXPECT_FALSE(projectPiecesFromCapture(dir.path().string(), progress)(piece))
        << "a folder is no capture";
}

// A garbled or cut-off reply never becomes a sample with another record's values: it is skipped
// and reported, and the samples after it keep their own values and numbers.
// A record is a sample only when it is whole: its head and all eleven values. One the meter
// broke off is skipped and named, never completed with the values of the record before it.
TEST(CaptureConversion, RecordsThatAreNotWholeAreSkippedAndReported) {
    const std::string values =
        " stdL=93.10 stdA=-0.79 stdB=0.31 stdl=91.21 stda=-0.78 stdb=0.28 dE=0.07 dEh=0.05";
    const std::string good1 = "##0001 2026-02-02 X=78.25 Y=83.20 Z=88.80" + values;
    const std::string good7 = "##0007 2026-02-09 X=70.00 Y=75.00 Z=80.00" + values;
    const std::string capture =
        good1 + "\r\n" + "\x93\xA1\x07garbage \x1b[2J\x80\r\n" +           // 2: random bytes
        "#\r\n" +                                                          // 3: a short reply
        "##0004 0000-00-00 X=1 Y=2 Z=3" + values + "\r\n" +                // 4: no date
        "##0005 2026-13-01 X=1 Y=2 Z=3" + values + "\r\n" +                // 5: month 13
        "##0006 2026-01-01 X=1 Y=2\r\n" +                                  // 6: no Z
        "\r\n" +                                                           // 7: silent
        good7 + "\r\n" +                                                   // 8
        "##0009 2026-02-09 X=70.00 Y=75.00 Z=8\r\n" +                      // 9: cut after Z=8
        good1.substr(0, good1.size() - 4) + "\r\n" +                       // 10: its last value cut
        "##0011 2026-02-09 X=70.00 Y=75.00 Z=80.00 dE=0.07 dEh=0.05\r\n";  // 11: no standard
    const CaptureConversion result = projectFromCaptureBytes(capture);
    EXPECT_EQ(result.samples, 2);
    EXPECT_EQ(result.skipped, (std::vector<int>{2, 3, 4, 5, 6, 9, 10, 11}));
    EXPECT_EQ(recordList(result.skipped), "2, 3, 4, 5, 6, 9, 10, 11");
    // A record the transfer saw break off is skipped even when its text looks whole.
    const std::vector<int> cut{8};
    EXPECT_EQ(projectFromCaptureBytes(capture, cut).samples, 1);
    store::LineReader reader;
    reader.openBytes(result.bytes);
    std::string line;
    ASSERT_GT(reader.readLine(line, store::kHeaderReadLimit), 0);
    store::Sample first{}, second{};
    ASSERT_GT(reader.readLine(line, store::kLineReadLimit), 0);
    store::readsample(first, line);
    ASSERT_GT(reader.readLine(line, store::kLineReadLimit), 0);
    store::readsample(second, line);
    EXPECT_EQ(reader.readLine(line, store::kLineReadLimit), store::kEndOfFile);
    EXPECT_STREQ(first.name, "0001");
    EXPECT_EQ(first.number, 1);
    EXPECT_STREQ(second.name, "0007");
    EXPECT_EQ(second.number, 2);
    EXPECT_EQ(second.X, 70.00);
    EXPECT_EQ(second.year, 2026);
}

TEST(CaptureConversion, ReplacesALongerProjectAndRefusesWhatCannotBeRead) {
    testsupport::TempDir dir;
    testsupport::writeBytes(dir.file("p.col"), std::string(100000, 'z'));
    CaptureConversion result;
    ASSERT_TRUE(convertCapture(dataFile("capture_three.dat"), dir.file("p.col"), &result));
    EXPECT_EQ(result.samples, 3);
    EXPECT_EQ(readBytes(dir.file("p.col")), readBytes(dataFile("capture_three.col")));
    // A missing capture, and a folder (which opens but cannot be read): no project at all.
    EXPECT_FALSE(convertCapture(dir.file("missing.dat"), dir.file("q.col")));
    EXPECT_FALSE(convertCapture(dir.path().string(), dir.file("q.col")));
    EXPECT_FALSE(projectFromCapture(dir.path().string()));
    EXPECT_FALSE(std::filesystem::exists(dir.file("q.col")));
    testsupport::writeBytes(dir.file("empty.dat"), "");
    ASSERT_TRUE(convertCapture(dir.file("empty.dat"), dir.file("e.col"), &result));
    EXPECT_EQ(result.samples, 0);
    EXPECT_EQ(readBytes(dir.file("e.col")), readBytes(dataFile("header_only.col")));
}

TEST(PortNames, MappingFileThenUsbThenSerial) {
#ifdef _WIN32
    EXPECT_EQ(portDevice(3, "COM3=/dev/ttyS9\n", [](const std::string&) { return true; }), "COM3")
        << "Windows opens its COM ports by their own names";
    GTEST_SKIP() << "the mapping file and /dev names are the POSIX way to a COM port";
#endif
    const auto onlyUsb1 = [](const std::string& path) { return path == "/dev/ttyUSB1"; };
    const struct {
        int port;
        const char* map;
        const char* device;
    } cases[] = {
        {1, "COM1=/dev/pts/7\n", "/dev/pts/7"},
        {1, "# meters\r\ncom1 = /dev/ttyACM0 \r\nCOM2=/dev/x\r\n", "/dev/ttyACM0"},
        {2, "COM1=/dev/pts/7\n", "/dev/ttyUSB1"},
        {3, "", "/dev/ttyS2"},
        {1, "COM1=\n", "/dev/ttyS0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        EXPECT_EQ(portDevice(c.port, c.map, onlyUsb1), c.device);
    }
    EXPECT_EQ(deviceForPortName("/dev/pts/3"), "/dev/pts/3");
}

}  // namespace
}  // namespace instrument
