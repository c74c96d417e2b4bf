// The conversion of a capture file into a project file: each record that carries a sample's
// name, date and X, Y, Z becomes a sample line, numbered 1, 2, 3; a key such a line lacks (the
// meter's standard, its totals) keeps the previous record's value. Empty lines (records the
// meter did not answer) are passed over; a record without what a sample needs (a garbled or
// cut-off reply) is skipped and reported, never given another record's values. The capture
// file itself is never changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace instrument {

inline constexpr std::size_t kCaptureLineLimit = 1023;

struct CaptureConversion {
    std::string bytes;         // the project file
    int samples = 0;           // sample lines in it
    std::vector<int> skipped;  // records (capture lines, from 1) that were no sample
};

// The project for the capture at `capturePath`; nothing when it cannot be read to its end.
std::optional<CaptureConversion> projectFromCapture(const std::string& capturePath);
// The same for capture bytes in memory.
CaptureConversion projectFromCaptureBytes(std::string_view capture);

// Writes the project for the capture to `projectPath`, replacing what was there (never half a
// file); `result` (when given) says what was converted and skipped. False when the capture
// cannot be read or the project cannot be written.
bool convertCapture(const std::string& capturePath, const std::string& projectPath,
                    CaptureConversion* result = nullptr);

// "3, 7, 12": the skipped records for a message.
std::string recordList(const std::vector<int>& records);

}  // namespace instrument
