/*
 * Writes exact bytes to temporary files and reads them back through LineReader, one line per call
 * with a limit on the bytes kept. A read returns the length of the line it stored, or a negative
 * code at the end of the file, so an empty line (0) and the end stay distinct.
 */
#include "store/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace store {
namespace {

class TextFileTest : public testing::Test {
  protected:
    std::string write(const std::string& bytes) {
        const auto path =
            std::filesystem::temp_directory_path() /
            ("vexa_text_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + std::to_string(counter_++));
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before a reader opens it. Binary mode keeps CR and LF as given.
        std::ofstream(path, std::ios::binary) << bytes;
        paths_.push_back(path);
        return path.string();
    }
    void TearDown() override {
        for (const auto& p : paths_)
            std::filesystem::remove(p);
    }

  private:
    std::vector<std::filesystem::path> paths_;
    int counter_ = 0;
};

struct Read {
    int result;
    std::string line;
};

TEST_F(TextFileTest, LineEndsAndLimits) {
    // With limit 4, "abc\r\n" gives 3 because the CR belongs to the line end, but "abc\rX\r\n"
    // gives 4 because X follows the CR. Strings holding a NUL need an explicit length.
    const struct {
        const char* name;
        std::string bytes;
        std::size_t limit;
        std::vector<Read> reads;
    } cases[] = {
        {"CR LF and LF", "a\r\nbc\n", 100, {{1, "a"}, {2, "bc"}, {-2, ""}}},
        {"lone CR is data", std::string("a\rb\r\n", 5), 100, {{3, "a\rb"}, {-2, ""}}},
        {"CR at the end of the file", "x\r", 100, {{2, "x\r"}, {-2, ""}}},
        {"empty file", "", 100, {{-2, ""}}},
        {"empty line", "\r\n\nz", 100, {{0, ""}, {0, ""}, {1, "z"}, {-2, ""}}},
        {"long line cut, rest skipped", "abcdef\r\nxy", 3, {{3, "abc"}, {2, "xy"}, {-2, ""}}},
        {"CR behind a full line dropped", "abc\r\n", 4, {{3, "abc"}, {-2, ""}}},
        {"CR inside a cut line kept", "abc\rX\r\n", 4, {{4, "abc\r"}, {-2, ""}}},
        {"NUL bytes are data", std::string("a\0b\r\n", 5), 100, {{3, std::string("a\0b", 3)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineReader reader;
        ASSERT_TRUE(reader.open(write(c.bytes)));
        // Old contents must be replaced even when the first read finds the end of the file.
        std::string line = "junk";
        for (const Read& want : c.reads) {
            EXPECT_EQ(reader.readLine(line, c.limit), want.result);
            EXPECT_EQ(line, want.line);
        }
    }
}

TEST_F(TextFileTest, LinesAcrossTheReadBufferAndAMegabyteLine) {
    std::string bytes(100000, 'q');
    bytes += "\r\n";
    bytes += std::string(1 << 20, 'w');
    bytes += "\r\nlast";
    LineReader reader;
    ASSERT_TRUE(reader.open(write(bytes)));
    std::string line;
    EXPECT_EQ(reader.readLine(line, 4095), 4095);
    EXPECT_EQ(line, std::string(4095, 'q'));
    // The unread rest of the q line was skipped, so this read already starts on the line of w.
    EXPECT_EQ(reader.readLine(line, 4095), 4095);
    EXPECT_EQ(reader.readLine(line, 4095), 4);
    EXPECT_EQ(line, "last");
    EXPECT_EQ(reader.readLine(line, 4095), kEndOfFile);
}

TEST_F(TextFileTest, MissingFileCannotBeOpened) {
    LineReader reader;
    EXPECT_FALSE(reader.open("/nonexistent/folder/file.col"));
}

}  // namespace
}  // namespace store
