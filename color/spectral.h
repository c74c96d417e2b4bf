// X, Y, Z of a reflectance spectrum for CIE illuminant D65 and the CIE 1964 10° observer, as a
// digital standard given as a spectrum is taken whatever illuminant its own L*a*b* was for: the
// reflectance interpolated linearly onto the 5 nm grid 380–780 nm (its first and last values held
// beyond its range), weighted by D65 and the colour-matching functions at 5 nm, and scaled so the
// perfect reflecting diffuser has Y = 100. Pure functions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "color/differences.h"

namespace color {

struct Spectrum {
    std::vector<double> wavelengths;  // nm, rising
    std::vector<double> reflectance;  // one for each wavelength; 1.0 is 100 %
};

// The lowest and highest reflectance a measured surface can have (a fluorescent one may reflect
// more than it is lit with); beyond them a value is no reflectance.
inline constexpr double kLeastReflectance = -0.1;
inline constexpr double kMostReflectance = 3.0;

// The spectrum's X, Y, Z; nothing, with `problem`, for a spectrum with no values, a count of
// values other than of wavelengths, wavelengths that do not rise, or a value that is no number
// or no reflectance.
std::optional<Xyz> xyzOfReflectance(const Spectrum& spectrum, std::string& problem);

// The wavelengths start, start + step, ... for `count` values.
std::vector<double> evenWavelengths(double start, double step, std::size_t count);

}  // namespace color
