/*
 * Turns a reflectance spectrum into X, Y, Z by a weighted sum over a fixed wavelength table. The
 * spectrum is checked in full first, because the interpolation indexes and divides without checks
 * of its own. A refusal returns nothing and sets `problem`, which is left untouched on success.
 */
#include "color/spectral.h"

#include <array>
#include <cmath>

#include "store/number_text.h"

namespace color {
namespace {

struct Weights {
    double wavelength, illuminant, xbar, ybar, zbar;
};

// CIE D65 and the 10° observer at every 5 nm from 380 to 780 nm (data/cie_d65_10deg_5nm.csv).
constexpr Weights kWeights[] = {
#include "cie_d65_10deg_5nm.inc"
};

// The reflectance at `wavelength`: linear between the spectrum's neighbours, its first and last
// values held beyond its range.
double reflectanceAt(const Spectrum& s, double wavelength, std::size_t& from) {
    // `from` is the caller's cursor and only moves forward, so successive calls must ask for
    // rising wavelengths.
    const std::vector<double>& w = s.wavelengths;
    if (wavelength <= w.front()) return s.reflectance.front();
    if (wavelength >= w.back()) return s.reflectance.back();
    // Stays in bounds because `wavelength` is below the last entry here; a one-value spectrum has
    // already returned above.
    while (w[from + 1] < wavelength)
        ++from;
    // With 0.2 at 400 nm and 0.4 at 410 nm, 405 nm gives t = 0.5 and 0.3.
    const double t = (wavelength - w[from]) / (w[from + 1] - w[from]);
    return s.reflectance[from] + t * (s.reflectance[from + 1] - s.reflectance[from]);
}

std::string number(double value) {
    return store::shortestNumber(value);
}

}  // namespace

std::vector<double> evenWavelengths(double start, double step, std::size_t count) {
    // Each entry is multiplied out, not added to the last, so rounding errors do not build up.
    std::vector<double> w(count);
    for (std::size_t i = 0; i < count; ++i)
        w[i] = start + step * static_cast<double>(i);
    return w;
}

std::optional<Xyz> xyzOfReflectance(const Spectrum& s, std::string& problem) {
    if (s.reflectance.empty()) {
        problem = "the spectrum holds no values";
        return std::nullopt;
    }
    if (s.reflectance.size() != s.wavelengths.size()) {
        problem = "the spectrum has " + std::to_string(s.reflectance.size()) + " values for " +
                  std::to_string(s.wavelengths.size()) + " wavelengths";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < s.reflectance.size(); ++i) {
        const double r = s.reflectance[i];
        // Equal neighbours are refused too, as they would make the interpolation divide by zero.
        if (!std::isfinite(s.wavelengths[i]) ||
            (i > 0 && !(s.wavelengths[i] > s.wavelengths[i - 1]))) {
            problem = "the wavelengths do not rise at " + number(s.wavelengths[i]) + " nm";
            return std::nullopt;
        }
        // Both limits are themselves refused.
        if (!std::isfinite(r) || !(r > kLeastReflectance && r < kMostReflectance)) {
            problem = "the reflectance at " + number(s.wavelengths[i]) + " nm (" + number(r) +
                      ") is no reflectance";
            return std::nullopt;
        }
    }
    double X = 0, Y = 0, Z = 0, white = 0;
    std::size_t from = 0;
    for (const Weights& row : kWeights) {
        const double r = reflectanceAt(s, row.wavelength, from);
        X += row.illuminant * row.xbar * r;
        Y += row.illuminant * row.ybar * r;
        Z += row.illuminant * row.zbar * r;
        white += row.illuminant * row.ybar;
    }
    // A reflectance of 1 throughout makes Y equal `white`, hence 100; the grid step cancels out.
    const double k = 100.0 / white;
    return Xyz{k * X, k * Y, k * Z};
}

}  // namespace color
