// Colour differences between a standard and a sample given in CIE L*a*b*: CIE 1976, CIEDE2000,
// CMC(l:c) and CIE94, with the metric lightness, chroma and hue differences of each; and the
// ASTM E313 yellowness index. Pure functions.
//   CIEDE2000: CIE 142-2001; implementation notes of Sharma, Wu and Dalal (Color Res. Appl. 30,
//              2005), whose 34 test pairs the tests check.
//   CMC(l:c):  Clarke, McDonald and Rigg (1984), BS 6923 / ISO 105-J03; the standard is the
//              reference colour, so the difference is not symmetric.
//   CIE94:     CIE 116-1995; graphic-arts factors (kL 1, K1 0.045, K2 0.015) or textile ones
//              (kL 2, K1 0.048, K2 0.014); the standard's chroma weights, not symmetric either.
#pragma once

#include <optional>

namespace color {

struct Lab {
    double L, a, b;
};

// Tristimulus values, percent scale (Y = 100 for the perfect reflecting diffuser).
struct Xyz {
    double X = 0, Y = 0, Z = 0;
};

// A total difference with its lightness, chroma and hue parts, each signed sample minus
// standard and not divided by its weighting (ΔL′, ΔC′, ΔH′ for CIEDE2000).
struct Difference {
    double total = 0;
    double lightness = 0;
    double chroma = 0;
    double hue = 0;
};

Difference cie76(const Lab& standard, const Lab& sample);
Difference ciede2000(const Lab& standard, const Lab& sample, double kL = 1, double kC = 1,
                     double kH = 1);
Difference cmc(const Lab& standard, const Lab& sample, double l = 2, double c = 1);
// The CMC(l:c) difference's parts each divided by its weighting, signed sample minus standard:
// ΔL/(l·S_L), ΔC/(c·S_C), ΔH/S_H; the total is their root sum of squares. Shade sorting codes
// them.
struct CmcParts {
    double lightness = 0, chroma = 0, hue = 0;
};
CmcParts cmcParts(const Lab& standard, const Lab& sample, double l = 2, double c = 1);

enum class Cie94Application { GraphicArts, Textiles };
Difference cie94(const Lab& standard, const Lab& sample,
                 Cie94Application application = Cie94Application::GraphicArts);

// ASTM E313 yellowness for illuminant D65 and the 10° observer: 100 (1.3013 X - 1.1498 Z) / Y.
// None for Y <= 0 (a black sample has no yellowness).
std::optional<double> yellownessE313(double X, double Y, double Z);

}  // namespace color
