// Text where it meets a person: GBK names both ways, texts cut to what a GBK field holds, and the
// verdict words as the colour library gives them.
#include "text/text.h"

#include <gtest/gtest.h>

#include "tests/support/gbk.h"
#include "tests/support/temp_dir.h"
#include "text/project_standard_file.h"
#include "text/verdict_word.h"

namespace {

// Names come as GBK bytes: plain ASCII takes the short way, the rest one shared decoder, and a
// name cut inside a character never changes the next one.
TEST(Text, GbkNamesDecodeTheSameEveryWay) {
    const struct {
        std::string bytes;
        QString text;
    } cases[] = {
        {"A001", "A001"},
        {"", ""},
        {"\xD1\xF9\xC6\xB7", "样品"},
        {"B-\xB1\xEA\xD7\xBC 7", "B-标准 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(text::fromGbk(c.bytes), c.text);
        EXPECT_EQ(text::toGbk(c.text).value_or("?"), c.bytes);
    }
    // The first byte of a character, alone at the end: kept, shown as a bad byte is.
    EXPECT_EQ(text::fromGbk("AB\xD1"), QString("AB") + QChar(QChar::ReplacementCharacter));
    EXPECT_EQ(text::fromGbk("\xD1\xF9\xC6"), QString("样") + QChar(QChar::ReplacementCharacter));
    EXPECT_EQ(text::fromGbk("\xF9\xC6\xB7"), text::fromGbk("\xF9\xC6\xB7"))
        << "nothing carried over";
    EXPECT_EQ(text::fromGbk("\xD1\xF9"), "样");
}

// A prompt's answer is kept in a field of so many GBK bytes: characters GBK has no form for are
// left out, and the cut never halves a character (two bytes each for the Chinese ones).
TEST(Text, FitToGbkKeepsWholeCharactersWithinTheLimit) {
    const struct {
        QString text;
        std::size_t maxBytes;
        QString kept;
    } cases[] = {
        {"A001", 31, "A001"},
        {"样品名", 4, "样品"},
        {"样品名", 5, "样品"},
        {"AB样", 3, "AB"},
        {"A\U0001F600B", 31, "AB"},  // an emoji: no GBK form
        {"", 0, ""},
        {"样", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + std::to_string(c.maxBytes));
        const QString kept = text::fitToGbk(c.text, c.maxBytes);
        EXPECT_EQ(kept, c.kept);
        EXPECT_LE(text::toGbk(kept).value_or(std::string(100, '?')).size(), c.maxBytes);
    }
    EXPECT_FALSE(text::toGbk(QString::fromUtf8("\xF0\x9F\x98\x80")).has_value())
        << "never a substituted question mark";
}

TEST(Text, VerdictWordsReadAsTheColourLibraryWritesThem) {
    const struct {
        color::Verdict verdict;
        const char* word;
    } cases[] = {
        {color::Verdict::Pass, "合格"},           {color::Verdict::Cast, "偏色"},
        {color::Verdict::OutOfTolerance, "超差"}, {color::Verdict::Light, "偏亮"},
        {color::Verdict::Yellow, "偏黄"},         {color::Verdict::LowWhiteness, "白度低"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(text::verdictWord(c.verdict), QString::fromUtf8(c.word));
    }
}

// The side file naming a project's standard is GBK on disk, as every text file the program
// writes; one an earlier release wrote in UTF-8 reads as well; a name GBK cannot hold writes
// nothing.
TEST(Text, TheStandardsSideFileIsGbk) {
    testsupport::TempDir dir;
    const std::string project = dir.file("批次.col");
    const std::string side = store::projectStandardPath(project);
    const struct {
        const char* name;
        bool gbkOnDisk;  // 隆's GBK bytes read as UTF-8's "¡": that one is kept in UTF-8
    } cases[] = {{"漂白棉 A-12", true}, {"Plain 7", true}, {"隆", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store::ProjectStandard standard;
        standard.name = c.name;
        standard.version = 3;
        standard.hasLab = true;
        standard.L = 94.8, standard.a = 0.6, standard.b = -3.8;
        ASSERT_TRUE(text::saveProjectStandard(project, standard));
        const std::string bytes = testsupport::readBytes(side);
        const std::string onDisk = c.gbkOnDisk ? testsupport::toGbk(c.name) : c.name;
        EXPECT_NE(bytes.find("standard=" + onDisk + "\r\n"), std::string::npos) << bytes;
        EXPECT_EQ(text::loadProjectStandard(project), standard);
    }
    // Written before the file was GBK.
    testsupport::writeBytes(side, "standard=漂白棉 A-12\r\nversion=2\r\n");
    const auto older = text::loadProjectStandard(project);
    ASSERT_TRUE(older);
    EXPECT_EQ(older->name, "漂白棉 A-12");
    EXPECT_EQ(older->version, 2);
    // No GBK form: refused, the file as it was.
    store::ProjectStandard emoji;
    emoji.name = "红\xF0\x9F\x98\x80";
    emoji.version = 1;
    EXPECT_FALSE(text::saveProjectStandard(project, emoji));
    EXPECT_EQ(text::loadProjectStandard(project)->name, "漂白棉 A-12");
    EXPECT_TRUE(text::saveProjectStandard(project, std::nullopt));
    EXPECT_FALSE(text::loadProjectStandard(project));
}

}  // namespace
