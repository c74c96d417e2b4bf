// The conversion of a capture file into a project file: each whole record (its name, date and
// all eleven values) becomes a sample line, numbered 1, 2, 3. Empty lines (records the meter did
// not answer) are passed over; a record that is not whole (a garbled reply, or one cut off
// before its last field) is skipped and reported, never given another record's values. The
// capture file itself is never changed.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/file_write.h"

namespace instrument {

inline constexpr std::size_t kCaptureLineLimit = 1023;

struct CaptureConversion {
    std::string bytes;         // the project file
    int samples = 0;           // sample lines in it
    std::vector<int> skipped;  // records (capture lines, from 1) that were no sample
    bool unreadable = false;   // made in pieces: the capture could not be read to its end
};

// The project for the capture at `capturePath`; nothing when it cannot be read to its end.
// `cut` names records (capture lines, from 1) the transfer saw broken off: skipped and reported
// even when their text looks whole (a value may have lost its last digits).
std::optional<CaptureConversion> projectFromCapture(const std::string& capturePath,
                                                    std::span<const int> cut = {});
// The same for capture bytes in memory.
CaptureConversion projectFromCaptureBytes(std::string_view capture, std::span<const int> cut = {});

// The same a piece at a time (a large capture is never held whole): each piece whole lines of
// the project, `progress` counting its samples and the records skipped as they are made (its
// bytes stay empty). The source fails, `progress` unreadable, where the capture cannot be read.
store::PieceSource projectPiecesFromCapture(const std::string& capturePath,
                                            std::shared_ptr<CaptureConversion> progress,
                                            std::span<const int> cut = {});

// Writes the project for the capture to `projectPath`, replacing what was there (never half a
// file); `result` (when given) says what was converted and skipped. False when the capture
// cannot be read or the project cannot be written.
bool convertCapture(const std::string& capturePath, const std::string& projectPath,
                    CaptureConversion* result = nullptr);

// "3, 7, 12": the skipped records for a message.
std::string recordList(const std::vector<int>& records);

}  // namespace instrument
