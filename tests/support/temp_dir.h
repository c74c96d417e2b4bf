// A fresh folder for one test, removed afterwards, and small file helpers.
#pragma once

#ifdef _WIN32
#include <process.h>
#define VEXA_TEST_PID ::_getpid()
#else
#include <unistd.h>
#define VEXA_TEST_PID ::getpid()
#endif

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace testsupport {

// A UTF-8 path as a path of the platform (wide on Windows).
inline std::filesystem::path utf8Path(const std::string& path) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()));
}

class TempDir {
  public:
    TempDir() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("vexa_test_" + std::to_string(VEXA_TEST_PID) + "_" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The path of `name` in the folder, in UTF-8 as the program's paths are (on Windows too).
    std::string file(const std::string& name) const {
        const std::u8string utf8 = (path_ / utf8Path(name)).u8string();
        return std::string(utf8.begin(), utf8.end());
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::string& path) {
    std::ifstream in(utf8Path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(utf8Path(path), std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string dataFile(const std::string& name) {
    return std::string(VEXA_TEST_DATA) + "/" + name;
}

}  // namespace testsupport
