// Writing whole files without ever destroying what was there before.
#pragma once

#include <string>
#include <string_view>

namespace store {

// Replaces the contents of the file at `path` (UTF-8) with `bytes`. The bytes go to a temporary
// file in the folder of the real file (a symbolic link is followed), are flushed to disk, get
// the old file's permissions and are then renamed over it, so a failure leaves the old file as
// it was. Where no temporary file can be made in that folder, the file is written in place.
// `handle` receives the descriptor while the bytes are written. False on any failure.
bool replaceFile(const std::string& path, std::string_view bytes, int* handle = nullptr);

// Appends `bytes` to the file at `path`, creating it when missing. A write that fails part-way
// truncates the file back to its old length (a file it created is removed). False on failure.
bool appendToFile(const std::string& path, std::string_view bytes);

}  // namespace store
