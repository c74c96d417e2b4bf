#include "instrument/capture_conversion.h"

#include "instrument/record_parser.h"
#include "store/file_write.h"
#include "store/project_file.h"
#include "store/text_file.h"

namespace instrument {

std::optional<std::string> projectFromCapture(const std::string& capturePath, int* samples) {
    store::LineReader reader;
    if (!reader.open(capturePath)) return std::nullopt;
    std::string bytes;
    store::appendLine(bytes, store::btstr());
    store::Sample sample{};  // one record for all lines: missing keys keep the last values
    std::string line;
    int k = 1;
    for (int r; (r = reader.readLine(line, kCaptureLineLimit)) >= 0;) {
        if (r == 0) continue;
        Get_sample(line, sample);
        store::appendSampleLine(bytes, sample, k++);
    }
    if (samples) *samples = k - 1;
    return bytes;
}

bool convertCapture(const std::string& capturePath, const std::string& projectPath, int* samples) {
    const auto bytes = projectFromCapture(capturePath, samples);
    return bytes && store::replaceFile(projectPath, *bytes);
}

}  // namespace instrument
