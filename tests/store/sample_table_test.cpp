/*
 * Runs the sample table through its life on real files: count the samples, load that many, compact
 * after deletions, save, and read again. Counting and loading are separate passes over the file,
 * and the count from the first sizes the block of the second. The fixture's tests work on a table
 * of their own, while the OpenTable test uses the program's global one and has to leave it empty.
 * Expected results come from golden files compared byte for byte, from small files written into a
 * temporary folder, or from lists of names that include the empty sentinel. The last test covers
 * the text form of a sample's date.
 */
#include "store/sample_table.h"

#include <gtest/gtest.h>

#include <cstring>

#include "store/project_file.h"
#include "store/sample_date.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace store {
namespace {

using testsupport::dataFile;
using testsupport::readBytes;
using testsupport::writeBytes;

class SampleTableTest : public testing::Test {
  protected:
    // Counts and loads a file the way opening a project does.
    int open(const std::string& path) {
        // Starts from a number no count can give, so a counter that reports success without
        // writing its result is noticed.
        int count = -7;
        // A failed count returns before MapCache runs, so table_ keeps what it held.
        if (ChekSampleNumber(path, count) != 0) return -1;
        return MapCache(table_, path, count);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        // Goes up to capacity, not count, so the sentinel and any emptied slots show as "". A
        // table of three samples gives four entries.
        for (int i = 0; i < table_.capacity; ++i)
            result.emplace_back(table_.records[i].name);
        return result;
    }
    // A table of the given names (empty for a deleted slot) and one sentinel record.
    void makeTable(const std::vector<std::string>& names) {
        const int n = static_cast<int>(names.size());
        // One record more than the names, for the sentinel. The copy below writes no terminating
        // NUL and stops at kNameBytes - 1 bytes, so a name ends only at a zero byte already in the
        // block.
        table_.records = allocateSampleBlock(n + 1);
        table_.capacity = n + 1;
        // Deleted slots are counted too, as they are between a deletion and the compaction.
        table_.count = n;
        for (int i = 0; i < n; ++i) {
            names[i].copy(table_.records[i].name, kNameBytes - 1);
            table_.records[i].X = i + 1;  // shows which record moved where
        }
    }
    SampleTable table_;
    testsupport::TempDir dir_;
};

TEST_F(SampleTableTest, CountingAndLoadingGoldenFiles) {
    // The 31-byte name is four escaped bytes and 27 ASCII characters. Its literal is split in two
    // because the letters A to F straight after \xB7 would be read as more hex digits of that
    // escape.
    const struct {
        const char* file;
        int count;
        std::vector<std::string> names;  // the samples, then the sentinel
    } cases[] = {
        {"header_only.col", 0, {""}},
        {"worked_example.col", 1, {"A001", ""}},
        {"no_final_line_end.col", 2, {"A1", "A2", ""}},
        {"empty_line_ends_samples.col", 3, {"S1", "S2", "S3", ""}},
        {"cut_after_date.col", 1, {"A002", ""}},
        {"name_31_bytes.col",
         1,
         {"\xD1\xF9\xC6\xB7"
          "ABCDEFGHIJKLMNOPQRSTUVWXYZ1",
          ""}},
        {"name_1_byte.col", 1, {"Z", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        int count = -7;
        ASSERT_EQ(ChekSampleNumber(dataFile(c.file), count), 0);
        EXPECT_EQ(count, c.count);
        // The same table_ serves every case, so a load must also replace the records of the case
        // before; leftovers would show in names().
        ASSERT_EQ(MapCache(table_, dataFile(c.file), count), 0);
        EXPECT_EQ(table_.count, c.count);
        EXPECT_EQ(names(), c.names);
    }
}

// Checks fields from the date through to wy, because a name that took one byte too many or too few
// would shift what follows it on the line.
TEST_F(SampleTableTest, ThirtyOneByteNameKeepsTheDateAndValuesInPlace) {
    ASSERT_EQ(open(dataFile("name_31_bytes.col")), 0);
    const Sample& s = table_.records[0];
    EXPECT_EQ(s.year, 2007);
    EXPECT_EQ(s.month, 12);
    EXPECT_EQ(s.day, 31);
    EXPECT_EQ(s.X, -12.50);
    EXPECT_EQ(s.Y, 999.99);
    EXPECT_EQ(s.x, 0.0001);
    EXPECT_EQ(s.y, 0.9999);
    EXPECT_EQ(s.astar, -100.00);
    EXPECT_EQ(s.wy, -26.00);
}

TEST_F(SampleTableTest, LoadedRecordsHaveClearedInstrumentFields) {
    ASSERT_EQ(open(dataFile("worked_example.col")), 0);
    EXPECT_EQ(table_.records[0].stdl, 0.0);
    EXPECT_EQ(table_.records[0].dEh, 0.0);
    // The first record gets number 1, although the lines of a saved file are numbered from zero.
    EXPECT_EQ(table_.records[0].number, 1);
}

TEST_F(SampleTableTest, EmptyFileOpensAsAProjectOfNoSamples) {
    writeBytes(dir_.file("empty.col"), "");
    // The first line is blank, so the sample line after it must not be counted.
    writeBytes(dir_.file("blank_header.col"), "\r\n000001 A 2006-01-01\r\n");
    for (const char* name : {"empty.col", "blank_header.col"}) {
        SCOPED_TRACE(name);
        int count = -7;
        ASSERT_EQ(ChekSampleNumber(dir_.file(name), count), 0);
        EXPECT_EQ(count, 0);
        ASSERT_EQ(MapCache(table_, dir_.file(name), count), 0);
        EXPECT_EQ(table_.count, 0);
        // No samples still means an allocated block, which holds the sentinel.
        ASSERT_TRUE(table_.records);
    }
}

TEST_F(SampleTableTest, FileThatCannotBeReadKeepsThePreviousTable) {
    ASSERT_EQ(open(dataFile("empty_line_ends_samples.col")), 0);
    // The address is kept as well as the contents: a failed load must not even swap the block for
    // an equal one.
    const Sample* before = table_.records.get();
    int count = 42;
    EXPECT_EQ(ChekSampleNumber(dir_.file("missing.col"), count), -1);
    // On failure the caller's count stays as it was, here 42.
    EXPECT_EQ(count, 42);
    EXPECT_EQ(MapCache(table_, dir_.file("missing.col"), 5), -1);
    EXPECT_EQ(MapCache(table_, dir_.path().string(), 5), -1) << "a folder is no project";
    EXPECT_EQ(table_.records.get(), before);
    EXPECT_EQ(table_.count, 3);
    EXPECT_EQ(names(), (std::vector<std::string>{"S1", "S2", "S3", ""}));
}

// The count handed to MapCache is an upper limit on the records taken, since the file may have
// grown or shrunk after it was counted.
TEST_F(SampleTableTest, FileChangedBetweenCountAndLoadNeverOverrunsTheBlock) {
    // Counted with one sample, loaded with three lines: only the first is taken.
    ASSERT_EQ(MapCache(table_, dataFile("three_samples_saved.col"), 1), 0);
    EXPECT_EQ(table_.count, 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"S1", ""}));
    // Counted with five, the file holds three: three samples, the rest empty.
    ASSERT_EQ(MapCache(table_, dataFile("three_samples_saved.col"), 5), 0);
    EXPECT_EQ(table_.count, 3);
    // Capacity follows the count asked for, 5 + 1 = 6, while count follows the three samples
    // found.
    EXPECT_EQ(names(), (std::vector<std::string>{"S1", "S2", "S3", "", "", ""}));
}

// The second line has two spaces after 000001, so its name field is empty. It is passed over
// without ending the list: C lands in record 1 and brings its own X of 3.00.
TEST_F(SampleTableTest, LineWithoutANameHoldsNoSample) {
    writeBytes(dir_.file("p.col"), btstr() +
                                       "\r\n000000 A 2006-01-01 1.00\r\n000001  2006-01-01 "
                                       "2.00\r\n000002 C 2006-01-01 3.00\r\n");
    ASSERT_EQ(open(dir_.file("p.col")), 0);
    EXPECT_EQ(table_.count, 2);
    EXPECT_STREQ(table_.records[1].name, "C");
    EXPECT_EQ(table_.records[1].X, 3.0);
}

TEST_F(SampleTableTest, Compaction) {
    // In the first case X runs from 1 to 5 and slots 1 and 3 are deleted. A, B and D move to
    // records 0 to 2 with X 1, 3 and 5, and the two freed slots join the sentinel as empty names.
    const struct {
        std::vector<std::string> before;
        std::vector<std::string> after;  // the records, then the sentinel
        std::vector<double> xAfter;      // X of the named records shows which moved
    } cases[] = {
        {{"A", "", "B", "", "D"}, {"A", "B", "D", "", "", ""}, {1, 3, 5}},
        {{"A", "", "", "D"}, {"A", "D", "", "", ""}, {1, 4}},
        {{"A", "", ""}, {"A", "", "", ""}, {1}},
        {{"A", "B", ""}, {"A", "B", "", ""}, {1, 2}},
        {{"", "B", "C"}, {"B", "C", "", ""}, {2, 3}},
        {{"A"}, {"A", ""}, {1}},
        {{}, {""}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before));
        makeTable(c.before);
        EXPECT_EQ(RemapCache(table_), 0);
        // Compaction leaves count alone, deleted slots included; lowering it is up to the caller.
        EXPECT_EQ(table_.count, static_cast<int>(c.before.size()));
        EXPECT_EQ(names(), c.after);
        for (std::size_t i = 0; i < c.xAfter.size(); ++i)
            EXPECT_EQ(table_.records[i].X, c.xAfter[i]);
    }
    releaseTable(table_);
    EXPECT_EQ(RemapCache(table_), 0) << "also without a table";
}

