// X, Y, Z of reflectance spectra (D65, 10°) against the same rule worked apart from the CIE's
// published tables (tests/data/spectral_reference.py), on spectra that need interpolation onto
// the 5 nm grid and their end values held; what is no spectrum; and the CIE's L*a*b* for
// exchange against its definition.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "color/calculation.h"
#include "color/exchange_lab.h"
#include "color/spectral.h"
#include "tests/color/spectral_fixtures.h"

namespace {

using color::Spectrum;
using color::xyzOfReflectance;

TEST(Spectral, XyzAgreesWithTheRuleWorkedApart) {
    // Printed by tests/data/spectral_reference.py from the 1 nm observer and the 5 nm D65 file.
    const struct {
        const char* name;
        Spectrum spectrum;
        double X, Y, Z;
    } cases[] = {
        {"perfect white", testsupport::flatSpectrum(1.0), 94.8118, 100.0, 107.3241},
        // 400-700 nm at 10 nm: held below 400 and above 700, halfway values between.
        {"orange", testsupport::orangeSpectrum(), 38.4334, 26.7536, 5.5094},
        // 380-780 nm at 20 nm.
        {"blue", testsupport::blueSpectrum(), 14.3950, 14.8001, 46.4774},
    };
    for (const auto& c : cases) {
        std::string problem;
        const auto xyz = xyzOfReflectance(c.spectrum, problem);
        ASSERT_TRUE(xyz) << c.name << ": " << problem;
        EXPECT_NEAR(xyz->X, c.X, 0.01) << c.name;
        EXPECT_NEAR(xyz->Y, c.Y, 0.01) << c.name;
        EXPECT_NEAR(xyz->Z, c.Z, 0.01) << c.name;
    }
}

TEST(Spectral, ThePerfectDiffuserIsTheCieWhite) {
    std::string problem;
    const auto white = xyzOfReflectance(testsupport::flatSpectrum(1.0), problem);
    ASSERT_TRUE(white);
    // Summed at 5 nm over 380-780 nm: within 0.02 of CIE 015's 1 nm white.
    EXPECT_NEAR(white->X, color::kExchangeWhite.X, 0.02);
    EXPECT_DOUBLE_EQ(white->Y, 100.0);
    EXPECT_NEAR(white->Z, color::kExchangeWhite.Z, 0.03);
}

TEST(Spectral, WhatIsNoSpectrumIsRefusedAndSaid) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        Spectrum spectrum;
        const char* said;
    } cases[] = {
        {"no values", {{}, {}}, "no values"},
        {"fewer values than wavelengths", {{400, 410, 420}, {0.5, 0.5}}, "2 values for 3"},
        {"falling wavelengths", {{400, 420, 410}, {0.5, 0.5, 0.5}}, "do not rise at 410"},
        {"a repeated wavelength", {{400, 400}, {0.5, 0.5}}, "do not rise at 400"},
        {"not a number", {{400, 410}, {0.5, nan}}, "410 nm"},
        {"per cent where a fraction is meant", {{400, 410}, {50, 52}}, "400 nm (50)"},
        {"below black", {{400, 410}, {-0.2, 0.1}}, "no reflectance"},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_FALSE(xyzOfReflectance(c.spectrum, problem)) << c.name;
        EXPECT_NE(problem.find(c.said), std::string::npos) << c.name << ": " << problem;
    }
}

TEST(ExchangeLab, TheCieFormulaWithTheCieWhite) {
    // The white is L* 100 and neutral; a neutral at Y = 100 ((50 + 16) / 116)^3 is L* 50.
    const color::Lab white = color::exchangeLabOfXyz(color::kExchangeWhite);
    EXPECT_NEAR(white.L, 100, 1e-12);
    EXPECT_NEAR(white.a, 0, 1e-12);
    EXPECT_NEAR(white.b, 0, 1e-12);
    const double y = 100 * std::pow(66.0 / 116.0, 3);
    const color::Lab grey = color::exchangeLabOfXyz(
        {color::kExchangeWhite.X * y / 100, y, color::kExchangeWhite.Z * y / 100});
    EXPECT_NEAR(grey.L, 50, 1e-9);
    EXPECT_NEAR(grey.a, 0, 1e-9);
    // Below ε the straight line: Y = 0.5 is L* = κ · 0.005.
    EXPECT_NEAR(color::exchangeLabOfXyz({0.5, 0.5, 0.5}).L, color::kCieKappa * 0.005, 1e-9);
    // The meter's constants give another white: a project's own L*a*b* stays its own.
    const color::LabValues own = color::labValues(94.811, 100, 107.304);
    EXPECT_GT(std::abs(own.astar) + std::abs(own.bstar), 0.01);
}

TEST(ExchangeLab, XyzOfItsLabIsItself) {
    const color::Xyz cases[] = {{78.50, 83.20, 88.90},
                                {30.12, 20.50, 10.30},
                                {0.40, 0.35, 0.60},
                                {94.811, 100, 107.304},
                                {5.0, 0.8, 2.0}};
    for (const color::Xyz& xyz : cases) {
        const color::Xyz back = color::xyzOfExchangeLab(color::exchangeLabOfXyz(xyz));
        EXPECT_NEAR(back.X, xyz.X, 1e-9);
        EXPECT_NEAR(back.Y, xyz.Y, 1e-9);
        EXPECT_NEAR(back.Z, xyz.Z, 1e-9);
    }
}

}  // namespace
