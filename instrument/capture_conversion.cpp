/*
 * Turns the lines of a meter capture into project text held in memory. File and memory input go
 * through one loop, which counts each line, sets aside what is not whole or was named as cut, and
 * appends the rest as samples. convertCapture replaces the project file only after the whole
 * capture was read.
 */
#include "instrument/capture_conversion.h"

#include <algorithm>

#include "instrument/record_parser.h"
#include "store/file_write.h"
#include "store/project_file.h"
#include "store/text_file.h"

namespace instrument {
namespace {

// Reads every line; nothing when reading fails part-way (that is no end of the capture).
std::optional<CaptureConversion> convert(store::LineReader& reader, std::span<const int> cut) {
    CaptureConversion result;
    store::appendLine(result.bytes, store::btstr());
    store::Sample sample{};  // one record for all lines: optional keys keep the last values
    std::string line;
    int record = 0;
    int r = 0;
    while ((r = reader.readLine(line, kCaptureLineLimit)) >= 0) {
        // Counted before empty lines are passed over, so the number is that of the capture line.
        // For lines that are whole, empty, garbled and whole, the last is record 4 but sample 2,
        // and skipped holds only 3.
        ++record;
        if (r == 0) continue;
        if (!isWholeRecord(line) || std::find(cut.begin(), cut.end(), record) != cut.end()) {
            result.skipped.push_back(record);
            continue;
        }
        Get_sample(line, sample);
        store::appendSampleLine(result.bytes, sample, ++result.samples);
    }
    if (r == store::kReadError) return std::nullopt;
    return result;
}

}  // namespace

std::optional<CaptureConversion> projectFromCapture(const std::string& capturePath,
                                                    std::span<const int> cut) {
    store::LineReader reader;
    if (!reader.open(capturePath)) return std::nullopt;
    return convert(reader, cut);
}

CaptureConversion projectFromCaptureBytes(std::string_view capture, std::span<const int> cut) {
    store::LineReader reader;
    reader.openBytes(capture);
    return *convert(reader, cut);  // memory cannot fail to read
}

bool convertCapture(const std::string& capturePath, const std::string& projectPath,
                    CaptureConversion* result) {
    // No cut list is passed, so the text alone decides what is skipped. On failure the caller's
    // result stays untouched.
    auto conversion = projectFromCapture(capturePath);
    if (!conversion || !store::replaceFile(projectPath, conversion->bytes)) return false;
    if (result) *result = std::move(*conversion);
    return true;
}

std::string recordList(const std::vector<int>& records) {
    std::string text;
    for (const int record : records) {
        if (!text.empty()) text += ", ";
        text += std::to_string(record);
    }
    return text;
}

}  // namespace instrument
