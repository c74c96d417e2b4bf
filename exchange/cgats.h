// CGATS.17 text (the measurement exchange format of ISO 28178): a file of samples written with
// their X, Y, Z and the CIE's L*a*b* for D65 and 10°, and read back from X, Y, Z, L*a*b* or
// reflectance fields.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/exchanged_colour.h"

namespace exchange {

// The first line of every file written, and of a file read.
inline constexpr std::string_view kCgatsIdentifier = "CGATS.17";

// The file's text (UTF-8, CR LF): the header's keywords, D65 and 10° as WEIGHTING_FUNCTION, the
// fields SAMPLE_ID SAMPLE_NAME SAMPLE_DATE XYZ_X XYZ_Y XYZ_Z LAB_L LAB_A LAB_B, one set a
// colour. X, Y, Z keep `xyzDecimals`; L*a*b* four decimals.
std::string cgatsText(const ExchangeHeader& header, std::span<const ExchangedColour> colours,
                      int xyzDecimals = 2);

// The colours of a CGATS file's text: each set's name (SAMPLE_NAME, else SAMPLE_ID), its date
// (SAMPLE_DATE where given, else the file's CREATED) and its X, Y, Z, from SPECTRAL_ fields where
// there are any (values up to 3 as fractions, larger as per cent), else XYZ_ fields, else LAB_
// fields, the last two only for D65 and 10°. Nothing, with `problem` naming the line, for a text
// that is not CGATS, sets of the wrong length or count, values that are no numbers or no colour, or
// conditions other than D65 and 10°.
std::optional<std::vector<ExchangedColour>> readCgats(std::string_view text, ReadProblem& problem);

}  // namespace exchange
