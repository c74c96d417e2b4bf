// Text where it meets a person: GBK names both ways, texts cut to what a GBK field holds, and the
// verdict words as the colour library gives them.
#include "text/text.h"

#include <gtest/gtest.h>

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
        {color::Verdict::Pass, "合格"},          {color::Verdict::Cast, "偏色"},
        {color::Verdict::OutOfTolerance, "超差"}, {color::Verdict::Light, "偏亮"},
        {color::Verdict::Yellow, "偏黄"},        {color::Verdict::LowWhiteness, "白度低"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(text::verdictWord(c.verdict), QString::fromUtf8(c.word));
    }
}

}  // namespace
