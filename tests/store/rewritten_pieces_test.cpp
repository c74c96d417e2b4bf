// A project file rewritten a piece at a time gives the bytes a save of the same table changed
// the same way gives: every file of the test data (one ending without a line end, one cut after
// a date, one whose samples stop at an empty line, one of the header alone), in pieces of every
// size.
#include "store/rewritten_pieces.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/project_file.h"
#include "store/sample_table.h"
#include "tests/support/temp_dir.h"

namespace store {
namespace {

// Every piece the source gives, joined (at most 10,000 of them: a source that never ends fails).
std::string joined(const PieceSource& next) {
    std::string bytes;
    std::string_view piece;
    int pieces = 0;
    while (next(piece) && !piece.empty() && ++pieces < 10000)
        bytes += piece;
    return bytes;
}

TEST(RewrittenPieces, AreTheSaveOfTheSameTableChangedTheSameWay) {
    const auto change = [](Sample& s) { s.dEstar += 1.25; };
    for (const char* name : {"ten_samples.col", "no_final_line_end.col", "cut_after_date.col",
                             "empty_line_ends_samples.col", "header_only.col", "near_whites.col"}) {
        SCOPED_TRACE(name);
        const std::string path = std::string(VEXA_TEST_DATA) + "/" + name;
        SampleTable table;
        ASSERT_EQ(loadTableFromBytes(table, testsupport::readBytes(path)), 0);
        for (int i = 0; i < table.count; ++i)
            change(table.records[i]);
        const std::string expected = projectFileBytes(table);
        for (const std::size_t pieceBytes :
             {std::size_t{1}, std::size_t{300}, std::size_t{1} << 20}) {
            SCOPED_TRACE(pieceBytes);
            EXPECT_EQ(joined(rewrittenPieces(path, change, pieceBytes)), expected);
        }
    }
}

// A file of several pieces, each read on two cores and the next one ahead: lines without a name
// among the others (in both halves of a piece, at its edges), CR LF line ends, and an empty line
// in the file's third piece that ends the samples — read as the whole file is read.
TEST(RewrittenPieces, ALargeFileReadOnTwoCoresIsReadAsAWhole) {
    testsupport::TempDir dir;
    const std::string ten =
        testsupport::readBytes(std::string(VEXA_TEST_DATA) + "/ten_samples.col");
    const std::size_t firstLineEnd = ten.find('\n');
    std::string bytes = ten.substr(0, firstLineEnd + 1);
    std::vector<std::string> lines;
    for (std::size_t at = firstLineEnd + 1; at < ten.size();) {
        const std::size_t end = ten.find('\n', at);
        lines.push_back(ten.substr(at, end - at));
        at = end == std::string::npos ? ten.size() : end + 1;
    }
    for (int i = 0; i < 12000; ++i) {
        std::string line = lines[static_cast<std::size_t>(i) % lines.size()];
        if (i % 97 == 0 || i % 1700 == 1699) line = "000000  2006-08-07 1.00";  // no name
        bytes += line + (i % 2 ? "\r\n" : "\n");
        if (i == 9000) bytes += "\n";  // the samples end here
    }
    const std::string path = dir.file("large.col");
    testsupport::writeBytes(path, bytes);
    SampleTable table;
    ASSERT_EQ(loadTableFromBytes(table, bytes), 0);
    ASSERT_GT(table.count, 8000);
    ASSERT_LT(table.count, 9000);
    const std::string expected = projectFileBytes(table);
    ASSERT_GT(expected.size(), 1u << 20) << "more than a piece";
    EXPECT_EQ(joined(rewrittenPieces(path, [](Sample&) {})), expected);
}

TEST(RewrittenPieces, FailWhenTheFileCannotBeRead) {
    testsupport::TempDir dir;
    const PieceSource next = rewrittenPieces(dir.file("missing.col"), [](Sample&) {});
    std::string_view piece;
    bool read = true;
    for (int i = 0; i < 3 && read; ++i)
        read = next(piece) && !piece.empty();
    EXPECT_FALSE(read);
}

}  // namespace
}  // namespace store
