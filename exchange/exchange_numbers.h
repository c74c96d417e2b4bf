// Numbers as the exchange formats write and read them: in the C locale whatever the reader's,
// fixed decimals or the shortest text that reads back as the same double; and what makes a
// colour's values no colour.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "color/differences.h"

namespace exchange {

std::string fixedNumber(double value, int decimals);
// The shortest text that reads back as exactly `value`.
std::string exactNumber(double value);
// The whole of `text` as a number; nothing when it is not one (or not finite).
std::optional<double> numberOf(std::string_view text);

// Why X, Y, Z can be no measured colour, or empty.
std::string xyzProblem(const color::Xyz& xyz);

// "2026-01-04" when `text` begins with a valid date (an ISO 8601 date or date-time); empty else.
std::string isoDateOf(std::string_view text);

}  // namespace exchange
