// Colours for the exchange tests.
#pragma once

#include <string>

#include "exchange/exchanged_colour.h"

namespace testsupport {

// A colour as a file gives it.
inline exchange::ExchangedColour colour(std::string id, std::string name, std::string date,
                                        color::Xyz xyz) {
    exchange::ExchangedColour c;
    c.id = std::move(id);
    c.name = std::move(name);
    c.date = std::move(date);
    c.xyz = xyz;
    return c;
}

}  // namespace testsupport