TEST_F(SampleTableTest, CompactionOfManyDeletionsIsStable) {
    std::vector<std::string> before;
    std::vector<std::string> want;
    for (int i = 0; i < 2000; ++i) {
        // A long leading run of deletions, then every third name. N1000 must land in record 0,
        // N1001 in record 1 and, as 1002 is divisible by 3, N1003 in record 2.
        const bool deleted = i < 1000 || i % 3 == 0;
        before.push_back(deleted ? "" : "N" + std::to_string(i));
        if (!deleted) want.push_back(before.back());
    }
    makeTable(before);
    RemapCache(table_);
    // Pads with empty names to 2001 entries, the 2000 slots and the sentinel, to match names().
    want.resize(before.size() + 1);
    EXPECT_EQ(names(), want);
}

TEST_F(SampleTableTest, SaveWritesHeaderAndLinesNumberedFromZeroAndReopensTheSame) {
    ASSERT_EQ(open(dataFile("empty_line_ends_samples.col")), 0);
    // A space and non-ASCII characters in the name: saving and reopening must both take a UTF-8
    // path.
    const std::string path = dir_.file("保存 测试.col");
    ASSERT_EQ(SaveCacheToFile(table_, path), 0);
    EXPECT_EQ(readBytes(path), readBytes(dataFile("three_samples_saved.col")));
    ASSERT_EQ(open(path), 0);
    EXPECT_EQ(table_.count, 3);
    EXPECT_EQ(names(), (std::vector<std::string>{"S1", "S2", "S3", ""}));
}

