// The spectra of the spectral tests, as tests/data/spectral_reference.py builds them.
#pragma once

#include <cmath>

#include "color/spectral.h"

namespace testsupport {

inline color::Spectrum flatSpectrum(double reflectance) {
    return {{380, 780}, {reflectance, reflectance}};
}

// 400-700 nm at 10 nm, rising to orange-red.
inline color::Spectrum orangeSpectrum() {
    color::Spectrum s;
    for (int i = 0; i < 31; ++i) {
        const double w = 400 + 10 * i;
        s.wavelengths.push_back(w);
        s.reflectance.push_back(0.05 + 0.80 / (1.0 + std::exp(-(w - 585.0) / 18.0)));
    }
    return s;
}

// 380-780 nm at 20 nm, a blue.
inline color::Spectrum blueSpectrum() {
    color::Spectrum s;
    for (int i = 0; i < 21; ++i) {
        const double w = 380 + 20 * i;
        s.wavelengths.push_back(w);
        s.reflectance.push_back(0.08 + 0.45 * std::exp(-std::pow((w - 460.0) / 45.0, 2)));
    }
    return s;
}

}  // namespace testsupport
