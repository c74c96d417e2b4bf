// Property: any record the system can hold, written to a project file and read back, gives the
// same record as the file prints it (x and y to four decimals, everything else to two).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "store/project_file.h"
#include "store/sample_table.h"
#include "tests/support/temp_dir.h"

namespace store {
namespace {

// What reading a printed value gives, computed with C's own printf and strtod.
double asPrinted(double value, int decimals) {
    char text[512];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return std::strtod(text, nullptr);
}

class RandomRecords {
  public:
    explicit RandomRecords(std::uint64_t seed) : random_(seed) {}

    Sample next() {
        Sample s{};
        // Names: 1 to 31 bytes of printable ASCII or GBK pairs, never a blank or control byte.
        const int length = pick(1, 31);
        int i = 0;
        while (i < length) {
            if (i + 1 < length && pick(0, 3) == 0) {
                s.name[i++] = static_cast<char>(pick(0x81, 0xFE));
                const int trail = pick(0x40, 0xFD);  // GBK trail bytes skip 0x7F
                s.name[i++] = static_cast<char>(trail >= 0x7F ? trail + 1 : trail);
            } else {
                s.name[i++] = static_cast<char>(pick(0x21, 0x7E));
            }
        }
        s.year = pick(0, 9999);
        s.month = pick(0, 99);
        s.day = pick(0, 99);
        for (const StoredValue& f : storedValues())
            s.*f.field = value(f.decimals);
        return s;
    }

  private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    // Values of every size the file holds: mostly colorimetric, some up to the 15-character
    // limit, some at the rounding tie of their last decimal.
    double value(int decimals) {
        const double sign = pick(0, 1) ? -1.0 : 1.0;
        switch (pick(0, 4)) {
            case 0: return sign * std::uniform_real_distribution<double>(0, 1)(random_);
            case 1: return sign * std::uniform_real_distribution<double>(0, 200)(random_);
            case 2:
                return sign * std::pow(10.0, std::uniform_real_distribution<double>(
                                                 -8, decimals == 2 ? 10.9 : 8.9)(random_));
            case 3: return sign * (pick(0, 100000) + 0.5 * std::pow(10.0, -decimals));
            default: return 0.0;
        }
    }
    std::mt19937_64 random_;
};

void expectSameAsPrinted(const Sample& written, const Sample& read) {
    EXPECT_STREQ(read.name, written.name);
    EXPECT_EQ(read.year, written.year);
    EXPECT_EQ(read.month, written.month);
    EXPECT_EQ(read.day, written.day);
    for (const StoredValue& f : storedValues()) {
        EXPECT_EQ(read.*f.field, asPrinted(written.*f.field, f.decimals))
            << "written " << written.*f.field;
    }
}

TEST(RoundTrip, RandomRecordsThroughOneLine) {
    RandomRecords records(17);
    for (int n = 0; n < 20000; ++n) {
        const Sample s = records.next();
        Sample back{};
        readsample(back, datetostr(s, n));
        SCOPED_TRACE(datetostr(s, n));
        expectSameAsPrinted(s, back);
        EXPECT_EQ(back.number, n);
        if (testing::Test::HasFailure()) break;
    }
}

TEST(RoundTrip, RandomTableThroughAFile) {
    RandomRecords records(2026);
    constexpr int kSamples = 3000;
    std::vector<Sample> written;
    SampleTable table;
    table.records = allocateSampleBlock(kSamples + 1);
    table.capacity = kSamples + 1;
    table.count = kSamples;
    for (int i = 0; i < kSamples; ++i)
        written.push_back(table.records[i] = records.next());

    testsupport::TempDir dir;
    ASSERT_EQ(SaveCacheToFile(table, dir.file("round.col")), 0);
    int count = 0;
    ASSERT_EQ(ChekSampleNumber(dir.file("round.col"), count), 0);
    ASSERT_EQ(count, kSamples);
    SampleTable back;
    ASSERT_EQ(MapCache(back, dir.file("round.col"), count), 0);
    ASSERT_EQ(back.count, kSamples);
    for (int i = 0; i < kSamples && !testing::Test::HasFailure(); ++i) {
        SCOPED_TRACE(i);
        expectSameAsPrinted(written[static_cast<std::size_t>(i)], back.records[i]);
        EXPECT_EQ(back.records[i].number, i);
    }
}

// A line the writer wrote is always recognised as one it writes back as read; and a line that
// differs from it by a byte is recognised so only when writing it back gives exactly it.
TEST(RoundTrip, LinesWrittenBackAsReadAreExactlyThoseTheWriterGives) {
    RandomRecords records(60);
    std::mt19937 random(6);
    constexpr std::string_view kBytes = "0123456789-.+ e_";
    int recognisedMutations = 0;
    for (int n = 0; n < 20000 && !testing::Test::HasFailure(); ++n) {
        const std::string line = datetostr(records.next(), n);
        Sample read{};
        readsample(read, line);
        SCOPED_TRACE(line);
        EXPECT_TRUE(writesBackAsRead(line, read));

        std::string mutated = line;
        mutated[std::uniform_int_distribution<std::size_t>(0, line.size() - 1)(random)] =
            kBytes[std::uniform_int_distribution<std::size_t>(0, kBytes.size() - 1)(random)];
        Sample again{};
        readsample(again, mutated);
        // The six digits of the number are renewed on writing; they must be digits.
        const bool writesBack = std::all_of(mutated.begin(), mutated.begin() + 6,
                                            [](char c) { return c >= '0' && c <= '9'; }) &&
                                mutated.substr(6) == datetostr(again, n).substr(6);
        EXPECT_EQ(writesBackAsRead(mutated, again), writesBack) << mutated;
        if (writesBack && mutated != line) ++recognisedMutations;
    }
    EXPECT_GT(recognisedMutations, 1000) << "a changed digit still writes back as read";
}

}  // namespace
}  // namespace store