TEST_F(SampleTableTest, SavingAnEmptyTableWritesTheHeaderAlone) {
    ASSERT_EQ(open(dataFile("header_only.col")), 0);
    ASSERT_EQ(SaveCacheToFile(table_, dir_.file("h.col")), 0);
    EXPECT_EQ(readBytes(dir_.file("h.col")), readBytes(dataFile("header_only.col")));
    // A released table saves like one with no samples: success, and the header alone.
    releaseTable(table_);
    ASSERT_EQ(SaveCacheToFile(table_, dir_.file("none.col")), 0);
    EXPECT_EQ(readBytes(dir_.file("none.col")), readBytes(dataFile("header_only.col")));
}

TEST_F(SampleTableTest, FailedSaveIsReportedAndLeavesTheOldFile) {
    ASSERT_EQ(open(dataFile("empty_line_ends_samples.col")), 0);
    const std::string path = dir_.file("p.col");
    writeBytes(path, "old project\r\n");
    EXPECT_EQ(SaveCacheToFile(table_, dir_.path().string()), -1) << "a folder is no project";
    if (!testsupport::kFileSizeLimits)
        GTEST_SKIP() << "no file-size limit to fill a disk with here";
    {
        // The saved project must be longer than 200 bytes for this limit to stop it. The inner
        // block lifts the limit again before the test goes on.
        testsupport::FileSizeLimit limit(200);
        EXPECT_EQ(SaveCacheToFile(table_, path), -1);
    }
    // The old bytes survive only if the target is not truncated before the new contents are
    // completely written.
    EXPECT_EQ(readBytes(path), "old project\r\n");
}

