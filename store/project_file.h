// The project file (*.col): a header line of column titles, then one line per sample. The
// format is positional: the reader takes the name from byte 7, the date from fixed distances
// behind it, and steps from value to value over single blanks.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "store/sample.h"

namespace store {

inline constexpr std::size_t kHeaderBytes = 115;
inline constexpr std::size_t kHeaderReadLimit = 300;  // bytes kept of the header line
inline constexpr std::size_t kLineReadLimit = 4095;   // bytes kept of a sample line
inline constexpr std::size_t kNameMaxBytes = 31;
inline constexpr std::size_t kValueMaxChars = 15;  // the reader steps over at most this many

// One of the 35 values a sample line carries, in file order: x and y with four decimals, every
// other value with two.
struct StoredValue {
    double Sample::*field;
    int decimals;
};
inline constexpr std::size_t kStoredValueCount = 35;
const std::array<StoredValue, kStoredValueCount>& storedValues();

// The 115 GBK bytes of the header line, without its line end.
std::string btstr();

// The line of one sample, without its line end, numbered `number`.
std::string datetostr(const Sample& sample, int number);

// Appends the six digits that number a sample line ("%06d" of `number`, wrapping at a million).
void appendSampleNumber(std::string& out, int number);

// Appends the line of one sample and its CR LF to `out` (a save builds the file this way).
void appendSampleLine(std::string& out, const Sample& sample, int number);

// Whether `line` (without its line end) is byte for byte what appendSampleLine writes for
// `sample` (read from that line), apart from the six digits of its number: then a save may
// write the line again as it was read.
bool writesBackAsRead(std::string_view line, const Sample& sample);

// Fills number, name, date and the 35 stored values of `sample` from one line. Never fails:
// what the line lacks reads as 0. The instrument fields are not touched. Returns 0.
int readsample(Sample& sample, std::string_view line);

}  // namespace store
