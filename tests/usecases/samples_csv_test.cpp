// A CSV table written as the project is read, a piece at a time, is byte for byte the one written
// from the project held whole: every file of the test data and one large enough to cross the
// pieces' edges, whole and by sample lists, in the plain columns and in a colour space; a project
// that cannot be read to its end leaves no table and the old one in place. The workbook alike.
#include "usecases/samples_csv.h"

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "color/settings_record.h"
#include "store/project_file.h"
#include "store/sample_table.h"
#include "tests/support/temp_dir.h"
#include "usecases/samples_workbook.h"

namespace usecases {
namespace {

color::CtrlRecord tolerances() {
    color::CtrlRecord ctrl{};
    ctrl.dEPass = 0.15, ctrl.dECast = 0.3, ctrl.dLTol = 0.1, ctrl.daTol = 0.1, ctrl.dbTol = 0.1;
    return ctrl;
}

// ten_samples.col's samples over and over, `count` of them, as a project file at `path`.
void writeLargeProject(const std::string& path, int count) {
    store::SampleTable ten;
    ASSERT_EQ(store::loadTableFromBytes(
                  ten, testsupport::readBytes(std::string(VEXA_TEST_DATA) + "/ten_samples.col")),
              0);
    store::SampleTable table;
    table.records = store::allocateSampleBlock(count + 1);
    table.capacity = count + 1;
    table.count = count;
    for (int i = 0; i < count; ++i)
        table.records[i] = ten.records[i % ten.count];
    testsupport::writeBytes(path, store::projectFileBytes(table));
}

std::vector<int> numbers(int from, int to, int step = 1) {
    std::vector<int> list;
    for (int k = from; k <= to; k += step)
        list.push_back(k);
    return list;
}

TEST(SamplesCsv, WrittenAPieceAtATimeIsTheTableWrittenWhole) {
    testsupport::TempDir dir;
    const std::string large = dir.file("large.col");
    writeLargeProject(large, 12000);  // about 3.5 MB read, more than a piece written
    std::vector<std::string> projects;
    for (const char* name : {"ten_samples.col", "no_final_line_end.col", "cut_after_date.col",
                             "empty_line_ends_samples.col", "header_only.col", "near_whites.col"})
        projects.push_back(std::string(VEXA_TEST_DATA) + "/" + name);
    projects.push_back(large);
    const color::CtrlRecord ctrl = tolerances();
    for (const std::string& path : projects) {
        SCOPED_TRACE(path);
        store::SampleTable table;
        ASSERT_EQ(store::loadTableFromBytes(table, testsupport::readBytes(path)), 0);
        const int count = table.count;
        const std::vector<std::vector<int>> lists = {numbers(1, count),
                                                     numbers(1, std::min(count, 1)),
                                                     numbers(count, count),
                                                     numbers(2, count, 3),
                                                     {}};
        for (const bool spaced : {false, true}) {
            for (const std::vector<int>& list : lists) {
                SCOPED_TRACE(std::to_string(list.size()) + " samples" + (spaced ? ", cie" : ""));
                SamplesCsv whole;
                whole.ctrl = &ctrl;
                whole.shadeBlock = 0.5;
                if (spaced) whole.space = color::ColourSpace::Cie1976;
                whole.samples = list;
                SamplesCsv pieces = whole;
                whole.table = std::span<const store::Sample>(table.records.get(),
                                                             static_cast<std::size_t>(table.count));
                pieces.pieces = store::projectSamplePieces(path);
                ASSERT_TRUE(writeSamplesCsv(dir.file("whole.csv"), whole));
                ASSERT_TRUE(writeSamplesCsv(dir.file("pieces.csv"), pieces));
                const std::string expected = testsupport::readBytes(dir.file("whole.csv"));
                EXPECT_EQ(testsupport::readBytes(dir.file("pieces.csv")), expected);
                if (path == large && list.size() == static_cast<std::size_t>(count)) {
                    EXPECT_GT(expected.size(), kWrittenPieceBytes) << "more than one piece";
                }
            }
        }
    }
}

// The workbook the same way: its sample sheet and its statistics sheet (figures, verdict counts,
// the standard the samples were judged against) read back alike from either.
TEST(SamplesCsv, AWorkbookWrittenAPieceAtATimeReadsAsTheOneWrittenWhole) {
    testsupport::TempDir dir;
    const std::string path = std::string(VEXA_TEST_DATA) + "/ten_samples.col";
    store::SampleTable table;
    ASSERT_EQ(store::loadTableFromBytes(table, testsupport::readBytes(path)), 0);
    const color::CtrlRecord ctrl = tolerances();
    const auto readBack = [&](const std::string& book) {
        QProcess reader;
        reader.start(VEXA_SYSTEM_PYTHON,
                     {QString(VEXA_TEST_DATA) + "/xlsx_as_csv.py", QString::fromStdString(book)});
        EXPECT_TRUE(reader.waitForFinished(60000));
        return reader.readAllStandardOutput().toStdString();
    };
    for (const std::vector<int>& list : {numbers(1, 10), numbers(2, 9, 3)}) {
        SCOPED_TRACE(list.size());
        SamplesCsv whole;
        whole.ctrl = &ctrl;
        whole.space = color::ColourSpace::Whiteness;
        whole.samples = list;
        SamplesCsv pieces = whole;
        whole.table = std::span<const store::Sample>(table.records.get(),
                                                     static_cast<std::size_t>(table.count));
        pieces.pieces = store::projectSamplePieces(path);
        std::string problem;
        ASSERT_TRUE(writeSamplesWorkbook(dir.file("whole.xlsx"), whole, problem)) << problem;
        ASSERT_TRUE(writeSamplesWorkbook(dir.file("pieces.xlsx"), pieces, problem)) << problem;
        const std::string expected = readBack(dir.file("whole.xlsx"));
        EXPECT_NE(expected.find("#stat 平均\t"), std::string::npos) << expected;
        EXPECT_EQ(readBack(dir.file("pieces.xlsx")), expected);
    }
}

TEST(SamplesCsv, AProjectThatCannotBeReadLeavesTheOldTable) {
    testsupport::TempDir dir;
    const std::string csv = dir.file("out.csv");
    testsupport::writeBytes(csv, "old,table\r\n");
    const color::CtrlRecord ctrl = tolerances();
    SamplesCsv request;
    request.ctrl = &ctrl;
    request.samples = {1, 2};
    request.pieces = store::projectSamplePieces(dir.file("missing.col"));
    EXPECT_FALSE(writeSamplesCsv(csv, request));
    EXPECT_EQ(testsupport::readBytes(csv), "old,table\r\n");
}

}  // namespace
}  // namespace usecases
