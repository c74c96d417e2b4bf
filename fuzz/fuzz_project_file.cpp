// A whole project file through counting and loading, then saving and loading again.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "store/file_write.h"
#include "store/sample_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/vexa_fuzz_project_" + std::to_string(::getpid()) + ".col";
    if (!store::replaceFile(path, std::string(reinterpret_cast<const char*>(data), size))) return 0;
    int count = -1;
    if (store::ChekSampleNumber(path, count) != 0 || count < 0) std::abort();
    if (store::MapCache(path, count) != 0) std::abort();
    if (store::AllSample > count) std::abort();
    for (int i = 0; i < store::AllSample; ++i) {
        if (store::Lsample[i].name[0] == '\0') std::abort();  // live records have names
    }
    // Saved and loaded again, the table is the same.
    const std::string saved = store::projectFileBytes();
    const int samples = store::AllSample;
    if (store::SaveCacheToFile(path) != 0) std::abort();
    if (store::ChekSampleNumber(path, count) != 0 || store::MapCache(path, count) != 0)
        std::abort();
    if (store::AllSample != samples || store::projectFileBytes() != saved) std::abort();
    store::RemapCache();
    store::releaseTable();
    return 0;
}
