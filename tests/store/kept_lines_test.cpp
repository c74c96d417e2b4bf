// A save writes the lines of samples that did not change as they were read, and formats the
// rest: the file is byte for byte what formatting every line anew gives.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "store/project_file.h"
#include "store/sample_table.h"
#include "tests/support/temp_dir.h"

namespace store {
namespace {

// Lines as the writer writes them and as other programs or hands may have left them.
const std::string kWritten =
    "000000 A001 2006-08-07 78.50 83.20 88.90 0.3132 0.3320 93.10 -0.79 0.31 0.00 -0.00 -0.00 "
    "0.00 91.21 -0.78 0.28 0.00 0.00 -0.00 0.00 0.85 0.00 158.68 0.11 0.00 5.00 0.00 0.00 83.39 "
    "81.94 1.15 91.18 82.39 81.71 0.20 4.19";

struct LineCase {
    const char* what;
    std::string from;
    std::string to;
    bool writesBack;
};

std::string changed(const std::string& from, const std::string& to) {
    std::string line = kWritten;
    const std::size_t at = line.find(from);
    return at == std::string::npos ? std::string() : line.replace(at, from.size(), to);
}

TEST(KeptLines, LinesWrittenBackAsRead) {
    const std::vector<LineCase> cases = {
        {"as the writer writes it", "", "", true},
        {"another number", "000000", "123456", true},
        {"minus zero", " -0.79 ", " -0.00 ", true},
        {"the largest value that fits", " 158.68 ", " 999999999999.99 ", true},
        {"a decimal short", " 78.50 ", " 78.5 ", false},
        {"x to two decimals", " 0.3132 ", " 0.31 ", false},
        {"a leading zero", " 93.10 ", " 093.10 ", false},
        {"a plus sign", " 93.10 ", " +93.10 ", false},
        {"an exponent", " 93.10 ", " 9.31e1 ", false},
        {"two blanks", " 93.10 ", "  93.10 ", false},
        {"a number of five digits", "000000 ", "00000 ", false},
        {"a short year", "2006-08-07", "206-08-07", false},
        {"a month of one digit", "2006-08-07", "2006-8-07 ", false},
        {"a name with a DEL byte", "A001",
         "A\x7F"
         "01",
         false},
        {"more than fifteen characters", " 158.68 ", " 1000000000000.00 ", false},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = c.from.empty() ? kWritten : changed(c.from, c.to);
        ASSERT_FALSE(line.empty());
        Sample sample{};
        readsample(sample, line);
        EXPECT_EQ(writesBackAsRead(line, sample), c.writesBack);
        // What the writer gives for what was read, the line's number aside.
        EXPECT_EQ(datetostr(sample, 0).substr(6) == line.substr(6), c.writesBack);
    }
    Sample sample{};
    readsample(sample, kWritten + " ");
    EXPECT_FALSE(writesBackAsRead(kWritten + " ", sample)) << "a blank at the end";
}

std::string projectOf(const std::vector<std::string>& lines) {
    std::string bytes = btstr() + "\r\n";
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The bytes of the same table with no kept lines: every line formatted.
std::string formattedAnew(const SampleTable& table) {
    SampleTable copy;
    copy.records = allocateSampleBlock(table.capacity);
    copy.capacity = table.capacity;
    copy.count = table.count;
    for (int i = 0; i < table.count; ++i)
        copy.records[i] = table.records[i];
    return projectFileBytes(copy);
}

// A project opened as the program opens it: its lines kept, the file read again on saving.
class KeptLinesSave : public testing::Test {
  protected:
    void SetUp() override {
        // A written line, a line of another program's (one decimal), a written line again.
        const std::string other = changed(" 78.50 ", " 78.5 ");
        testsupport::writeBytes(
            path_, projectOf({kWritten, changed("A001", "B002"), other, changed("A001", "C003")}));
        ASSERT_EQ(MapCache(table_, path_, 4, KeepLines::Yes), 0);
        ASSERT_EQ(table_.count, 4);
    }
    // The bytes a save writes now, and how many of its lines were copied.
    std::string saved(int& copied, std::vector<KeptLine>* written = nullptr) {
        return projectFileBytes(table_, written, &copied);
    }
    testsupport::TempDir dir_;
    const std::string path_ = dir_.file("kept.col");
    SampleTable table_;
};

TEST_F(KeptLinesSave, UnchangedLinesAreCopiedChangedOnesFormatted) {
    EXPECT_EQ(table_.lines[2].bytes, 0u) << "a line the writer would not write is not kept";
    table_.records[1].astar = -0.5;  // changed since it was read
    int copied = 0;
    const std::string bytes = saved(copied);
    EXPECT_EQ(copied, 2) << "the first and the last";
    EXPECT_EQ(bytes, formattedAnew(table_));
    EXPECT_NE(bytes.find("000001 B002 2006-08-07 78.50 83.20 88.90 0.3132 0.3320 93.10 -0.50"),
              std::string::npos);
    EXPECT_NE(bytes.find("000002 A001 2006-08-07 78.50 "), std::string::npos)
        << "another program's line is written as the writer writes it";
}

// The file changed behind the program's back (or is gone): nothing is copied from it that is
// not the sample's line, so the save writes what the program holds.
TEST_F(KeptLinesSave, AFileChangedSinceItWasReadIsNoSource) {
    std::string file = testsupport::readBytes(path_);
    file.replace(file.find("A001 2006-08-07 78.50"), 21, "A001 2006-08-07 78.51");
    testsupport::writeBytes(path_, file);
    int copied = 0;
    EXPECT_EQ(saved(copied), formattedAnew(table_));
    EXPECT_EQ(copied, 2) << "B002's and C003's lines are as they were";
    std::filesystem::remove(path_);
    EXPECT_EQ(saved(copied), formattedAnew(table_));
    EXPECT_EQ(copied, 0);
}

// SipHash-2-4 as its authors give it: key 00…0f, message 00…0e.
TEST(KeptLines, TheBytesCheckIsSipHash) {
    const std::uint64_t key[2] = {0x0706050403020100ull, 0x0F0E0D0C0B0A0908ull};
    std::string message;
    for (char c = 0; c < 15; ++c)
        message += c;
    EXPECT_EQ(sipHash24(key, message), 0xA129CA6149BE45E5ull);
    EXPECT_EQ(sipHash24(key, ""), 0x726FDB47DD0E0E31ull);
}

// An edit made to keep an unkeyed check (the check of a mix anyone can undo: two words changed so
// that the state comes back) is no longer taken for the line: the save writes the sample.
TEST_F(KeptLinesSave, AnEditForgedToKeepACheckIsNotCopied) {
    // The mix a line's bytes were once checked with, and its state after `words` words.
    const auto mix = [](std::uint64_t state, std::uint64_t word) {
        state = (state ^ word) * 0x9E3779B97F4A7C15ull;
        return state ^ (state >> 29);
    };
    const auto unmix = [](std::uint64_t state) {  // the inverse of mix's final fold and product
        state ^= state >> 29;
        state ^= state >> 58;
        std::uint64_t inverse = 0x9E3779B97F4A7C15ull;  // Newton's steps for the odd constant's
        for (int i = 0; i < 6; ++i)                     // inverse modulo 2^64
            inverse *= 2 - 0x9E3779B97F4A7C15ull * inverse;
        return state * inverse;
    };
    std::string file = testsupport::readBytes(path_);
    const std::size_t at = table_.lines[0].at;
    const std::string line = file.substr(at, table_.lines[0].bytes);
    const auto wordAt = [&](const std::string& bytes, std::size_t i) {
        std::uint64_t w = 0;
        std::memcpy(&w, bytes.data() + 8 * i, 8);
        return w;
    };
    std::uint64_t state = 0x13198A2E03707344ull ^ line.size(), forged = state;
    std::string edited = line;
    for (std::size_t i = 0; i < 4; ++i)
        state = forged = mix(state, wordAt(line, i));
    // Word 4 made to read "99.99 88" …, word 5 chosen so that both states meet again.
    std::uint64_t changedWord = 0;
    std::memcpy(&changedWord, "99.99 88", 8);
    std::memcpy(edited.data() + 32, &changedWord, 8);
    forged = mix(forged, changedWord);
    state = mix(state, wordAt(line, 4));
    const std::uint64_t wanted = mix(state, wordAt(line, 5));
    const std::uint64_t meeting = unmix(wanted) ^ forged;
    ASSERT_EQ(mix(forged, meeting), wanted) << "the old check kept";
    std::memcpy(edited.data() + 40, &meeting, 8);
    file.replace(at, line.size(), edited);
    testsupport::writeBytes(path_, file);
    int copied = 0;
    EXPECT_EQ(saved(copied), formattedAnew(table_)) << "the sample's line, not the forged bytes";
    EXPECT_EQ(copied, 2) << "B002's and C003's lines are as they were";
}

TEST_F(KeptLinesSave, EditsMovesAndAppendsWriteWhatFormattingAnewGives) {
    table_.records[2].wy = 1e20;  // clamped on writing
    std::strcpy(table_.records[3].name, "D004");
    table_.records[0].name[0] = '\0';
    RemapCache(table_);
    --table_.count;
    SampleTable more;
    ASSERT_EQ(loadTableFromBytes(more, projectOf({kWritten}), KeepLines::Yes), 0);
    ASSERT_EQ(appendTable(table_, more), 0);
    ASSERT_EQ(table_.count, 4);
    int copied = 0;
    const std::string bytes = saved(copied);
    EXPECT_EQ(bytes, formattedAnew(table_));
    EXPECT_EQ(copied, 1) << "B002's line went with it to the first place";
    EXPECT_EQ(bytes.find("000000 B002 "), btstr().size() + 2);
}

TEST_F(KeptLinesSave, WrittenLinesAreKeptForTheNextSave) {
    table_.records[2].astar = -0.25;
    std::vector<KeptLine> written;
    int copied = 0;
    const std::string bytes = saved(copied, &written);
    EXPECT_EQ(copied, 3);
    const std::string next = dir_.file("next.col");
    testsupport::writeBytes(next, bytes);
    keepWrittenLines(table_, next, std::move(written));
    EXPECT_EQ(saved(copied), bytes);
    EXPECT_EQ(copied, 4) << "every line is kept now, the one formatted last time too";
    table_.records[3].l = 1.0;
    EXPECT_EQ(saved(copied), formattedAnew(table_));
    EXPECT_EQ(copied, 3) << "the changed sample's line is formatted, the rest copied";
}

TEST_F(KeptLinesSave, PiecesJoinToTheWholeFile) {
    table_.records[1].astar = -0.5;
    for (const std::size_t pieceBytes : {std::size_t{1}, std::size_t{300}, std::size_t{1} << 20}) {
        SCOPED_TRACE(pieceBytes);
        const PieceSource next = projectFilePieces(table_, pieceBytes);
        std::string joined;
        int pieces = 0;
        for (std::string_view piece; next(piece) && !piece.empty() && pieces < 100; ++pieces)
            joined += piece;
        EXPECT_EQ(joined, projectFileBytes(table_));
        EXPECT_EQ(pieces, pieceBytes == 1 ? 5 : pieceBytes == 300 ? 3 : 1);
    }
}

}  // namespace
}  // namespace store
