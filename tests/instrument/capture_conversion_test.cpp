#include "instrument/capture_conversion.h"

#include <gtest/gtest.h>

#include "instrument/port_names.h"
#include "tests/support/temp_dir.h"

namespace instrument {
namespace {

using testsupport::dataFile;
using testsupport::readBytes;

TEST(CaptureConversion, GoldenCaptures) {
    // Empty capture lines are skipped without a number; a line lacking keys keeps the values of
    // the record before it.
    for (const char* name : {"capture_three", "capture_with_gaps"}) {
        SCOPED_TRACE(name);
        testsupport::TempDir dir;
        int samples = 0;
        ASSERT_TRUE(
            convertCapture(dataFile(std::string(name) + ".dat"), dir.file("p.col"), &samples));
        EXPECT_EQ(readBytes(dir.file("p.col")), readBytes(dataFile(std::string(name) + ".col")));
    }
}

TEST(CaptureConversion, ReplacesALongerProjectAndRefusesAMissingCapture) {
    testsupport::TempDir dir;
    testsupport::writeBytes(dir.file("p.col"), std::string(100000, 'z'));
    int samples = 0;
    ASSERT_TRUE(convertCapture(dataFile("capture_three.dat"), dir.file("p.col"), &samples));
    EXPECT_EQ(samples, 3);
    EXPECT_EQ(readBytes(dir.file("p.col")), readBytes(dataFile("capture_three.col")));
    EXPECT_FALSE(convertCapture(dir.file("missing.dat"), dir.file("q.col")));
    testsupport::writeBytes(dir.file("empty.dat"), "");
    ASSERT_TRUE(convertCapture(dir.file("empty.dat"), dir.file("e.col"), &samples));
    EXPECT_EQ(samples, 0);
    EXPECT_EQ(readBytes(dir.file("e.col")), readBytes(dataFile("header_only.col")));
}

TEST(PortNames, MappingFileThenUsbThenSerial) {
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
