// CxF3 (ISO 17972-1, the colour exchange format of the colour suites and the brands): samples
// and standards written as Objects with ColorCIEXYZ and ColorCIELab (the CIE's, D65 and 10°) and
// the measurement's geometry; a standard's limits in a TagCollection, since the core schema has
// no tolerance element. Read back from the XYZ, L*a*b* or reflectance spectrum an object holds.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/exchanged_colour.h"

namespace exchange {

// The ObjectType of what the program writes.
inline constexpr std::string_view kSampleObjectType = "Sample";
inline constexpr std::string_view kStandardObjectType = "Standard";
// The TagCollection of a standard's limits and record.
inline constexpr std::string_view kStandardTags = "VEXA-cm standard";

// The file (UTF-8 XML) of `colours` as Objects of `objectType`; a colour with a standard gets
// its TagCollection.
std::string cxfText(const ExchangeHeader& header, std::span<const ExchangedColour> colours,
                    std::string_view objectType);

// The colours of a CxF3 file, every Object with a colour: a reflectance spectrum (for D65 and
// 10° whatever its ColorSpecification element says), else ColorCIEXYZ or ColorCIELab whose
// ColorSpecification element names D65 and 10_Degree; with its limits where it carries this
// program's TagCollection. Nothing, with `problem` naming the element and its line, for a file that
// is no CxF3 (it must validate against the core schema first: cxfSchemaProblem), an object with no
// colour, or with colours for other conditions only.
std::optional<std::vector<ExchangedColour>> readCxf(std::string_view text, ReadProblem& problem);

// Why `text` is not valid against the CxF3 core schema (the first fault, with its line), or
// empty when it is.
std::string cxfSchemaProblem(std::string_view text);

}  // namespace exchange
