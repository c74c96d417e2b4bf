// The names the program's CxF3 files use: the core schema's namespace, the Id of the one
// ColorSpecification element they are written under, and the tags of a standard's limits and
// record.
#pragma once

#include <array>

#include "color/named_standard.h"

namespace exchange {

inline constexpr const char* kCxfNamespace = "http://colorexchangeformat.com/CxF3-core";
inline constexpr const char* kSpecificationId = "D65_10_Degree_0d";

inline constexpr const char* kTagVersion = "Version";
inline constexpr const char* kTagL = "L";
inline constexpr const char* kTagA = "A";
inline constexpr const char* kTagB = "B";
inline constexpr const char* kTagFormula = "Formula";
inline constexpr const char* kTagCreatedBy = "CreatedBy";
inline constexpr const char* kTagCreatedAt = "CreatedAt";
inline constexpr const char* kTagRetired = "Retired";
inline constexpr const char* kTagOrigin = "Origin";

struct StandardLimitTag {
    const char* name;
    double color::NamedStandard::*field;
};
// The limits in the order they are written: dE*, dL*, da*, db* pass and cast, whiteness.
inline const std::array<StandardLimitTag, 10>& standardLimitTags() {
    static const std::array<StandardLimitTag, 10> tags = {{
        {"dEPass", &color::NamedStandard::dEPass},
        {"dECast", &color::NamedStandard::dECast},
        {"dLPass", &color::NamedStandard::dLTol},
        {"dLCast", &color::NamedStandard::dLCast},
        {"daPass", &color::NamedStandard::daTol},
        {"daCast", &color::NamedStandard::daCast},
        {"dbPass", &color::NamedStandard::dbTol},
        {"dbCast", &color::NamedStandard::dbCast},
        {"WhitenessPass", &color::NamedStandard::whitenessPass},
        {"WhitenessCast", &color::NamedStandard::whitenessCast},
    }};
    return tags;
}

}  // namespace exchange
