// The raw capture file of one transfer: every reply of the meter as a line, named by the PC's
// date and time ("2026-12-17-09-30-05.dat"). Lines are written and flushed as they come, so a
// transfer that breaks off keeps every record it received.
#pragma once

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

namespace instrument {

// The PC's local date and time now, which names a capture file.
std::tm localNow();

// "%04d-%02d-%02d-%02d-%02d-%02d.dat"; from the second attempt on "...-2.dat", "...-3.dat".
std::string captureFileName(const std::tm& time, int attempt = 1);

class CaptureFile {
  public:
    // Creates a new capture file in `folder` ("" for the working directory). A file of that
    // name is never replaced: two transfers in one second get "-2", "-3". False on failure.
    bool create(const std::string& folder, const std::tm& time);
    const std::string& path() const { return path_; }
    // Writes `bytes` and CR LF, flushed to the file at once.
    bool writeLine(std::string_view bytes);
    void close() { file_.reset(); }

  private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::string path_;
};

}  // namespace instrument
