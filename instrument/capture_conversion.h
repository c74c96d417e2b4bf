// The conversion of a capture file into a project file: each non-empty line parsed as a meter
// record, the samples numbered 1, 2, 3; a key a line lacks keeps the previous record's value.
#pragma once

#include <optional>
#include <string>

namespace instrument {

inline constexpr std::size_t kCaptureLineLimit = 1023;

// The project file's bytes for the capture at `capturePath`; nothing when it cannot be read.
std::optional<std::string> projectFromCapture(const std::string& capturePath,
                                              int* samples = nullptr);

// Writes the project for the capture to `projectPath`, replacing what was there (never half a
// file). False when the capture cannot be read or the project cannot be written.
bool convertCapture(const std::string& capturePath, const std::string& projectPath,
                    int* samples = nullptr);

}  // namespace instrument
