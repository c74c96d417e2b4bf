// CGATS.17 text: what is written reads back as the same colours, a file from elsewhere reads
// from its XYZ, LAB or SPECTRAL_ fields, and what is no CGATS file, or no colour for D65 and 10°,
// is refused with the line that says why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "color/exchange_lab.h"
#include "exchange/cgats.h"
#include "tests/color/spectral_fixtures.h"
#include "tests/exchange/exchanged_colours.h"

namespace {

using exchange::ExchangedColour;
using exchange::readCgats;
using exchange::ReadProblem;

// A file of another program's: the header lines, the fields, then the sets.
std::string cgatsFile(const std::string& header, const std::string& fields,
                      const std::vector<std::string>& sets) {
    std::string text = "CGATS.17\nORIGINATOR \"elsewhere\"\n" + header + "NUMBER_OF_FIELDS " +
                       std::to_string(std::count(fields.begin(), fields.end(), ' ') + 1) +
                       "\nBEGIN_DATA_FORMAT\n" + fields + "\nEND_DATA_FORMAT\nNUMBER_OF_SETS " +
                       std::to_string(sets.size()) + "\nBEGIN_DATA\n";
    // NUMBER_OF_SETS is taken from the same vector, so this helper cannot give a wrong count; the
    // miscounted case spells out its own file.
    for (const std::string& set : sets)
        text += set + "\n";
    return text + "END_DATA\n";
}

// Both lines end in a newline because cgatsFile puts NUMBER_OF_FIELDS directly after the header.
const std::string kD65TenDegree =
    "WEIGHTING_FUNCTION \"ILLUMINANT, D65\"\nWEIGHTING_FUNCTION \"OBSERVER, 10 degree\"\n";

// The three colours differ in what the text format has to cope with: a plain name, a name with a
// blank and characters beyond ASCII, and a name that holds quotes and has no date.
TEST(Cgats, WhatIsWrittenReadsBackAsTheSameColours) {
    std::vector<ExchangedColour> colours(3);
    colours[0] = testsupport::colour("1", "A001", "2026-01-05", {78.50, 83.20, 88.90});
    colours[1] = testsupport::colour("2", "漂白棉 A-12", "2026-01-06", {30.12, 20.50, 10.30});
    colours[2] = testsupport::colour("3", "say \"red\"", "", {0.01, 0.02, 0.03});
    const std::string text =
        exchange::cgatsText({"VEXA-cm 1.0", "a.col", "2026-01-07T08:00:00Z"}, colours);
    EXPECT_EQ(text.substr(0, 10), "CGATS.17\r\n");
    // The nine names in the field line match NUMBER_OF_FIELDS 9. The set is searched only up to
    // the blank after Z, so the L*a*b* figures that follow are not fixed here.
    for (const char* line :
         {"NUMBER_OF_FIELDS 9\r\n", "NUMBER_OF_SETS 3\r\n",
          "WEIGHTING_FUNCTION \"ILLUMINANT, D65\"\r\n",
          "SAMPLE_ID SAMPLE_NAME SAMPLE_DATE XYZ_X XYZ_Y XYZ_Z LAB_L LAB_A LAB_B",
          // A name with a blank is quoted; the CIE's L*a*b* beside X, Y, Z.
          "2 \"漂白棉 A-12\" 2026-01-06 30.12 20.50 10.30 "})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    ReadProblem problem;
    const auto back = readCgats(text, problem);
    // The fatal checks come first: the loop below dereferences the result and indexes three
    // entries, which is undefined if the read failed or gave fewer.
    ASSERT_TRUE(back) << problem.text();
    ASSERT_EQ(back->size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*back)[i].name, colours[i].name);
        EXPECT_EQ((*back)[i].id, colours[i].id);
        // The inputs have two decimals, so the two-decimal text parses to the same double and no
        // wider tolerance is needed.
        EXPECT_DOUBLE_EQ((*back)[i].xyz.X, colours[i].xyz.X);
        EXPECT_DOUBLE_EQ((*back)[i].xyz.Y, colours[i].xyz.Y);
        EXPECT_DOUBLE_EQ((*back)[i].xyz.Z, colours[i].xyz.Z);
    }
    EXPECT_EQ((*back)[1].date, "2026-01-06");
    // A set with no date of its own takes the file's.
    EXPECT_EQ((*back)[2].date, "2026-01-07");
}

