/*
 * Checks the settings record's text form, one line of an integer and sixteen decimals, both in
 * memory and on disk. Records are formatted or saved, read back into a fresh record and compared,
 * often by formatting both again, which covers all seventeen values at once. The two readers treat
 * bad input differently: readSettingsText keeps what it read before the bad value and returns the
 * count, while loadSettingsFile takes a whole line or leaves the record untouched and returns a
 * state.
 */
#include "color/settings_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/temp_dir.h"

namespace color {
namespace {

// The record must start zeroed, because applyMissingFileDefaults does not write extra1 or the
// standard; their zeros come from the braces.
CtrlRecord defaults() {
    CtrlRecord c{};
    applyMissingFileDefaults(c);
    return c;
}

// Pins the exact bytes: six decimals, single spaces and a closing CR LF. After the colour space
// come the pass and cast limits in pairs for dE, dL, da and db, then the five extras, then the
// standard.
TEST(SettingsFile, MissingFileValuesWriteTheDocumentedLine) {
    EXPECT_EQ(formatSettingsLine(defaults()),
              "0 0.150000 0.300000 0.100000 0.200000 0.100000 0.300000 0.100000 0.300000 "
              "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\r\n");
}

// Shows that the defaults can be applied to a record in use without losing its standard. The
// extras are not treated alike: extra1 keeps its 7, while extra2 goes from 9 to 0.
TEST(SettingsFile, MissingFileDefaultsLeaveExtra1AndTheStandard) {
    CtrlRecord c{};
    c.extra1 = 7;
    c.standardL = 93;
    c.standardA = -0.5;
    c.standardB = 2;
    c.extra2 = 9;
    applyMissingFileDefaults(c);
    EXPECT_EQ(c.extra1, 7);
    EXPECT_EQ(c.standardL, 93);
    EXPECT_EQ(c.standardA, -0.5);
    EXPECT_EQ(c.standardB, 2);
    EXPECT_EQ(c.extra2, 0);
    EXPECT_EQ(c.dLCast, 0.2);
}

// Each position holds a different number, so two swapped fields would show. The count of 17
// includes the colour space.
TEST(SettingsFile, FileOrderIsNotFieldOrder) {
    CtrlRecord c{};
    EXPECT_EQ(readSettingsText("3 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16", c), 17);
    EXPECT_EQ(c.colorSpace, 3);
    const double want[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const double got[] = {c.dEPass, c.dECast,    c.dLTol,     c.dLCast,   c.daTol,  c.daCast,
                          c.dbTol,  c.dbCast,    c.extra1,    c.extra2,   c.extra3, c.extra4,
                          c.extra5, c.standardL, c.standardA, c.standardB};
    // The colour space is value 1 of the line, so index 0 here is value 2.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(got[i], want[i]) << "value " << i + 2;
}

TEST(SettingsFile, ReadingStopsAtTheFirstBadValue) {
    const struct {
        const char* text;
        int read;
        double dEPass, dECast, dLTol, dLCast;
    } cases[] = {
        {"0 0.2 0.4 0.05", 4, 0.2, 0.4, 0.05, -1},
        {"1 0.2 abc 0.05 0.3", 2, 0.2, -1, -1, -1},
        {"", 0, -1, -1, -1, -1},
        {"x 0.2", 0, -1, -1, -1, -1},
        {"0\r\n0.2\t0.4  0.05 0.06", 5, 0.2, 0.4, 0.05, 0.06},
        {"0 0.15 0.30e0015000 0.1", 2, 0.15, -1, -1, -1},  // beyond a double: found by fuzzing
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.text);
        CtrlRecord c{};
        // −1 marks the fields that reading must leave alone; a zero could not be told from a value
        // read.
        c.dEPass = c.dECast = c.dLTol = c.dLCast = -1;
        EXPECT_EQ(readSettingsText(t.text, c), t.read);
        EXPECT_EQ(c.dEPass, t.dEPass);
        EXPECT_EQ(c.dECast, t.dECast);
        EXPECT_EQ(c.dLTol, t.dLTol);
        EXPECT_EQ(c.dLCast, t.dLCast);
    }
}

TEST(SettingsFile, TextAfterTheSeventeenthValueIsIgnored) {
    CtrlRecord plain{};
    CtrlRecord extra{};
    const std::string line = formatSettingsLine(defaults());
    readSettingsText(line, plain);
    // Cutting the last two characters removes the CR LF, so the extra words stand on the same line
    // as the values, with a further line after them.
    readSettingsText(line.substr(0, line.size() - 2) + " 99 junk\r\nmore", extra);
    EXPECT_EQ(formatSettingsLine(plain), formatSettingsLine(extra));
}

TEST(SettingsFile, ValuesWithoutAFiniteFormAreWrittenAsTheNearestThatHasOne) {
    CtrlRecord c = defaults();
    c.standardL = std::numeric_limits<double>::infinity();
    c.standardA = -std::numeric_limits<double>::infinity();
    c.standardB = std::nan("");
    CtrlRecord back{};
    // The count matters as much as the values: one number that could not be read would end the
    // reading before 17.
    EXPECT_EQ(readSettingsText(formatSettingsLine(c), back), 17);
    EXPECT_EQ(back.standardL, std::numeric_limits<double>::max());
    EXPECT_EQ(back.standardA, -std::numeric_limits<double>::max());
    EXPECT_EQ(back.standardB, 0.0);
}

TEST(SettingsFile, HugeValuesFitAndReadBack) {
    CtrlRecord c = defaults();
    c.standardL = std::numeric_limits<double>::max();
    c.standardA = -1e300;
    c.dEPass = 1e-7;  // prints as 0.000000
    const std::string line = formatSettingsLine(c);
    // The largest double has 309 digits before the point and −1e300 has 301, so these two alone
    // pass 600 characters.
    EXPECT_GT(line.size(), 600u);
    CtrlRecord back{};
    EXPECT_EQ(readSettingsText(line, back), 17);
    EXPECT_EQ(back.standardL, std::numeric_limits<double>::max());
    EXPECT_EQ(back.standardA, -1e300);
    // Six decimals lose 1e-7, so a tiny pass limit comes back as exactly 0.
    EXPECT_EQ(back.dEPass, 0.0);
}

TEST(SettingsFile, SaveReplacesTheWholeFileAndLoadReadsIt) {
    testsupport::TempDir dir;
    const std::string path = dir.file("vexa60.ini");
    // The old content is far longer than a settings line, so a save that overwrote without cutting
    // the file would leave a tail of nines.
    testsupport::writeBytes(path, std::string(2000, '9') + "\r\n");
    CtrlRecord c = defaults();
    c.standardL = 93.5;
    ASSERT_TRUE(saveSettingsFile(path, c));
    EXPECT_EQ(testsupport::readBytes(path), formatSettingsLine(c));
    CtrlRecord back{};
    ASSERT_EQ(loadSettingsFile(path, back), SettingsFileState::Read);
    EXPECT_EQ(formatSettingsLine(back), formatSettingsLine(c));
}

// Only a whole settings line is taken: a missing, unreadable, empty, garbage or cut-off file
// says which it is and leaves the record as it was, so no sample is judged against zeros.
TEST(SettingsFile, AnythingButAWholeLineLeavesTheRecordAndSaysWhy) {
    testsupport::TempDir dir;
    const std::string whole = formatSettingsLine(defaults());
    const struct {
        const char* name;
        const char* content;  // nullptr: no file
        SettingsFileState state;
    } cases[] = {
        {"missing.ini", nullptr, SettingsFileState::Missing},
        {"empty.ini", "", SettingsFileState::Invalid},
        {"garbage.ini", "\x89PNG\r\n\x1a\n", SettingsFileState::Invalid},
        {"cut.ini", "0 0.15 0.30 0.10 0.20\r\n", SettingsFileState::Invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.content) testsupport::writeBytes(dir.file(c.name), c.content);
        CtrlRecord record = defaults();
        // A value that differs from the defaults, so a loader that reset the record to them on
        // failure would be caught too.
        record.standardL = 91.0;
        // The cut-off file holds five good values, which readSettingsText would accept and store;
        // the loader must refuse them all.
        EXPECT_EQ(loadSettingsFile(dir.file(c.name), record), c.state);
        EXPECT_EQ(formatSettingsLine(record), formatSettingsLine([] {
                      CtrlRecord r = defaults();
                      r.standardL = 91.0;
                      return r;
                  }()));
    }
    CtrlRecord record = defaults();
    // The folder exists but cannot be read as a file, so the answer is Unreadable and not Missing.
    EXPECT_EQ(loadSettingsFile(dir.path().string(), record), SettingsFileState::Unreadable)
        << "a folder";
    testsupport::writeBytes(dir.file("whole.ini"), whole);
    // Zeroed first, so that the match below can only come from the file.
    record = CtrlRecord{};
    EXPECT_EQ(loadSettingsFile(dir.file("whole.ini"), record), SettingsFileState::Read);
    EXPECT_EQ(formatSettingsLine(record), whole);
}

}  // namespace
}  // namespace color
