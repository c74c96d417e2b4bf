// A capture file, whatever the wire put in it, converted into a project that opens: every
// sample line written reads back as a named sample, and every record is a sample, skipped or
// empty. All in memory, so the fuzzer runs at full speed and leaves nothing on disk.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "instrument/capture_conversion.h"
#include "store/project_file.h"
#include "store/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view capture(reinterpret_cast<const char*>(data), size);
    const instrument::CaptureConversion conversion = instrument::projectFromCaptureBytes(capture);

    store::LineReader reader;
    reader.openBytes(conversion.bytes);
    std::string line;
    if (reader.readLine(line, store::kHeaderReadLimit) <= 0) std::abort();
    int lines = 0;
    while (reader.readLine(line, store::kLineReadLimit) > 0) {
        store::Sample sample{};
        store::readsample(sample, line);
        if (sample.name[0] == '\0' || sample.number != lines + 1) std::abort();
        ++lines;
    }
    if (lines != conversion.samples) std::abort();
    // No record is counted twice: samples and skipped records are at most the capture's lines.
    std::size_t records = 0;
    for (const char c : capture)
        records += c == '\n';
    if (static_cast<std::size_t>(conversion.samples) + conversion.skipped.size() > records + 1) {
        std::abort();
    }
    return 0;
}
