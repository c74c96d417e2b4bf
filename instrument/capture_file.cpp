/*
 * Names, creates and writes the file that receives a transfer's replies, one line each; create
 * must succeed before writeLine can.
 */
#include "instrument/capture_file.h"

#include <cstdio>

#include "store/text_file.h"

namespace instrument {

std::tm localNow() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    return local;
}

std::string captureFileName(const std::tm& t, int attempt) {
    char name[96];
    // The tm fields count years from 1900 and months from 0, so 126 and 11 become 2026-12.
    std::snprintf(name, sizeof name, "%04d-%02d-%02d-%02d-%02d-%02d", t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    std::string result(name);
    if (attempt > 1) result += "-" + std::to_string(attempt);
    return result + ".dat";
}

bool CaptureFile::create(const std::string& folder, const std::tm& time) {
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string name = captureFileName(time, attempt);
        path_ = folder.empty() ? name : folder + "/" + name;
        // Created new or not at all, so an earlier capture is never overwritten.
        file_.reset(store::createNewFile(path_));
        if (file_) return true;
        // Tells a taken name, which moves on to the next suffix, from a folder that cannot be
        // written, where 99 more tries would fail alike.
        std::FILE* existing = store::openFile(path_, "rb");
        if (!existing) return false;  // not there, yet not creatable: the folder refuses
        std::fclose(existing);
    }
    return false;
}

bool CaptureFile::writeLine(std::string_view bytes) {
    if (!file_) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size() &&
                    std::fwrite("\r\n", 1, 2, file_.get()) == 2;
    // Flushes even after a failed write, so the bytes that did get through are not left in the
    // buffer.
    return std::fflush(file_.get()) == 0 && ok;
}

}  // namespace instrument
