// A capture file, whatever the wire put in it, converted into a project that opens.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "instrument/capture_conversion.h"
#include "store/file_write.h"
#include "store/sample_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string base = "/tmp/vexa_fuzz_capture_" + std::to_string(::getpid());
    const std::string capture = base + ".dat";
    const std::string project = base + ".col";
    if (!store::replaceFile(capture, std::string(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    int converted = 0;
    if (!instrument::convertCapture(capture, project, &converted)) std::abort();
    int count = -1;
    if (store::ChekSampleNumber(project, count) != 0 || store::MapCache(project, count) != 0) {
        std::abort();
    }
    // Every converted record is a line of the project; records with a name are its samples.
    if (count != converted || store::AllSample > converted) std::abort();
    store::releaseTable();
    return 0;
}
