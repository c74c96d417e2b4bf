#include "store/number_text.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace store {
namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipSpace(std::string_view text, std::size_t pos) {
    while (pos < text.size() && isSpace(text[pos]))
        ++pos;
    return pos;
}

// from_chars reports a result beyond the double range without telling which way it lies.
// Estimate the decimal exponent of the leading digit: above zero the number overflows.
bool overflowsDouble(std::string_view mantissaAndExponent) {
    long long exponent10 = 0;
    bool seenPoint = false;
    bool seenNonZero = false;
    std::size_t i = 0;
    for (; i < mantissaAndExponent.size(); ++i) {
        const char c = mantissaAndExponent[i];
        if (c == '.') {
            seenPoint = true;
        } else if (isDigit(c)) {
            if (!seenNonZero && c != '0') seenNonZero = true;
            if (seenNonZero && !seenPoint) ++exponent10;
            if (!seenNonZero && seenPoint) --exponent10;
        } else {
            break;
        }
    }
    if (i < mantissaAndExponent.size()) {  // 'e' or 'E'
        const int parsed = scanInteger(mantissaAndExponent, i + 1);
        exponent10 += parsed;
    }
    return exponent10 > 0;
}

}  // namespace

int scanInteger(std::string_view text, std::size_t pos, std::size_t* end) {
    std::size_t i = skipSpace(text, pos);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t firstDigit = i;
    std::int64_t magnitude = 0;
    constexpr std::int64_t kLimit = std::int64_t{INT_MAX} + 1;
    while (i < text.size() && isDigit(text[i])) {
        if (magnitude < kLimit) magnitude = magnitude * 10 + (text[i] - '0');
        ++i;
    }
    if (i == firstDigit) {
        if (end) *end = pos;
        return 0;
    }
    if (end) *end = i;
    if (negative) return magnitude >= kLimit ? INT_MIN : static_cast<int>(-magnitude);
    return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

double scanNumber(std::string_view text, std::size_t pos, std::size_t* end) {
    std::size_t i = skipSpace(text, pos);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    std::size_t digits = 0;
    std::size_t fractionDigits = 0;
    std::uint64_t mantissa = 0;  // meaningful while digits <= 19
    while (i < text.size() && isDigit(text[i])) {
        mantissa = mantissa * 10 + static_cast<unsigned>(text[i] - '0');
        ++i, ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            mantissa = mantissa * 10 + static_cast<unsigned>(text[i] - '0');
            ++i, ++digits, ++fractionDigits;
        }
    }
    if (digits == 0) {
        if (end) *end = pos;
        return 0.0;
    }
    // An exponent counts only when digits follow the 'e' and its sign.
    bool exponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
            exponent = true;
        }
    }
    if (end) *end = i;
    // The usual "-12.34": with at most 15 digits the mantissa and the power of ten are exact
    // doubles, and one IEEE division rounds correctly, so this is what strtod gives.
    if (!exponent && digits <= 15) {
        const double value = static_cast<double>(mantissa) / kPowersOfTen[fractionDigits];
        return negative ? -value : value;
    }
    const std::string_view number = text.substr(start, i - start);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        value = overflowsDouble(number) ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

std::string shortestNumber(double value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("nan");
}

std::optional<double> wholeNumber(std::string_view text) {
    std::size_t end = 0;
    const double value = scanNumber(text, 0, &end);
    if (text.empty() || end != text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

namespace {

#if defined(__SIZEOF_INT128__)
constexpr std::uint64_t kScales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// Rounds |value| · 10^decimals to an integer exactly as printf does (to nearest, ties to even)
// from the binary mantissa and exponent, read straight from the double's bits. False when the
// result does not fit in 64 bits.
bool scaledInteger(double value, int decimals, std::uint64_t& result) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) {  // zero, or a subnormal: far below one half of the last decimal
        result = 0;
        return true;
    }
    mantissa |= std::uint64_t{1} << 52;
    const int shift = biased - 1075;  // |value| = mantissa · 2^shift
    const unsigned __int128 product = static_cast<unsigned __int128>(mantissa) * kScales[decimals];
    if (shift >= 0) {
        if (shift > 10 || (product >> (64 - shift)) != 0) return false;
        result = static_cast<std::uint64_t>(product << shift);
        return true;
    }
    if (-shift >= 127) {
        result = 0;  // far below one half
        return true;
    }
    const unsigned __int128 quotient = product >> -shift;
    const unsigned __int128 remainder = product - (quotient << -shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (-shift - 1);
    unsigned __int128 rounded = quotient;
    if (remainder > half || (remainder == half && (quotient & 1) != 0)) ++rounded;
    if ((rounded >> 64) != 0) return false;
    result = static_cast<std::uint64_t>(rounded);
    return true;
}

// "00" to "99": two digits at a time halve the divisions.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
#endif

}  // namespace

std::size_t writeShortFixed(char* out, double value, int decimals) {
#if defined(__SIZEOF_INT128__)
    std::uint64_t scaled = 0;
    if (!std::isfinite(value) || decimals < 0 || decimals > 6 ||
        !scaledInteger(value, decimals, scaled)) {
        return 0;
    }
    // Digits from the back of a small buffer, then one copy.
    std::array<char, kShortFixedRoom> text;
    char* const end = text.data() + text.size();
    char* at = end;
    for (int d = decimals; d > 0;) {
        if (d >= 2) {
            at -= 2;
            std::memcpy(at, kDigitPairs + 2 * (scaled % 100), 2);
            scaled /= 100;
            d -= 2;
        } else {
            *--at = static_cast<char>('0' + scaled % 10);
            scaled /= 10;
            d -= 1;
        }
    }
    if (decimals > 0) *--at = '.';
    while (scaled >= 100) {
        at -= 2;
        std::memcpy(at, kDigitPairs + 2 * (scaled % 100), 2);
        scaled /= 100;
    }
    if (scaled >= 10) {
        at -= 2;
        std::memcpy(at, kDigitPairs + 2 * scaled, 2);
    } else {
        *--at = static_cast<char>('0' + scaled);
    }
    if (std::signbit(value)) *--at = '-';
    const std::size_t length = static_cast<std::size_t>(end - at);
    std::memcpy(out, at, length);
    return length;
#else
    (void)out;
    (void)value;
    (void)decimals;
    return 0;
#endif
}

void appendFixed(std::string& out, double value, int decimals) {
    std::array<char, kShortFixedRoom> shortText;
    if (const std::size_t length = writeShortFixed(shortText.data(), value, decimals)) {
        out.append(shortText.data(), length);
        return;
    }
    // %f of the largest double takes 309 digits before the point.
    std::array<char, 400> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    if (result.ec == std::errc{}) out.append(buffer.data(), result.ptr);
}

}  // namespace store
