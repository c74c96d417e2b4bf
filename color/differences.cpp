#include "color/differences.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace color {
namespace {

constexpr double kPi = std::numbers::pi;

double degrees(double radians) {
    return radians * 180.0 / kPi;
}
double radians(double degrees) {
    return degrees * kPi / 180.0;
}

double chroma(const Lab& c) {
    return std::hypot(c.a, c.b);
}

// Hue angle in degrees in [0, 360); a neutral colour has hue 0.
double hueAngle(double a, double b) {
    if (a == 0 && b == 0) return 0;
    const double h = degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

// ΔH = 2·√(C1·C2)·sin(Δh/2), with Δh the turn from the standard's hue to the sample's, taken
// from the cross and dot products of the two a*b* vectors: no subtraction of nearly equal
// squares (√(Δa² + Δb² − ΔC²) lost six digits to cancellation, and gave 2e-6 for a pure chroma
// difference), and the sign is the turn's. A neutral colour has no hue: no hue difference.
double hueDifference(const Lab& standard, const Lab& sample) {
    const double c1 = chroma(standard), c2 = chroma(sample);
    if (c1 == 0 || c2 == 0) return 0;
    const double cross = standard.a * sample.b - standard.b * sample.a;
    const double dot = standard.a * sample.a + standard.b * sample.b;
    return 2 * std::sqrt(c1 * c2) * std::sin(std::atan2(cross, dot) / 2);
}

}  // namespace

Difference cie76(const Lab& standard, const Lab& sample) {
    Difference d;
    d.lightness = sample.L - standard.L;
    d.chroma = chroma(sample) - chroma(standard);
    d.hue = hueDifference(standard, sample);
    const double da = sample.a - standard.a, db = sample.b - standard.b;
    d.total = std::sqrt(d.lightness * d.lightness + da * da + db * db);
    return d;
}

Difference ciede2000(const Lab& standard, const Lab& sample, double kL, double kC, double kH) {
    // a* stretched by G, which depends on the mean chroma of the pair.
    const double meanC = (chroma(standard) + chroma(sample)) / 2;
    const double meanC7 = std::pow(meanC, 7);
    const double G = 0.5 * (1 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7))));
    const double a1 = (1 + G) * standard.a, a2 = (1 + G) * sample.a;
    const double C1 = std::hypot(a1, standard.b), C2 = std::hypot(a2, sample.b);
    const double h1 = hueAngle(a1, standard.b), h2 = hueAngle(a2, sample.b);

    const double dL = sample.L - standard.L;
    const double dC = C2 - C1;
    // Hue difference: the shorter way round; none when either colour is neutral.
    double dh = 0;
    if (C1 * C2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(C1 * C2) * std::sin(radians(dh / 2));

    const double meanL = (standard.L + sample.L) / 2;
    const double meanCp = (C1 + C2) / 2;
    // Mean hue: across 0/360 the mean of the short arc; a neutral colour takes the other's hue.
    double meanH = h1 + h2;
    if (C1 * C2 != 0) {
        if (std::abs(h1 - h2) > 180) meanH += meanH < 360 ? 360 : -360;
        meanH /= 2;
    }
    const double T = 1 - 0.17 * std::cos(radians(meanH - 30)) +
                     0.24 * std::cos(radians(2 * meanH)) + 0.32 * std::cos(radians(3 * meanH + 6)) -
                     0.20 * std::cos(radians(4 * meanH - 63));
    const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double meanCp7 = std::pow(meanCp, 7);
    const double RC = 2 * std::sqrt(meanCp7 / (meanCp7 + std::pow(25.0, 7)));
    const double L50 = (meanL - 50) * (meanL - 50);
    const double SL = 1 + 0.015 * L50 / std::sqrt(20 + L50);
    const double SC = 1 + 0.045 * meanCp;
    const double SH = 1 + 0.015 * meanCp * T;
    const double RT = -std::sin(radians(2 * dTheta)) * RC;

    const double l = dL / (kL * SL), c = dC / (kC * SC), h = dH / (kH * SH);
    Difference d;
    d.total = std::sqrt(l * l + c * c + h * h + RT * c * h);
    d.lightness = dL;
    d.chroma = dC;
    d.hue = dH;
    return d;
}

CmcParts cmcParts(const Lab& standard, const Lab& sample, double l, double c) {
    const double C1 = chroma(standard);
    const double H1 = hueAngle(standard.a, standard.b);
    const double SL = standard.L < 16 ? 0.511 : 0.040975 * standard.L / (1 + 0.01765 * standard.L);
    const double SC = 0.0638 * C1 / (1 + 0.0131 * C1) + 0.638;
    const double C14 = std::pow(C1, 4);
    const double F = std::sqrt(C14 / (C14 + 1900));
    const double T = (164 <= H1 && H1 <= 345) ? 0.56 + std::abs(0.2 * std::cos(radians(H1 + 168)))
                                              : 0.36 + std::abs(0.4 * std::cos(radians(H1 + 35)));
    const double SH = SC * (F * T + 1 - F);
    return {(sample.L - standard.L) / (l * SL), (chroma(sample) - C1) / (c * SC),
            hueDifference(standard, sample) / SH};
}

Difference cmc(const Lab& standard, const Lab& sample, double l, double c) {
    Difference d;
    d.lightness = sample.L - standard.L;
    d.chroma = chroma(sample) - chroma(standard);
    d.hue = hueDifference(standard, sample);
    const CmcParts p = cmcParts(standard, sample, l, c);
    d.total = std::sqrt(p.lightness * p.lightness + p.chroma * p.chroma + p.hue * p.hue);
    return d;
}

Difference cie94(const Lab& standard, const Lab& sample, Cie94Application application) {
    const bool textiles = application == Cie94Application::Textiles;
    const double kL = textiles ? 2 : 1;
    const double K1 = textiles ? 0.048 : 0.045;
    const double K2 = textiles ? 0.014 : 0.015;
    const double C1 = chroma(standard);
    Difference d;
    d.lightness = sample.L - standard.L;
    d.chroma = chroma(sample) - C1;
    d.hue = hueDifference(standard, sample);
    const double x = d.lightness / kL, y = d.chroma / (1 + K1 * C1), z = d.hue / (1 + K2 * C1);
    d.total = std::sqrt(x * x + y * y + z * z);
    return d;
}

std::optional<double> yellownessE313(double X, double Y, double Z) {
    if (!(Y > 0)) return std::nullopt;
    return 100 * (1.3013 * X - 1.1498 * Z) / Y;
}

}  // namespace color
