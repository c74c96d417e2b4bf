/*
 * Converts between X, Y, Z and L*a*b* under one fixed white; each direction joins a cube or
 * cube-root curve to a straight line near black, at the same point both ways, so values survive
 * the round trip.
 */
#include "color/exchange_lab.h"

#include <cmath>

namespace color {
namespace {

double f(double t) {
    return t > kCieEpsilon ? std::cbrt(t) : (kCieKappa * t + 16.0) / 116.0;
}

double inverseF(double ft) {
    const double cube = ft * ft * ft;
    return cube > kCieEpsilon ? cube : (116.0 * ft - 16.0) / kCieKappa;
}

}  // namespace

Lab exchangeLabOfXyz(const Xyz& xyz) {
    const double fx = f(xyz.X / kExchangeWhite.X);
    const double fy = f(xyz.Y / kExchangeWhite.Y);
    const double fz = f(xyz.Z / kExchangeWhite.Z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

Xyz xyzOfExchangeLab(const Lab& lab) {
    const double fy = (lab.L + 16.0) / 116.0;
    const double fx = fy + lab.a / 500.0;
    const double fz = fy - lab.b / 200.0;
    // The branches meet at L* 8, where (24/116) cubed equals 8/kCieKappa.
    const double yr = lab.L > kCieKappa * kCieEpsilon ? fy * fy * fy : lab.L / kCieKappa;
    return {kExchangeWhite.X * inverseF(fx), kExchangeWhite.Y * yr,
            kExchangeWhite.Z * inverseF(fz)};
}

}  // namespace color