TEST(Cgats, ColoursAreTakenFromLabOrSpectraWhereThereIsNoXyz) {
    ReadProblem problem;
    // L*a*b* of the CIE's white for D65 and 10°.
    const color::Lab lab = color::exchangeLabOfXyz({30.12, 20.50, 10.30});
    // std::to_string keeps six decimals, so L*a*b* arrives slightly rounded and X and Z are
    // compared to 1e-4 rather than exactly. There is no SAMPLE_NAME field here, so the name R1 has
    // to come from SAMPLE_ID.
    const auto fromLab = readCgats(cgatsFile(kD65TenDegree, "SAMPLE_ID LAB_L LAB_A LAB_B",
                                             {"R1 " + std::to_string(lab.L) + " " +
                                              std::to_string(lab.a) + " " + std::to_string(lab.b)}),
                                   problem);
    ASSERT_TRUE(fromLab) << problem.text();
    EXPECT_NEAR((*fromLab)[0].xyz.X, 30.12, 1e-4);
    EXPECT_NEAR((*fromLab)[0].xyz.Z, 10.30, 1e-4);
    EXPECT_EQ((*fromLab)[0].name, "R1");

    // A spectrum needs no conditions (it is computed for D65 and 10°), in fractions or per cent.
    const color::Spectrum orange = testsupport::orangeSpectrum();
    // The field list and both sets grow in one loop, so the value at each position belongs to the
    // wavelength named at that position. A wavelength of 400 gives the field SPECTRAL_NM400, and a
    // reflectance of 0.5 is written 0.500000 in one set and 50.000000 in the other.
    std::string fields = "SAMPLE_NAME", fractions = "O1", percent = "O2";
    for (std::size_t i = 0; i < orange.wavelengths.size(); ++i) {
        fields += " SPECTRAL_NM" + std::to_string(static_cast<int>(orange.wavelengths[i]));
        fractions += " " + std::to_string(orange.reflectance[i]);
        percent += " " + std::to_string(orange.reflectance[i] * 100);
    }
    // Each set goes into a file of its own, so the reader meets one scale at a time and must reach
    // the same X, Y, Z from either. The first two characters of the set, O1 or O2, tell which
    // scale failed.
    for (const std::string& set : {fractions, percent}) {
        const auto spectral = readCgats(cgatsFile("", fields, {set}), problem);
        ASSERT_TRUE(spectral) << problem.text();
        EXPECT_TRUE((*spectral)[0].fromSpectrum);
        // tests/data/spectral_reference.py
        EXPECT_NEAR((*spectral)[0].xyz.X, 38.4334, 0.01) << set.substr(0, 2);
        EXPECT_NEAR((*spectral)[0].xyz.Y, 26.7536, 0.01);
        EXPECT_NEAR((*spectral)[0].xyz.Z, 5.5094, 0.01);
    }
}

TEST(Cgats, WhatIsNotAColourForD65AndTenDegreesIsRefusedNamingTheLine) {
    const std::string xyzFields = "SAMPLE_ID SAMPLE_NAME XYZ_X XYZ_Y XYZ_Z";
    const struct {
        const char* name;
        std::string text;
        const char* where;
        const char* said;
    } cases[] = {
        {"a project file", "样品 时间 X Y Z\r\nA001 2006-08-07 78.50 83.20 88.90\r\n", "line 1",
         "no CGATS file"},
        {"empty", "", "", "empty"},
        {"no fields", "CGATS.17\nORIGINATOR \"x\"\n", "", "no fields"},
        {"a short set", cgatsFile(kD65TenDegree, xyzFields, {"1 A 1 2 3", "2 B 1 2"}), "line 12",
         "4 values for 5 fields"},
        {"a long set", cgatsFile(kD65TenDegree, xyzFields, {"1 A 1 2 3 4"}), "line 11",
         "6 values for 5"},
        {"sets miscounted",
         "CGATS.17\n" + kD65TenDegree +
             "BEGIN_DATA_FORMAT\nSAMPLE_ID XYZ_X XYZ_Y XYZ_Z\nEND_DATA_FORMAT\nNUMBER_OF_SETS 3\n"
             "BEGIN_DATA\n1 1 2 3\nEND_DATA\n",
         "", "NUMBER_OF_SETS says 3, the data has 1"},
        {"no end of data",
         [&] {
             const std::string whole = cgatsFile(kD65TenDegree, xyzFields, {"1 A 1 2 3"});
             return whole.substr(0, whole.size() - std::string("END_DATA\n").size());
         }(),
         "line 11", "END_DATA is missing"},
        {"an open quote", cgatsFile(kD65TenDegree, xyzFields, {"1 \"A 1 2 3"}), "line 11", "quote"},
        {"no number", cgatsFile(kD65TenDegree, xyzFields, {"1 A 1 2,5 3"}), "line 11",
         "XYZ_Y \"2,5\" is no number"},
        {"no colour's values", cgatsFile(kD65TenDegree, xyzFields, {"1 A 1 -2 3"}), "line 11",
         "no colour"},
        {"L* beyond 120", cgatsFile(kD65TenDegree, "SAMPLE_ID LAB_L LAB_A LAB_B", {"1 150 0 0"}),
         "line 11", "L* must lie"},
        {"D50 and 2°",
         cgatsFile("WEIGHTING_FUNCTION \"ILLUMINANT, D50\"\nWEIGHTING_FUNCTION \"OBSERVER, 2 "
                   "degree\"\n",
                   "SAMPLE_ID LAB_L LAB_A LAB_B", {"1 50 10 10"}),
         "line 4", "illuminant D50 and the 2° observer"},
        {"no conditions", cgatsFile("", xyzFields, {"1 A 1 2 3"}), "", "illuminant (not named)"},
        {"no colour fields", cgatsFile(kD65TenDegree, "SAMPLE_ID RGB_R RGB_G RGB_B", {"1 1 2 3"}),
         "", "no colour"},
        {"a bad date",
         cgatsFile(kD65TenDegree, "SAMPLE_ID SAMPLE_DATE XYZ_X XYZ_Y XYZ_Z",
                   {"1 2026-02-30 1 2 3"}),
         "line 11", "no date"},
    };
    // The place must match exactly, while the reason need only contain the given words, so the
    // rest of a message can be reworded without touching the table.
    for (const auto& c : cases) {
        ReadProblem problem;
        EXPECT_FALSE(readCgats(c.text, problem)) << c.name;
        EXPECT_EQ(problem.where, c.where) << c.name << ": " << problem.text();
        EXPECT_NE(problem.why.find(c.said), std::string::npos) << c.name << ": " << problem.text();
    }
}

}  // namespace
