// Reading and printing numbers in the texts of the project file and the meter record.
// The readers follow C's rules for an integer or a decimal number at a position (leading white
// space skipped, an optional '+' or '-'), but read only decimal forms: "inf", "nan" and hex are
// no numbers. Positions at or past the end of the text read as NUL bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace store {

// The byte at `pos`, or NUL past the end: a line is held in a zero-filled buffer.
inline char byteAt(std::string_view text, std::size_t pos) {
    return pos < text.size() ? text[pos] : '\0';
}

// Integer at `pos`: white space, optional sign, decimal digits up to the first other byte.
// No digits give 0; values beyond the int range saturate. `end` receives the byte after the
// last digit (or `pos` when there was no number).
int scanInteger(std::string_view text, std::size_t pos, std::size_t* end = nullptr);

// Number at `pos`: as scanInteger, with a decimal point and an exponent allowed. No number
// gives 0.0; magnitudes beyond the double range give +-HUGE_VAL, below it 0, as C's strtod.
double scanNumber(std::string_view text, std::size_t pos, std::size_t* end = nullptr);
// The number `text` is, whole and finite ("2.5", "-1e3"); nothing for an empty text, one with
// anything after its number, or a value beyond the double range.
std::optional<double> wholeNumber(std::string_view text);

// The shortest text that reads back as exactly `value` ("0.1", "52.40148826612305"): what a
// file meant to be read back keeps of a computed number.
std::string shortestNumber(double value);

// Room for the text writeShortFixed writes: a sign, 20 digits and the point.
inline constexpr std::size_t kShortFixedRoom = 24;

// Writes `value` as printf("%.*f", decimals, value) does into `out` (kShortFixedRoom bytes)
// when it can be done exactly from a 64-bit integer (a finite value below about 1.8e19 /
// 10^decimals, decimals 0 to 6, on a compiler with 128-bit arithmetic). Returns the length,
// or 0 when it was not written.
std::size_t writeShortFixed(char* out, double value, int decimals);

// Appends `value` printed as printf("%.*f", decimals, value) does.
void appendFixed(std::string& out, double value, int decimals);

}  // namespace store
