/*
 * Feeds single meter replies to the parser and checks the sample they leave. Get_sample reads the
 * head (name and date) by fixed position and the measured values by key, then works out the color
 * fields from X, Y and Z. The sample passed in is both input and output: a key the line lacks
 * leaves its field as it was, so the tests fill fields beforehand to tell kept from written.
 * strtodec, the lookup of one key, and hasSampleKeys, the check for a usable head, are also tested
 * alone.
 */
#include "instrument/record_parser.h"

#include <gtest/gtest.h>

#include <cstring>

#include "color/calculation.h"

namespace instrument {
namespace {

constexpr std::string_view kExample =
    "##0007 2006-08-07 X=78.50 Y=83.20 Z=88.90 stdL=93.00 stdA=-0.50 stdB=2.00 stdl=91.00 "
    "stda=-1.00 stdb=1.50 dE=1.72 dEh=1.26";

TEST(RecordParser, WorkedExample) {
    store::Sample s{};
    EXPECT_EQ(Get_sample(kExample, s), 0);
    EXPECT_STREQ(s.name, "0007");
    EXPECT_EQ(s.year, 2006);
    EXPECT_EQ(s.month, 8);
    EXPECT_EQ(s.day, 7);
    // Read values are compared exactly, since the text and the literal are the same decimal. The
    // calculated ones below get half a unit of their fourth decimal.
    EXPECT_EQ(s.X, 78.50);
    EXPECT_EQ(s.Y, 83.20);
    EXPECT_EQ(s.Z, 88.90);
    EXPECT_EQ(s.stdL, 93.00);
    EXPECT_EQ(s.stdA, -0.50);
    EXPECT_EQ(s.stdB, 2.00);
    EXPECT_EQ(s.stdl, 91.00);
    EXPECT_EQ(s.stda, -1.00);
    EXPECT_EQ(s.stdb, 1.50);
    EXPECT_EQ(s.dE, 1.72);
    EXPECT_EQ(s.dEh, 1.26);
    // The derived fields of the worked calculation, but dE* and de from the meter.
    EXPECT_NEAR(s.x, 0.3132, 0.00005);
    EXPECT_NEAR(s.Lstar, 93.1026, 0.00005);
    EXPECT_NEAR(s.dbstar, -1.6906, 0.00005);
    EXPECT_NEAR(s.H, 158.6800, 0.00005);
    EXPECT_NEAR(s.degs, 1.0326, 0.00005);
    EXPECT_NEAR(s.db, -1.2214, 0.00005);
    EXPECT_NEAR(s.wh, 91.1752, 0.00005);
    EXPECT_NEAR(s.wb, 83.3410, 0.00005);
    EXPECT_EQ(s.wy, 0.0);
    EXPECT_EQ(s.dEstar, 1.72);
    EXPECT_EQ(s.de, 1.26);
}

// The second text puts dEh= before dE= and stdl= before stdL=, and mixes in ; and , as separators.
// The comparison covers the whole struct byte by byte, so both samples must start from {}.
TEST(RecordParser, KeysInAnyOrderGiveTheSameRecord) {
    store::Sample a{};
    store::Sample b{};
    Get_sample(kExample, a);
    Get_sample(
        "##0007 2006-08-07 dEh=1.26;stdb=1.50,Z=88.90 dE=1.72 stda=-1.00 Y=83.20 "
        "stdl=91.00 X=78.50 stdB=2.00 stdA=-0.50 stdL=93.00",
        b);
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

// Positions count from 0. In "##0001 2006-01-X=7" the X stands at 15 and is found; in "##X=1
// 2006-0X=2 Y=3" it stands at 2 and 12, both inside the head, and is passed over.
TEST(RecordParser, KeyRules) {
    const struct {
        const char* what;
        const char* text;
        double X, dE, dEh, stdL, stdl;
    } cases[] = {
        {"first occurrence wins", "##0001 2006-01-01 X=1 X=2 dE=3 dE=4", 1, 3, -1, -1, -1},
        {"dE= never matches inside dEh=", "##0001 2006-01-01 dEh=5", -1, -1, 5, -1, -1},
        {"stdL= and stdl= are different keys", "##0001 2006-01-01 stdl=9 stdL=8", -1, -1, -1, 8, 9},
        {"a key before position 15 is not found", "##X=1 2006-0X=2 Y=3", -1, -1, -1, -1, -1},
        {"a key at position 15 is found", "##0001 2006-01-X=7", 7, -1, -1, -1, -1},
        {"white space between key and number", "##0001 2006-01-01 stdL= 93 stdl=\t+4e1", -1, -1, -1,
         93, 40},
        {"a key without a number reads 0", "##0001 2006-01-01 X=abc dE=-", 0, 0, -1, -1, -1},
        {"text ends at a NUL", "##0001 2006-01-01 X=1\0 dE=3", 1, -1, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store::Sample s{};
        // -1 separates a key that was not found, which leaves the field alone, from a key without
        // a number, which stores 0.
        s.X = s.dE = s.dEh = s.stdL = s.stdl = -1;  // what the record held before
        Get_sample(c.text, s);
        EXPECT_EQ(s.X, c.X);
        EXPECT_EQ(s.dE, c.dE);
        EXPECT_EQ(s.dEh, c.dEh);
        EXPECT_EQ(s.stdL, c.stdL);
        EXPECT_EQ(s.stdl, c.stdl);
    }
}

TEST(RecordParser, ZeroTristimulusValueZeroesEveryDerivedField) {
    for (const char* text :
         {"##0001 2006-01-01 X=0 Y=50 Z=50 dE=1 dEh=2", "##0001 2006-01-01 X= Y=50 Z=50 dE=1 dEh=2",
          "##0001 2006-01-01 X=50 Y=50 Z=-0 dE=1 dEh=2"}) {
        SCOPED_TRACE(text);
        store::Sample s{};
        // Starting at 3 shows that the zeros are written, not left over. The meter's dE=1 and
        // dEh=2 do not reach dEstar and de here, unlike in the worked example.
        s.Lstar = s.wy = s.de = s.dEstar = 3.0;
        Get_sample(text, s);
        for (double v : {s.x,      s.y,  s.Lstar, s.astar, s.bstar, s.dLstar, s.dastar, s.dbstar,
                         s.dEstar, s.l,  s.a,     s.b,     s.dl,    s.da,     s.db,     s.de,
                         s.C,      s.dC, s.H,     s.dH,    s.degs,  s.ssr,    s.def,    s.gs,
                         s.r457,   s.wg, s.tw,    s.wh,    s.gw,    s.ws,     s.wb,     s.wy}) {
            EXPECT_EQ(v, 0.0);
        }
        EXPECT_EQ(s.dE, 1.0);
    }
}

TEST(RecordParser, LineWithoutKeysKeepsThePreviousValues) {
    store::Sample s{};
    Get_sample(kExample, s);
    const store::Sample before = s;
    Get_sample("##0008 2006-08-09", s);
    EXPECT_STREQ(s.name, "0008");
    EXPECT_EQ(s.day, 9);
    EXPECT_EQ(s.X, before.X);
    EXPECT_EQ(s.stdL, before.stdL);
    EXPECT_EQ(s.dEh, before.dEh);
    EXPECT_EQ(s.Lstar, before.Lstar) << "recalculated from the same values";
}

// The name is taken from positions 2 to 5, the year from 7 to 10, the month from 12 and 13, the
// day from 15 and 16. "##A 1 2006-08-07" is one character short, so the year field holds "006-"
// and reads 6. Spaces and control characters in the name become _, while bytes from 0x80 up stay.
TEST(RecordParser, HeadAndName) {
    const struct {
        std::string text;
        const char* name;
        int year, month, day;
    } cases[] = {
        {"##A 1 2006-08-07", "A_1_", 6, 8, 7},  // the head is read by position alone
        {"##\t\r\x7F\x01 2006-08-07", "____", 2006, 8, 7},
        {"##\xB2\xE2\xCA\xD4 2006-08-07", "\xB2\xE2\xCA\xD4", 2006, 8, 7},
        {"##AB", "AB", 0, 0, 0},
        {"#", "", 0, 0, 0},
        {"", "", 0, 0, 0},
        {"##0001 +206/-1/ 7", "0001", 206, -1, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        store::Sample s{};
        // The old name fills all but the last byte, so a short name such as "AB" matches only if
        // the parser ends it itself.
        std::memset(s.name, 'q', sizeof s.name - 1);
        Get_sample(c.text, s);
        EXPECT_STREQ(s.name, c.name);
        EXPECT_EQ(s.year, c.year);
        EXPECT_EQ(s.month, c.month);
        EXPECT_EQ(s.day, c.day);
    }
}

// b= is found at position 4, so the start at position 15 seen in KeyRules is no rule of strtodec.
TEST(RecordParser, StrtodecReportsAMissingKeyAndLeavesTheValue) {
    double value = 4.5;
    EXPECT_EQ(strtodec("a=1 b=2", "c=", value), -1);
    EXPECT_EQ(value, 4.5);
    EXPECT_EQ(strtodec("a=1 b=2.5e1", "b=", value), 0);
    EXPECT_EQ(value, 25.0);
}

// A record cut anywhere before its X, Y and Z is no sample; the checks never read past its end.
TEST(RecordParser, HasSampleKeysOnlyForAWholeHead) {
    const std::string whole = "##0001 2026-01-31 X=1 Y=2 Z=3";
    // Z= stands at 26, so the lengths run from 0 to 27 and the longest cut ends in a bare Z.
    for (std::size_t length = 0; length < whole.find("Z=") + 2; ++length) {
        SCOPED_TRACE(length);
        const std::string cut = whole.substr(0, length);  // its own buffer, exactly this long
        EXPECT_FALSE(hasSampleKeys(std::string_view(cut.data(), cut.size())));
    }
    // The line has no std values, dE or dEh and still passes: this check does not vouch for a
    // complete record.
    EXPECT_TRUE(hasSampleKeys(whole));
}

}  // namespace
}  // namespace instrument
