/*
 * Pins the text form of one sample by driving the line writer datetostr and the line reader
 * readsample against each other and against literal lines. The reader finds the name, date and
 * values by position, so a field of the wrong width would shift what is read after it. The reader
 * tests therefore feed it malformed lines and fix where it lands, while the writer tests give it
 * samples that would not fit and check that the last value, wy, still comes back. Each case starts
 * from a fresh Sample, so the order of the tests does not matter.
 */
#include "store/project_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "tests/support/gbk.h"

namespace store {
namespace {

// Holds no line end, because datetostr's result is compared with it as a whole.
constexpr std::string_view kWorkedExampleLine =
    "000001 A001 2006-05-17 45.12 47.80 50.33 0.3139 0.3325 74.62 -0.41 1.87 0.35 -0.12 0.58 "
    "0.69 69.14 -2.05 4.96 0.21 -0.08 0.44 0.49 1.91 1.91 102.37 102.37 0.49 4.89 0.00 0.00 "
    "47.71 38.93 -1.28 66.41 45.27 51.27 0.00 46.61";

// The 35 stored values in file order.
std::vector<double> storedValues(const Sample& s) {
    // x and y are the only values written with four decimals. The order must match the expected
    // list in the worked example, and stdl is left out because the line does not hold it.
    return {s.X,      s.Y,      s.Z,      s.x,  s.y,  s.Lstar, s.astar, s.bstar, s.dLstar,
            s.dastar, s.dbstar, s.dEstar, s.l,  s.a,  s.b,     s.dl,    s.da,    s.db,
            s.de,     s.C,      s.dC,     s.H,  s.dH, s.degs,  s.ssr,   s.def,   s.gs,
            s.r457,   s.wg,     s.tw,     s.wh, s.gw, s.ws,    s.wb,    s.wy};
}

TEST(ProjectFile, HeaderIsTheGbkColumnTitles) {
    const std::string header = btstr();
    // GBK takes two bytes for each of the four Chinese characters, and the blank after the last
    // title counts too.
    EXPECT_EQ(header.size(), 115u);
    EXPECT_EQ(header,
              testsupport::toGbk("样品 时间 X Y Z x y L* a* b* dL* da* db* de* l a b dl da db "
                                 "de C dC H dH degs ssr def gs r457 wg tw wh gw ws wb wy "));
}

TEST(ProjectFile, WorkedExampleReadsBackAndIsWrittenByteForByte) {
    Sample s{};
    s.stdl = 91.0;  // instrument fields are not touched by the reader
    EXPECT_EQ(readsample(s, kWorkedExampleLine), 0);
    EXPECT_EQ(s.number, 1);
    EXPECT_STREQ(s.name, "A001");
    EXPECT_EQ(s.year, 2006);
    EXPECT_EQ(s.month, 5);
    EXPECT_EQ(s.day, 17);
    const std::vector<double> want = {
        45.12, 47.80, 50.33, 0.3139, 0.3325, 74.62, -0.41, 1.87,  0.35,  -0.12,  0.58,   0.69,
        69.14, -2.05, 4.96,  0.21,   -0.08,  0.44,  0.49,  1.91,  1.91,  102.37, 102.37, 0.49,
        4.89,  0.00,  0.00,  47.71,  38.93,  -1.28, 66.41, 45.27, 51.27, 0.00,   46.61};
    // Compared without a tolerance: each field must parse to the very double its literal gives.
    EXPECT_EQ(storedValues(s), want);
    EXPECT_EQ(s.stdl, 91.0);

    s.x = 0.31389;  // rounded to four decimals on writing
    s.y = 0.33251;
    const std::string line = datetostr(s, 1);
    EXPECT_EQ(line.size(), 221u);
    EXPECT_EQ(line, kWorkedExampleLine);
}

TEST(ProjectFile, ReaderEdgeCases) {
    const struct {
        const char* what;
        std::string line;
        const char* name;
        int year, month, day;
        double X, wy;
    } cases[] = {
        {"1-byte name: the date starts at byte 9", "000003 Z 2001-02-03 1.50 2.00 3.00", "Z", 2001,
         2, 3, 1.5, 0.0},
        {"cut after the date: every value 0", "000001 A002 2006-05-17", "A002", 2006, 5, 17, 0.0,
         0.0},
        {"shorter than eight bytes: empty name", "000001", "", 0, 0, 0, 0.0, 0.0},
        {"two blanks after the number: empty name", "000001  2006-05-17 9.00", "", 2006, 5, 17, 9.0,
         0.0},
        {"NUL in the name ends it early, positions still count it",
         std::string("000001 AB\0D 2006-05-17 4.00", 27), "AB", 2006, 5, 17, 4.0, 0.0},
        {"a name over 31 bytes is cut and the date read inside it",
         "000001 " + std::string(40, 'N') + " 2006-05-17", "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN", 0, 0,
         2006, 6.0, 0.0},
        {"empty line", "", "", 0, 0, 0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sample s{};
        s.wy = 5.0;
        // Old contents are put in the name and in wy first, so a short line must be seen to clear
        // them rather than leave them.
        std::memset(s.name, 'q', sizeof s.name - 1);
        readsample(s, c.line);
        EXPECT_STREQ(s.name, c.name);
        EXPECT_EQ(s.year, c.year);
        EXPECT_EQ(s.month, c.month);
        EXPECT_EQ(s.day, c.day);
        EXPECT_EQ(s.X, c.X);
        EXPECT_EQ(s.wy, c.wy);
    }
}

// Each value is read where its field begins and the reader moves on past the field's bytes, at
// most fifteen of them, then one blank: a blank more, a letter after the number, a tab or a
// field too long move it as they always did.
TEST(ProjectFile, ValuesAreTakenFieldByField) {
    // The reader passes at most fifteen bytes and then one more. Of 1234567890123456789 X takes
    // all the digits, but the reader moves on past 123456789012345 and the 6, so Y starts at 789.
    // With two blanks, Y starts on the second blank and parses 2.00 beyond it, its own field being
    // empty, so Z reads 2.00 again.
    const struct {
        const char* what;
        const char* values;  // after "000001 A 2001-02-03 "
        double X, Y, Z, x;
    } cases[] = {
        {"plain", "1.50 2.00 3.00 0.31", 1.5, 2, 3, 0.31},
        {"two blanks: the next value read twice", "1.50  2.00 3.00", 1.5, 2, 2, 3},
        {"a letter after the number is passed with it", "1.5x 2 3", 1.5, 2, 3, 0},
        {"a tab after the number is part of the field", "1.5\t 2.0 3.0", 1.5, 2, 3, 0},
        {"a tab before the number too", "\t2.0 3.0 4", 2, 3, 4, 0},
        {"signs, exponents, no leading digit", "-1e2 +3 .5 7", -100, 3, 0.5, 7},
        {"a field of nineteen digits: the next read inside it", "1234567890123456789 5",
         1234567890123456789.0, 789, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sample s{};
        readsample(s, std::string("000001 A 2001-02-03 ") + c.values);
        EXPECT_EQ(std::vector<double>({s.X, s.Y, s.Z, s.x}),
                  std::vector<double>({c.X, c.Y, c.Z, c.x}));
    }
}

// Copies the bytes as they are, control bytes included, and cuts the name so that the zero byte at
// its end stays.
Sample namedSample(const char* name) {
    Sample s{};
    std::memcpy(s.name, name, std::min(std::strlen(name), sizeof s.name - 1));
    s.year = 2006;
    s.month = 5;
    s.day = 17;
    return s;
}

// The limits follow from fifteen characters: 999999999999.99 has twelve digits before the point,
// 9999999999.9999 only ten, and a minus sign costs one more. So 99999999999 fits as X in fourteen
// characters but would need sixteen as x, and is clamped there. NaN is written as zero.
TEST(ProjectFile, ValuesThatPrintInMoreThanFifteenCharactersAreClampedSoTheReaderKeepsItsPlace) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char* printedX;  // X has two decimals
        const char* printedx;  // x has four
    } cases[] = {
        {99999999999.0, "99999999999.00", "9999999999.9999"},  // fits only with two decimals
        {1e300, "999999999999.99", "9999999999.9999"},
        {-1e300, "-99999999999.99", "-999999999.9999"},
        {inf, "999999999999.99", "9999999999.9999"},
        {-inf, "-99999999999.99", "-999999999.9999"},
        {std::nan(""), "0.00", "0.0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printedX);
        Sample s = namedSample("BIG");
        s.X = c.value;
        s.x = c.value;
        s.wy = 12.34;
        const std::string line = datetostr(s, 0);
        // The blanks on both sides make the match a whole field, not part of a longer number.
        EXPECT_NE(line.find(std::string(" ") + c.printedX + " "), std::string::npos) << line;
        EXPECT_NE(line.find(std::string(" ") + c.printedx + " "), std::string::npos) << line;
        Sample back{};
        readsample(back, line);
        EXPECT_EQ(back.wy, 12.34) << "the last value is still found: " << line;
        EXPECT_EQ(back.X, std::strtod(c.printedX, nullptr));
        EXPECT_EQ(back.x, std::strtod(c.printedx, nullptr));
    }
}

// A blank would end the name early and a CR or LF would break the line, so each such byte becomes
// one underscore. Year, month and day are clamped to four, two and two characters, the sign
// included: -45 becomes -9.
TEST(ProjectFile, NamesAndDatesNeverShiftTheLine) {
    const struct {
        const char* what;
        const char* name;
        int year, month, day, number;
        const char* writtenName;
        int readYear, readMonth, readDay;
    } cases[] = {
        {"blank in a name", "A B", 2006, 5, 17, 1, "A_B", 2006, 5, 17},
        {"control bytes in a name", "A\r\n\tB", 2006, 5, 17, 1, "A___B", 2006, 5, 17},
        {"five-digit year", "N", 20061, 5, 17, 1, "N", 9999, 5, 17},
        {"three-digit month and negative day", "N", 2006, 123, -45, 1, "N", 2006, 99, -9},
        {"seven-digit number", "N", 2006, 5, 17, 1234567, "N", 2006, 5, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sample s = namedSample(c.name);
        s.year = c.year;
        s.month = c.month;
        s.day = c.day;
        s.wy = 7.5;
        const std::string line = datetostr(s, c.number);
        Sample back{};
        readsample(back, line);
        EXPECT_STREQ(back.name, c.writtenName) << line;
        EXPECT_EQ(back.year, c.readYear);
        EXPECT_EQ(back.month, c.readMonth);
        EXPECT_EQ(back.day, c.readDay);
        EXPECT_EQ(back.wy, 7.5);
        // The number keeps its last six digits instead of being clamped: 1234567 comes back as
        // 234567.
        EXPECT_EQ(back.number, c.number % 1000000);
    }
}

TEST(ProjectFile, LongestLineStaysWithinTheReadLimit) {
    Sample s = namedSample("NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN");
    s.X = s.Y = s.Z = s.x = s.y = -1e300;
    s.Lstar = s.astar = s.bstar = s.dLstar = s.dastar = s.dbstar = s.dEstar = -1e300;
    s.wy = -1e300;
    // With each field at its full width, the number, name and date with the blanks between them
    // take 6 + 1 + 31 + 1 + 10 = 49 bytes, and 35 values of a blank and fifteen characters take
    // 560, which makes 609 without the line end.
    EXPECT_LE(datetostr(s, 999999).size(), 609u);
}

}  // namespace
}  // namespace store
