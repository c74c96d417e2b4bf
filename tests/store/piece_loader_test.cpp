// A project read piece by piece (the outbox keeps a large save that way) gives exactly the
// samples of the whole file read at once, wherever the blocks it was read in were cut.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "store/project_file.h"
#include "store/sample_table.h"
#include "tests/support/temp_dir.h"

namespace store {
namespace {

std::string lineOf(const char* name, double x) {
    Sample s{};
    std::strncpy(s.name, name, kNameMaxBytes);
    s.year = 2026, s.month = 12, s.day = 17;
    s.X = x, s.Y = 83.2, s.Z = 88.9, s.Lstar = 93.1;
    return datetostr(s, 0);
}

// Files the whole reader treats in its own ways: line ends, stops, long lines, no header.
std::vector<std::string> files() {
    const std::string header = btstr();
    const std::string a = lineOf("A001", 78.5), b = lineOf("B002", 1e20),
                      c = lineOf("C003", -0.001);
    std::string many = header + "\r\n";
    for (int i = 0; i < 3000; ++i)
        many += lineOf(("S" + std::to_string(i)).c_str(), i * 0.01) + (i % 2 ? "\n" : "\r\n");
    return {
        "",
        header,
        header + "\r\n",
        header + "\r\n" + a + "\r\n" + b + "\r\n" + c + "\r\n",
        header + "\r\n" + a + "\r\n" + b + "\r\n" + c,         // no line end after the last
        header + "\r\n" + a + "\r\n\r\n" + b + "\r\n",         // an empty line stops reading
        "\r\n" + a + "\r\n",                                   // an empty header: no samples
        header + "\r\n" + a + "\r\n       \r\n" + c + "\r\n",  // a line without a name
        header + "\r\n" + a + std::string(20000, '7') + "\r\n" + c + "\r\n",  // a long line
        header + "\r\n" + a + std::string(20000, '7') + "\r" + "\n" + c,      // long, CR before LF
        header + "\r" + a + "\r" + c + "\r",            // CR alone: one long line
        std::string(50000, 'x') + "\r\n" + a + "\r\n",  // a header longer than any kept
        many,
    };
}

void expectSameSamples(const SampleTable& whole, const std::vector<Sample>& pieces) {
    ASSERT_EQ(static_cast<std::size_t>(whole.count), pieces.size());
    for (int i = 0; i < whole.count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(datetostr(whole.records[i], i),
                  datetostr(pieces[static_cast<std::size_t>(i)], i));
        EXPECT_EQ(whole.records[i].number, pieces[static_cast<std::size_t>(i)].number);
    }
}

TEST(PieceLoader, AnyCutGivesTheSamplesOfTheWholeFile) {
    std::mt19937 random(28);
    int fileNumber = 0;
    for (const std::string& file : files()) {
        SCOPED_TRACE(fileNumber++);
        SampleTable whole;
        ASSERT_EQ(loadTableFromBytes(whole, file), 0);
        for (const std::size_t blockSize : {std::size_t{1}, std::size_t{7}, std::size_t{4096},
                                            std::size_t{65536}, std::size_t{0}}) {
            SCOPED_TRACE(blockSize);
            LineCutter cutter;
            PieceLoader loader;
            PieceLoader counter;
            int counted = 0;
            std::vector<Sample> samples;
            std::size_t at = 0;
            for (bool last = false; !last;) {
                // 0: blocks of random sizes.
                const std::size_t size =
                    blockSize ? blockSize
                              : std::uniform_int_distribution<std::size_t>(0, 3000)(random);
                const std::string_view block = std::string_view(file).substr(at, size);
                at += block.size();
                last = at >= file.size();
                SampleTable part;
                const std::string_view piece = cutter.cut(block, last);
                ASSERT_EQ(loader.load(piece, part), 0);
                counted += counter.count(piece);
                samples.insert(samples.end(), part.records.get(), part.records.get() + part.count);
            }
            expectSameSamples(whole, samples);
            EXPECT_EQ(counted, whole.count) << "counted without reading the values";
            if (testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace store
