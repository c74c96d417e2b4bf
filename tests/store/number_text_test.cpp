/*
 * Holds the number reader to fixed rules for integers and to C's strtod for decimals, and the
 * number writer to C's printf. The scan functions take a text and a start position and report
 * where they stopped, which tells a number that was read from none at all. Tables give the edge
 * cases, seeded random values a wide range besides, and nothing is compared with a tolerance.
 */
#include "store/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace store {
namespace {

// Leading blanks and a sign are accepted and digits are read up to the first other byte: from
// position 5 of 2006-05-17 the 05 gives 5 and ends at 7. Without digits the value is 0 and the end
// stays at the start position, even one past the text. A number too large stops at the int limit,
// yet its digits are all consumed.
TEST(NumberText, IntegerRules) {
    const struct {
        const char* text;
        std::size_t pos;
        int value;
        std::size_t end;
    } cases[] = {
        {"2006-05-17", 0, 2006, 4},
        {"  \t42x", 0, 42, 5},
        {"+7", 0, 7, 2},
        {"-0012", 0, -12, 5},
        {"2006-05-17", 5, 5, 7},
        {"-", 0, 0, 0},
        {"abc", 0, 0, 0},
        {"", 0, 0, 0},
        {"12", 9, 0, 9},
        {"99999999999", 0, 2147483647, 11},
        {"-99999999999", 0, -2147483647 - 1, 12},
        {"- 5", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" at " << c.pos);
        std::size_t end = 99;
        EXPECT_EQ(scanInteger(c.text, c.pos, &end), c.value);
        EXPECT_EQ(end, c.end);
    }
}

TEST(NumberText, NumberRulesMatchStrtodOnDecimalForms) {
    const char* cases[] = {
        "45.12",   "-0.41",           "+3.5",  "  \t 93", "1e3",     "1.5E-2",  ".5",
        "5.",      "-.25x",           "1e",    "1e+",     "2.5e+3z", "0.0000",  "102.37 ",
        "\v\f\r7", "123456789012.99", "1e400", "-1e400",  "1e-400",  "00012.5", "-0"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        char* cEnd = nullptr;
        const double want = std::strtod(text, &cEnd);
        std::size_t end = 0;
        const double got = scanNumber(text, 0, &end);
        EXPECT_EQ(got, want);
        // EXPECT_EQ takes 0.0 and -0.0 as equal, so the sign of -0 needs its own check.
        EXPECT_EQ(std::signbit(got), std::signbit(want));
        EXPECT_EQ(end, static_cast<std::size_t>(cEnd - text));
    }
}

// Beyond 15 significant digits neither the mantissa nor every power of ten is an exact double:
// such numbers (a meter's full-precision value, or 16 digits after the point) must still read
// to the bit as strtod reads them.
TEST(NumberText, LongNumbersMatchStrtodToTheBit) {
    // 9007199254740993 is 2^53 + 1, midway between two doubles, so it shows whether a tie is
    // rounded as strtod rounds it.
    std::vector<std::string> cases = {"92889.73363615647",  "0.1234567890123456",
                                      "9007199254740993",   "-8.000000000000001",
                                      "0.0000000000000001", "1234567890123456.7"};
    std::mt19937_64 random(16);
    for (int n = 0; n < 4000; ++n) {
        const int digits = 16 + n % 3;  // 16, 17 and 18 significant digits
        std::string text;
        for (int d = 0; d < digits; ++d)
            text.push_back(static_cast<char>('0' + (d == 0 ? 1 + random() % 9 : random() % 10)));
        text.insert(text.begin() + static_cast<long>(random() % (digits + 1)), '.');
        cases.push_back(text);
    }
    for (const std::string& text : cases) {
        const double want = std::strtod(text.c_str(), nullptr);
        std::size_t end = 0;
        const double got = scanNumber(text, 0, &end);
        ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0) << text;
        ASSERT_EQ(end, text.size()) << text;
    }
}

TEST(NumberText, OnlyDecimalFormsAreNumbers) {
    for (const char* text : {"inf", "-infinity", "nan", "NAN(1)", "0x1p3", ".", "-.", "+", "e5"}) {
        SCOPED_TRACE(text);
        std::size_t end = 99;
        const double got = scanNumber(text, 0, &end);
        // strtod would read this text as hexadecimal 8; here reading stops at the x.
        if (std::string_view(text) == "0x1p3") {
            EXPECT_EQ(got, 0.0);  // the 0 before the x
            EXPECT_EQ(end, 1u);
        } else {
            EXPECT_EQ(got, 0.0);
            EXPECT_EQ(end, 0u);
        }
    }
}

// The writers print with to_chars; the file must carry exactly what printf would print.
TEST(NumberText, FixedOutputMatchesPrintfOnRandomValues) {
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-6, 12);
    std::uniform_int_distribution<std::uint64_t> bits;
    // The largest finite double has 309 digits before the point; with sign, point, four decimals
    // and the NUL that makes 316 bytes.
    char expected[512];
    for (int i = 0; i < 200000; ++i) {
        double v = mantissa(random) * std::pow(10.0, exponent(random));
        // A v of 1.2304 is rounded to 1.23 and becomes 1.235, where the last digit printed depends
        // on which side of the tie the binary value lies.
        if (i % 5 == 0) v = std::round(v * 1000.0) / 1000.0 + 0.005;  // ties near .xx5
        if (i % 7 == 0) {
            const std::uint64_t raw = bits(random);
            std::memcpy(&v, &raw, sizeof v);
            // Random bits can also form infinities and NaNs, which have no decimals to compare.
            if (!std::isfinite(v)) continue;
        }
        for (int decimals : {2, 4}) {
            std::snprintf(expected, sizeof expected, "%.*f", decimals, v);
            std::string got;
            appendFixed(got, v, decimals);
            ASSERT_EQ(got, expected) << "value " << std::hexfloat << v;
        }
    }
}

}  // namespace
}  // namespace store
