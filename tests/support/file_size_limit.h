// Makes writes past `bytes` fail for the scope, as a full disk would (SIGXFSZ ignored, so the
// write reports EFBIG instead of ending the process). Windows has no such limit: there the tests
// that need one skip (kFileSizeLimits).
#pragma once

#ifdef _WIN32

namespace testsupport {

inline constexpr bool kFileSizeLimits = false;
using rlim_t = unsigned long long;
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t) {}
};

}  // namespace testsupport

#else

#include <sys/resource.h>

#include <csignal>

namespace testsupport {

inline constexpr bool kFileSizeLimits = true;

class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace testsupport

#endif
