// Which device a serial port COMn names. On Windows the port itself; elsewhere a line of the
// mapping file "comports.ini" in the working directory (COM1=/dev/ttyUSB0), else /dev/ttyUSB(n-1)
// where it exists, else /dev/ttyS(n-1).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace instrument {

inline constexpr const char* kPortMapFileName = "comports.ini";

// The device for port `number` given the mapping file's text and a test for existing paths.
std::string portDevice(int number, std::string_view mapText,
                       const std::function<bool(const std::string&)>& exists);

// The same from the mapping file in the working directory and the real file system.
std::string portDevice(int number);

// A port given as "COMn" (any case) is mapped; anything else is taken as a device path.
std::string deviceForPortName(const std::string& name);

}  // namespace instrument
