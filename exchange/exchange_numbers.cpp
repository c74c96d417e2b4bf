/*
 * Turns numbers into text and back for the exchange formats, through the store's number functions,
 * and checks the colour values and dates read from a file. The checks report by their result:
 * xyzProblem returns an empty string for values it accepts, isoDateOf one for text it rejects.
 */
#include "exchange/exchange_numbers.h"

#include <charconv>
#include <cmath>

#include "color/plausible.h"
#include "store/number_text.h"

namespace exchange {

std::string fixedNumber(double value, int decimals) {
    std::string out;
    store::appendFixed(out, value, decimals);
    return out;
}

std::string exactNumber(double value) {
    return store::shortestNumber(value);
}

std::optional<double> numberOf(std::string_view text) {
    // No blank around it: a blank separates a file's values.
    if (text.empty() || text.front() == ' ' || text.front() == '\t') return std::nullopt;
    return store::wholeNumber(text);
}

std::string xyzProblem(const color::Xyz& xyz) {
    if (!color::plausibleTristimulus(xyz.X, xyz.Y, xyz.Z))
        return "X, Y, Z of " + fixedNumber(xyz.X, 2) + ", " + fixedNumber(xyz.Y, 2) + ", " +
               fixedNumber(xyz.Z, 2) + " are no colour (each from 0 to 1000)";
    return {};
}

// Only the first ten characters are looked at: "2026-01-04T20:51:00Z" gives "2026-01-04", whatever
// follows the day.
std::string isoDateOf(std::string_view text) {
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return {};
    int parts[3] = {};
    const std::string_view pieces[3] = {text.substr(0, 4), text.substr(5, 2), text.substr(8, 2)};
    for (int i = 0; i < 3; ++i) {
        const auto [end, ec] =
            std::from_chars(pieces[i].data(), pieces[i].data() + pieces[i].size(), parts[i]);
        // Each piece must be used up to its end, so "1a" is no month; a minus sign parses but
        // fails the range check below.
        if (ec != std::errc() || end != pieces[i].data() + pieces[i].size()) return {};
    }
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (parts[0] % 4 == 0 && parts[0] % 100 != 0) || parts[0] % 400 == 0;
    // February has 29 in the table and the leap year is tested apart: 2000-02-29 passes,
    // 1900-02-29 does not.
    if (parts[0] < 1900 || parts[1] < 1 || parts[1] > 12 || parts[2] < 1 ||
        parts[2] > kDays[parts[1] - 1] || (parts[1] == 2 && parts[2] == 29 && !leap))
        return {};
    return std::string(text.substr(0, 10));
}

}  // namespace exchange
