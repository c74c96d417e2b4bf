#include "color/calculation.h"

#include <cmath>

namespace color {

YxyBlock Yxy{};
LabBlock LAB{};
LabhBlock labh{};
ChBlock CH{};
WfBlock WF{};
GwBlock GW{};
StandardRecord stdRec{};

namespace {

// White point of D65 and the 10° observer, Y of the perfect white 100.
constexpr double kXn = 94.83;
constexpr double kYn = 100.0;
constexpr double kZn = 107.38;
// The instrument's own constants, kept as the meter uses them: the cube root is taken as the
// power 0.3333, the linear branch has the slope 7.778, radians become degrees by 57.32.
constexpr double kCubeRootPower = 0.3333;
constexpr double kLinearThreshold = 0.008856;
constexpr double kLinearSlope = 7.778;
constexpr double kLinearOffset = 16.0 / 116.0;
constexpr double kDegreesPerRadian = 57.32;
// Chromaticity of the D65/10° white.
constexpr double kWhiteX = 0.3138;
constexpr double kWhiteY = 0.331;

double labFunction(double t) {
    return t >= kLinearThreshold ? std::pow(t, kCubeRootPower) : kLinearSlope * t + kLinearOffset;
}

// Zero or negative tristimulus values are taken as 1.0, so every root and division is defined.
double guarded(double value) {
    return value <= 0.0 ? 1.0 : value;
}

}  // namespace

LabValues labValues(double X, double Y, double Z) {
    const double fx = labFunction(guarded(X) / kXn);
    const double fy = labFunction(guarded(Y) / kYn);
    const double fz = labFunction(guarded(Z) / kZn);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

ChromaHue chromaHue(double astar, double bstar) {
    const double C = std::sqrt(astar * astar + bstar * bstar);
    // On an axis the quadrant rules do not apply: the hue is folded onto the axis' angle, and
    // the origin (no hue at all) reads 0 rather than the undefined quotient 0/0.
    if (bstar == 0.0) return {C, astar < 0.0 ? 180.0 : 0.0};
    if (astar == 0.0) return {C, bstar > 0.0 ? 90.0 : 270.0};
    const double theta = std::atan(bstar / astar) * kDegreesPerRadian;
    double H = theta;
    if (astar < 0.0) {
        H = theta + 180.0;
    } else if (bstar < 0.0) {
        H = theta + 360.0;
    }
    return {C, H};
}

StandardRecord makeStandard(double Lstar, double astar, double bstar, double l, double a,
                            double b) {
    const ChromaHue ch = chromaHue(astar, bstar);
    return {Lstar, astar, bstar, l, a, b, ch.C, ch.H};
}

void setStandard(double Lstar, double astar, double bstar, double l, double a, double b) {
    stdRec = makeStandard(Lstar, astar, bstar, l, a, b);
}

DerivedValues moduleBlocks() {
    return {Yxy, LAB, labh, CH, WF, GW};
}

void setModuleBlocks(const DerivedValues& v) {
    Yxy = v.Yxy;
    LAB = v.LAB;
    labh = v.labh;
    CH = v.CH;
    WF = v.WF;
    GW = v.GW;
}

void cacle(int /*flag*/, double X, double Y, double Z) {
    setModuleBlocks(calculate(X, Y, Z, stdRec));
}

DerivedValues calculate(double X, double Y, double Z, const StandardRecord& standard) {
    DerivedValues v{};
    auto& [Yxy, LAB, labh, CH, WF, GW] = v;  // the blocks of this value, named as the globals
    const LabValues lab = labValues(X, Y, Z);
    LAB.Lstar = lab.Lstar, LAB.astar = lab.astar, LAB.bstar = lab.bstar;
    X = guarded(X);
    Y = guarded(Y);
    Z = guarded(Z);

    const double sum = X + Y + Z;
    Yxy.x = X / sum;
    Yxy.y = Y / sum;

    const ChromaHue ch = chromaHue(LAB.astar, LAB.bstar);
    CH.C = ch.C;
    CH.H = ch.H;

    LAB.dLstar = LAB.Lstar - standard.Lstar;
    LAB.dastar = LAB.astar - standard.astar;
    LAB.dbstar = LAB.bstar - standard.bstar;
    LAB.dEstar =
        std::sqrt(LAB.dLstar * LAB.dLstar + LAB.dastar * LAB.dastar + LAB.dbstar * LAB.dbstar);
    CH.dC = CH.C - standard.C;
    CH.dH = CH.H - standard.H;  // a plain subtraction, not wrapped into +-180

    // Staining scale: the radicand is da*² + db*², which rounding alone can make negative.
    const double radicand = LAB.dEstar * LAB.dEstar - LAB.dLstar * LAB.dLstar;
    CH.degs = LAB.dEstar - 0.4 * std::sqrt(radicand > 0.0 ? radicand : 0.0);
    CH.ssr = CH.degs < 4.26 ? 5.0 - 0.23 * CH.degs : 6.1 - 1.45 * std::log(CH.degs);
    CH.def = 0.0;
    CH.gs = 0.0;

    // Hunter-type l, a, b with the meter's constants 1.0547 and 0.9318.
    const double rootY = std::sqrt(Y);
    labh.l = 10.0 * rootY;
    labh.a = 17.5 * (1.0547 * X - Y) / rootY;
    labh.b = 7.0 * (Y - 0.9318 * Z) / rootY;
    labh.dl = labh.l - standard.l;
    labh.da = labh.a - standard.a;
    labh.db = labh.b - standard.b;

    WF.r457 = 0.925 * Z + 1.16;
    WF.wg = Y + 800.0 * (kWhiteX - Yxy.x) + 1700.0 * (kWhiteY - Yxy.y);
    WF.tw = 900.0 * (kWhiteX - Yxy.x) - 650.0 * (kWhiteY - Yxy.y);
    const double lightGap = 100.0 - labh.l;
    WF.wh = 100.0 - std::sqrt(lightGap * lightGap + labh.a * labh.a + labh.b * labh.b);
    GW.gw = Y + 400.0 * Yxy.x - 1000.0 * Yxy.y + 205.5;
    GW.ws = GW.gw + 6.0;
    // Bluish samples get wb, yellowish ones wy; the index that does not apply is 0.
    if (CH.H >= 135.0 && CH.H < 315.0) {
        GW.wb = Y - 250.0 * (Yxy.x - kWhiteX) + 3.0 * (Yxy.y - kWhiteY);
        GW.wy = 0.0;
    } else {
        GW.wb = 0.0;
        GW.wy = Y + 818.0 * (Yxy.x - kWhiteX) - 1365.0 * (Yxy.y - kWhiteY);
    }
    return v;
}

}  // namespace color
