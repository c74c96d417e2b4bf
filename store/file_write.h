// Writing whole files without ever destroying what was there before.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace store {

// Replaces the contents of the file at `path` (UTF-8) with `bytes`. The bytes go to a temporary
// file in the folder of the real file (a symbolic link is followed), are flushed to disk, get
// the old file's permissions (and owner and group, where the process may set them) and are then
// renamed over it, so a failure leaves the old file as it was. Where no temporary file can be
// made in that folder, nothing is written and the save fails: the file is never rewritten in
// place. On Linux the temporary file has no name until it is complete; temporary files left by
// an earlier save of the same file that was interrupted are removed. False on any failure.
bool replaceFile(const std::string& path, std::string_view bytes);
// The same, with `handle` holding the descriptor while the bytes are written and -1 after (the
// project table keeps it as FileHandle).
bool replaceFile(const std::string& path, std::string_view bytes, int& handle);

// The new contents in pieces, so that a large file is never held whole: each call sets `piece`
// to the next bytes (valid until the next call), an empty piece after the last; false when the
// contents cannot be made (the save fails).
using PieceSource = std::function<bool(std::string_view& piece)>;

// replaceFile with the bytes that `next` gives, piece after piece.
bool replaceFileWith(const std::string& path, const PieceSource& next, int& handle);
bool replaceFileWith(const std::string& path, const PieceSource& next);

// Appends `bytes` to the file at `path`, creating it when missing. A write that fails part-way
// truncates the file back to its old length (a file it created is removed). False on failure.
bool appendToFile(const std::string& path, std::string_view bytes);

}  // namespace store
