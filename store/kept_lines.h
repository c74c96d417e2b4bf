// The lines of a project file as it was read (or last written), kept beside the table so that a
// save writes the line of every sample that did not change as it stands instead of formatting
// its 35 values again. Most saves change a few samples of many.
#pragma once

#include <cstdint>
#include <string_view>

#include "store/sample.h"

namespace store {

// Where a sample's line stands in the file, a check of the values it was written from and a
// check of its bytes. A line is copied again only when the sample's values still give the same
// check and the bytes found there the same bytes' check; any change of the sample (or a record
// moved without its line, or a file changed behind the program's back) formats the line anew.
// `bytes` 0: no line.
struct KeptLine {
    std::uint64_t at = 0;
    std::uint64_t check = 0;
    std::uint64_t bytesCheck = 0;
    std::uint32_t bytes = 0;
};

// A 64-bit check of everything a sample's line is written from: its name, its date and the bit
// patterns of its 35 stored values. Two samples whose checks agree write the same line (a chance
// collision aside, about 1 in 2^64).
std::uint64_t lineCheck(const Sample& sample);

// A check of a line's bytes no edit of the file can be made to match: SipHash-2-4 under a key
// drawn at random when the program starts, so no one who edits the file behind the program's
// back can compute the check his bytes would need (an unkeyed mix could be undone: a 16-byte
// edit kept its check and was copied out as the sample's line).
std::uint64_t bytesCheck(std::string_view line);
// SipHash-2-4 of `bytes` under the 128-bit key `key` (k0, k1), as its authors define it.
std::uint64_t sipHash24(const std::uint64_t (&key)[2], std::string_view bytes);

}  // namespace store
