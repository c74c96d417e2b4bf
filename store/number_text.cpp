#include "store/number_text.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

namespace store {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipSpace(std::string_view text, std::size_t pos) {
    while (pos < text.size() && isSpace(text[pos])) ++pos;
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
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) {
        if (end) *end = pos;
        return 0.0;
    }
    // An exponent counts only when digits follow the 'e' and its sign.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) ++j;
            i = j;
        }
    }
    if (end) *end = i;
    const std::string_view number = text.substr(start, i - start);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        value = overflowsDouble(number) ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

void appendFixed(std::string& out, double value, int decimals) {
    // %f of the largest double takes 309 digits before the point.
    std::array<char, 400> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    if (result.ec == std::errc{}) out.append(buffer.data(), result.ptr);
}

}  // namespace store
