// What goes into and comes out of the exchange files (CGATS.17 text, CxF3), as the program and
// vexa-cli both do it: a project's samples written out; a file read into samples judged against
// the standard in force; the library's standards written out and read back. A file is read by
// what its name says it is and refused when it is not.
#pragma once

#include <QString>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "color/named_standard.h"
#include "color/settings_record.h"
#include "exchange/exchanged_colour.h"
#include "store/sample.h"
#include "store/sample_table.h"

namespace usecases {

enum class ExchangeFormat { Cgats, Cxf };

// The format a file's name says: .cxf is CxF3; .txt, .cgats, .cgt, .it8 and .ti3 are CGATS;
// nothing for another name.
std::optional<ExchangeFormat> exchangeFormatOf(const std::string& path);
// How a message names them: "CGATS", "CxF3".
const char* exchangeFormatName(ExchangeFormat format);

// The header of a file written now by the program of version `version`, about `description`.
exchange::ExchangeHeader exchangeHeader(const std::string& version, const std::string& description);

// The samples table[k - 1] for k in `samples` as the files carry them: name (UTF-8), date, X,
// Y, Z.
std::vector<exchange::ExchangedColour> exchangedSamples(std::span<const store::Sample> table,
                                                        std::span<const int> samples);
// The file's text of those colours: CGATS, or CxF3 Objects of type Sample (of type Standard
// when each colour carries its standard).
std::string exchangeText(ExchangeFormat format, const exchange::ExchangeHeader& header,
                         std::span<const exchange::ExchangedColour> colours);

// The colours of the file at `path`, read as `format`; nothing, with `problem` naming the file
// and the line or element, when it cannot be read, is not what its name says, or holds values
// that are no colour.
std::optional<std::vector<exchange::ExchangedColour>> readExchangeFile(const std::string& path,
                                                                       ExchangeFormat format,
                                                                       std::string& problem);

// Colours made samples of a new project, judged against the standard of `ctrl`: each name as
// GBK (blanks, which a project's names cannot hold, become "_"), the date the file gives (else
// `today`, YYYY-MM-DD), X, Y, Z to the project's two decimals and every value calculated from
// them. Nothing, with `problem` naming the colour, for a name GBK cannot hold or too long.
struct ImportedSamples {
    store::SampleTable table;
    int blanksReplaced = 0;  // names whose blanks became "_"
    int fromSpectra = 0;     // colours computed from a reflectance spectrum
};
std::optional<ImportedSamples> samplesOfColours(std::span<const exchange::ExchangedColour> colours,
                                                const color::CtrlRecord& ctrl,
                                                const std::string& today, std::string& problem);

// The library's standards as exchanged colours (X, Y, Z of their L*a*b* by the calculation's
// own inverse, so they read back as the same L*a*b*), and back: a colour that carries its
// standard gives it (named as the colour), one without is a standard of its colour with the
// limits of `ctrl`. Nothing, with `problem`, for one the library could not keep.
std::vector<exchange::ExchangedColour> exchangedStandards(
    std::span<const color::NamedStandard> standards);
std::optional<std::vector<color::NamedStandard>> standardsOfColours(
    std::span<const exchange::ExchangedColour> colours, const color::CtrlRecord& ctrl,
    std::string& problem);

}  // namespace usecases
