// A project file rewritten a piece at a time gives the bytes a save of the same table changed
// the same way gives: every file of the test data (one ending without a line end, one cut after
// a date, one whose samples stop at an empty line, one of the header alone), in pieces of every
// size.
#include "store/rewritten_pieces.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "store/project_file.h"
#include "store/sample_table.h"
#include "tests/support/temp_dir.h"

namespace store {
namespace {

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
            const PieceSource next = rewrittenPieces(path, change, pieceBytes);
            std::string joined;
            std::string_view piece;
            int pieces = 0;
            while (next(piece) && !piece.empty() && ++pieces < 10000)
                joined += piece;
            EXPECT_EQ(joined, expected);
        }
    }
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