// The program's own table: the forms without a table argument work on it and keep its flags.
TEST(OpenTable, RoutinesWorkOnTheOpenProjectAndKeepItsModifiedFlag) {
    testsupport::TempDir dir;
    int count = 0;
    ASSERT_EQ(ChekSampleNumber(dataFile("empty_line_ends_samples.col"), count), 0);
    ASSERT_EQ(MapCache(dataFile("empty_line_ends_samples.col"), count), 0);
    EXPECT_EQ(AllSample, 3);
    EXPECT_EQ(openTable.count, 3);
    // An empty name is what marks a record as deleted.
    std::memset(Lsample[1].name, 0, sizeof Lsample[1].name);
    Edit = 0;
    RemapCache();
    EXPECT_EQ(Edit, 1) << "a compaction is a change of the project";
    EXPECT_STREQ(Lsample[1].name, "S3");
    // RemapCache moved S3 up but left the count at 3, so it is lowered here before saving, or the
    // emptied slot would still count as a sample.
    AllSample = 2;
    const std::string path = dir.file("open.col");
    ASSERT_EQ(SaveCacheToFile(path), 0);
    EXPECT_EQ(Edit, 1) << "saving leaves the modified flag";
    EXPECT_EQ(FileHandle, -1) << "no descriptor is left behind";
    EXPECT_EQ(readBytes(path), projectFileBytes(openTable));
    EXPECT_EQ(openSamples().size(), 2u) << "the live samples only";
    EXPECT_EQ(openSamples().data(), Lsample.get());
    releaseTable();
    EXPECT_FALSE(Lsample);
    EXPECT_EQ(AllSample, 0);
    EXPECT_TRUE(openSamples().empty()) << "no table loaded";
    // These globals outlive the test, so the flag is cleared for whatever runs next in this
    // process.
    Edit = 0;
}

// One date text for every place a sample's date is shown: the year as the file keeps it.
TEST(SampleDate, FourDigitYearAndTwoDigitMonthAndDay) {
    // The widths are minimums: 99 is padded to 0099, and 10000 keeps its five digits. A minus sign
    // takes up width, so -1 gets no zero. The smallest int is written as -2147483647 - 1 because
    // 2147483648 does not fit an int.
    const struct {
        int year, month, day;
        const char* want;
    } cases[] = {{2006, 8, 3, "2006-08-03"},
                 {99, 12, 31, "0099-12-31"},
                 {0, 0, 0, "0000-00-00"},
                 {9999, 99, 99, "9999-99-99"},
                 {10000, 1, 1, "10000-01-01"},
                 {2026, -1, 7, "2026--1-07"},
                 {-2147483647 - 1, 100, -5, "-2147483648-100--5"}};
    for (const auto& c : cases) {
        Sample s{};
        s.year = c.year, s.month = c.month, s.day = c.day;
        EXPECT_EQ(sampleDate(s), c.want);
        // The leading x shows that the text is added to the string and does not replace it.
        std::string appended = "x";
        appendSampleDate(appended, s);
        EXPECT_EQ(appended, std::string("x") + c.want) << "the listings' form";
    }
}

}  // namespace
}  // namespace store
