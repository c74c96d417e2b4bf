// A colour as the exchange formats carry it: a measured sample or a standard, named, dated and
// given by its X, Y, Z for D65 and the 10° observer (the program's own conditions), whatever the
// file gave them as (X, Y, Z, L*a*b* or a spectrum).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "color/differences.h"
#include "color/named_standard.h"

namespace exchange {

struct ExchangedColour {
    std::string id;    // the file's own id of it (SAMPLE_ID, an Object's Id)
    std::string name;  // UTF-8
    std::string date;  // YYYY-MM-DD; empty when the file gives none
    color::Xyz xyz;
    bool fromSpectrum = false;  // X, Y, Z computed from the file's reflectance spectrum
    // A standard's limits, formula and what the library keeps of it, where the file carries them
    // (a CxF file of this program's standards); its lab is the program's L*a*b* of xyz.
    std::optional<color::NamedStandard> standard;
};

// What a file written for exchange says about itself.
struct ExchangeHeader {
    std::string originator;   // the program and its version
    std::string description;  // the project's file name, or what the file holds
    std::string created;      // ISO 8601 UTC, "2027-01-04T20:51:00Z"
};

// Where a file could not be read: a line or an element, and why.
struct ReadProblem {
    std::string where;  // "line 12", "Object \"红 A\" (line 40)"
    std::string why;
    std::string text() const { return where.empty() ? why : where + ": " + why; }
};

}  // namespace exchange
