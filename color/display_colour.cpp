/*
 * Turns one L*a*b* colour into 8-bit sRGB channels, and those into a hex text. The path is fixed:
 * XYZ under the source white, cone responses scaled to the target white, linear sRGB, clamp,
 * transfer curve, rounding. The gamut test reads the linear values before the clamp, since
 * afterwards nothing would show that a channel had been out of range.
 */
#include "color/display_colour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace color {
namespace {

// The program's D65/10° white and sRGB's D65/2° white, Y = 100.
constexpr double kSourceWhite[3] = {94.83, 100.0, 107.38};
constexpr double kTargetWhite[3] = {95.047, 100.0, 108.883};

// Bradford cone response and its inverse.
constexpr double kBradford[3][3] = {
    {0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}};
constexpr double kBradfordInverse[3][3] = {{0.9869929, -0.1470543, 0.1599627},
                                           {0.4323053, 0.5183603, 0.0492912},
                                           {-0.0085287, 0.0400428, 0.9684867}};
// XYZ (D65/2°, Y = 1) to linear sRGB, IEC 61966-2-1.
constexpr double kToSrgb[3][3] = {{3.2404542, -1.5371385, -0.4985314},
                                  {-0.9692660, 1.8760108, 0.0415560},
                                  {0.0556434, -0.2040259, 1.0572252}};

void multiply(const double m[3][3], const double in[3], double out[3]) {
    for (int row = 0; row < 3; ++row)
        out[row] = m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2];
}

// Inverse of the L*a*b* cube-root function, with its straight piece near black. The pieces meet at
// 6/29, which is L* = 8; L* = 0 gives f = 16/116 = 4/29 and so exactly 0.
double fromLabFunction(double f) {
    constexpr double delta = 6.0 / 29.0;
    return f > delta ? f * f * f : 3 * delta * delta * (f - 4.0 / 29.0);
}

double encode(double linear) {
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

}  // namespace

DisplayColour displayColour(const Lab& lab) {
    // NaN would pass through the clamp and has no defined rounding, so such input becomes black,
    // marked as clipped.
    if (!std::isfinite(lab.L) || !std::isfinite(lab.a) || !std::isfinite(lab.b))
        return {0, 0, 0, true};
    const double fy = (lab.L + 16) / 116;
    const double xyz[3] = {kSourceWhite[0] * fromLabFunction(fy + lab.a / 500),
                           kSourceWhite[1] * fromLabFunction(fy),
                           kSourceWhite[2] * fromLabFunction(fy - lab.b / 200)};
    // Bradford: scale the cone responses by the ratio of the two whites' responses.
    double cone[3], sourceCone[3], targetCone[3];
    multiply(kBradford, xyz, cone);
    multiply(kBradford, kSourceWhite, sourceCone);
    // For L* 100, a* 0, b* 0, xyz equals the source white, so the scaling leaves exactly the
    // target white's responses.
    multiply(kBradford, kTargetWhite, targetCone);
    for (int k = 0; k < 3; ++k)
        cone[k] *= targetCone[k] / sourceCone[k];
    double adapted[3], linear[3];
    multiply(kBradfordInverse, cone, adapted);
    for (double& value : adapted)
        value /= 100;
    multiply(kToSrgb, adapted, linear);
    DisplayColour colour;
    int* channels[3] = {&colour.red, &colour.green, &colour.blue};
    // Half a step of 8 bits either side is rounding, not a colour outside the gamut.
    constexpr double tolerance = 0.5 / 255;
    for (int k = 0; k < 3; ++k) {
        // A linear 1.001 lies within the tolerance of about 0.002 and becomes 255 unmarked; 1.01
        // also becomes 255 but sets the flag.
        if (linear[k] < -tolerance || linear[k] > 1 + tolerance) colour.clipped = true;
        const double encoded = encode(std::clamp(linear[k], 0.0, 1.0));
        *channels[k] = static_cast<int>(std::lround(encoded * 255));
    }
    return colour;
}

std::string displayColourText(const DisplayColour& colour) {
    char hex[8];
    // The masks hold each channel to two digits, so the seven characters and the terminator fill
    // hex exactly.
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", colour.red & 0xFF, colour.green & 0xFF,
                  colour.blue & 0xFF);
    return colour.clipped ? std::string(hex) + "（超出色域）" : std::string(hex);
}

}  // namespace color
