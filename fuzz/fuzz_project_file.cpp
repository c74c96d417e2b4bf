// A whole project file through the survey, counting and loading, then printed and loaded again:
// all in memory, so the fuzzer runs at full speed and leaves nothing on disk.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "store/project_survey.h"
#include "store/sample_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const store::ProjectSurvey survey = store::surveyProjectBytes(bytes);
    if (survey.unreadLines < 0 ||
        (survey.unreadLines > 0 && survey.stopLine == 0 && !survey.carriageReturnsOnly)) {
        std::abort();  // lines are unread only behind a stop or in lines run together
    }
    store::SampleTable table;
    if (store::loadTableFromBytes(table, bytes) != 0) return 0;  // no memory for it
    if (table.count < 0 || table.count >= table.capacity) std::abort();
    for (int i = 0; i < table.count; ++i) {
        if (table.records[i].name[0] == '\0') std::abort();  // live records have names
    }
    // Printed and loaded again, the table is the same, and its file is read whole.
    const std::string saved = store::projectFileBytes(table);
    store::SampleTable again;
    if (store::loadTableFromBytes(again, saved) != 0) return 0;
    if (again.count != table.count || store::projectFileBytes(again) != saved) std::abort();
    const store::ProjectSurvey resurvey = store::surveyProjectBytes(saved);
    if (!resurvey.isProject || resurvey.unreadLines != 0) std::abort();
    // Loaded with its lines kept, the table saves to the same bytes as formatting anew, also
    // after samples were removed and the rest moved up.
    store::SampleTable kept;
    if (store::loadTableFromBytes(kept, bytes, store::KeepLines::Yes) != 0) return 0;
    if (store::projectFileBytes(kept) != saved) std::abort();
    store::RemapCache(table);
    if (kept.count > 1) {
        table.records[0].name[0] = '\0';
        kept.records[0].name[0] = '\0';
        store::RemapCache(table);
        store::RemapCache(kept);
        --table.count;
        --kept.count;
        if (store::projectFileBytes(kept) != store::projectFileBytes(table)) std::abort();
    }
    return 0;
}
