// The workbook writer: a sheet whose rows are streamed reads back (with openpyxl, another
// program) as the cells given, a gap left where a cell is empty, markup and control characters
// kept as text, dates as dates, each number with its decimals; the package's parts whole.
#include <gtest/gtest.h>

#include <QProcess>
#include <string>
#include <vector>

#include "exchange/xlsx_workbook.h"
#include "tests/support/temp_dir.h"

namespace {

using exchange::WorkbookCell;

WorkbookCell cell(WorkbookCell::Kind kind, std::string text, int decimals = 2, int rgb = -1) {
    WorkbookCell c;
    c.kind = kind;
    c.text = std::move(text);
    c.decimals = decimals;
    c.fontRgb = rgb;
    return c;
}

std::string readBack(const std::string& path) {
    QProcess reader;
    reader.start(VEXA_SYSTEM_PYTHON,
                 {QString(VEXA_TEST_DATA) + "/xlsx_as_csv.py", QString::fromStdString(path)});
    reader.waitForFinished(60000);
    return reader.readAllStandardOutput().toStdString() +
           reader.readAllStandardError().toStdString();
}

TEST(XlsxWorkbook, StreamedRowsReadBackAsGiven) {
    using K = WorkbookCell::Kind;
    testsupport::TempDir dir;
    const std::string path = dir.file("book.xlsx");
    std::string problem;
    auto book = exchange::XlsxWorkbook::begin(path, problem);
    ASSERT_TRUE(book) << problem;
    ASSERT_TRUE(book->addSheet("样品", 1, /*streamRows=*/true));
    book->writeRow({cell(K::Text, "n"), cell(K::Text, "gap"), cell(K::Text, "name"),
                    cell(K::Text, "date"), cell(K::Text, "value")});
    const int rows = 30000;  // more than one piece of the stream
    for (int i = 1; i <= rows; ++i) {
        book->writeRow({cell(K::Number, std::to_string(i), 0), cell(K::Empty, ""),
                        cell(K::Text, i == 1   ? "<A&B> \"x\""
                                      : i == 2 ? "y\x01z"
                                               : "漂白棉"),
                        cell(K::Date, "2026-02-28"), cell(K::Number, "-0.79", 2, 0x00B050)});
    }
    ASSERT_TRUE(book->addSheet("统计"));
    book->writeRow({cell(K::Text, "平均"), cell(K::Number, "93.05")});
    ASSERT_TRUE(book->finish(problem)) << problem;
    book.reset();

    const std::string read = readBack(path);
    EXPECT_EQ(
        read.substr(0, read.find('\n', read.find('\n', read.find('\n') + 1) + 1) + 1),
        // A control character is kept as the spreadsheet's escape (Excel shows it as the
        // character; openpyxl gives the escape as it stands).
        "n,gap,name,date,value\n1,,<A&B> \"x\",2026-02-28,-0.79\n2,,y_x0001_z,2026-02-28,-0.79\n")
        << read.substr(0, 300);
    EXPECT_NE(read.find("\n30000,,漂白棉,2026-02-28,-0.79\n#sheets 样品,统计\n"),
              std::string::npos);
    EXPECT_NE(read.find("#freeze A2\n"), std::string::npos);
    EXPECT_NE(read.find("#types n,n,s,d,n"), std::string::npos)
        << read.substr(read.find("#sheets"));
    EXPECT_NE(read.find("#font 4 FF00B050"), std::string::npos);
    EXPECT_NE(read.find("#stat 平均\t93.05"), std::string::npos);

    // Every part of the package is whole (its CRC and sizes as the zip says).
    QProcess test;
    test.start("unzip", {"-tq", QString::fromStdString(path)});
    ASSERT_TRUE(test.waitForFinished(30000));
    EXPECT_EQ(test.exitCode(), 0) << test.readAll().toStdString();
}

}  // namespace
