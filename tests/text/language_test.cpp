// The language chosen (the operator's, else the locale's), and the words read in it: the
// definition's, the verdicts', the core's composed texts; Chinese as it stands.
#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "text/core_words.h"
#include "text/language.h"
#include "text/text.h"
#include "text/verdict_word.h"

namespace {

using text::Language;

TEST(Language, TheLocaleSaysWhichAndSaysChineseWhenItSaysNothing) {
    const struct {
        const char* locale;
        Language language;
    } cases[] = {
        {"en_US.UTF-8", Language::English},
        {"en_GB", Language::English},
        {"de_DE.UTF-8", Language::English},
        {"zh_CN.UTF-8", Language::Chinese},
        {"zh_TW.Big5", Language::Chinese},
        {"C", Language::Chinese},
        {"C.UTF-8", Language::Chinese},
        {"POSIX", Language::Chinese},
        {"", Language::Chinese},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::languageOfLocale(c.locale), c.language) << c.locale;
}

TEST(Language, TheOperatorsChoiceComesBeforeTheLocale) {
    testsupport::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    for (const auto& [line, expected] : {std::pair{"language=en\n", Language::English},
                                         std::pair{"language=zh\n", Language::Chinese}}) {
        testsupport::writeBytes(dir.file("vexa-cm.ini"), std::string("operator=王\n") + line);
        EXPECT_EQ(text::chosenLanguage(folder), expected) << line;
    }
    // A word that names no language is no choice: the locale decides.
    testsupport::writeBytes(dir.file("vexa-cm.ini"), "language=fr\n");
    EXPECT_EQ(text::chosenLanguage(folder), text::languageOfLocale(text::processLocale()));
}

// The core's list of words repeats the colour library's verdict words (lupdate reads only
// written texts): a verdict the library adds without its English shows up here.
TEST(Language, EveryVerdictWordHasItsEnglish) {
    for (int v = 0; v <= static_cast<int>(color::Verdict::LowWhiteness); ++v) {
        const auto verdict = static_cast<color::Verdict>(v);
        EXPECT_NE(text::verdictWordIn(text::Wording::English, verdict),
                  text::fromUtf8(color::verdictUtf8(verdict)))
            << color::verdictUtf8(verdict);
        // A direction beyond its cast limit is one phrase of its own ("Lighter, fail").
        const bool direction = verdict != color::Verdict::Pass && verdict != color::Verdict::Cast &&
                               verdict != color::Verdict::OutOfTolerance;
        if (!direction) continue;
        const std::string phrase = color::componentWordUtf8(verdict, true);
        const QString english = text::coreWordIn(text::Wording::English, phrase);
        EXPECT_NE(english, text::fromUtf8(phrase)) << phrase;
        EXPECT_EQ(text::coreTextIn(text::Wording::English, phrase), english) << phrase;
    }
}

TEST(Language, WordsAreReadInTheLanguageInForce) {
    ASSERT_TRUE(text::useLanguage(Language::English));
    EXPECT_EQ(text::currentLanguage(), Language::English);
    EXPECT_EQ(text::verdictWord(color::Verdict::Pass), "Pass");
    EXPECT_EQ(text::verdictWord(color::Verdict::OutOfTolerance), "Fail");
    EXPECT_EQ(text::verdictWord(color::Verdict::Light), "Lighter");
    // The longer phrase first: "偏亮 超差" is one, not "偏亮" and "超差".
    EXPECT_EQ(text::coreText(std::string_view("偏亮 超差  合格率 90.0%  沾色等级 5.0")),
              "Lighter, fail  Passed 90.0%  Staining grade 5.0");
    EXPECT_EQ(text::coreWord("标准差"), "Std dev");

    ASSERT_TRUE(text::useLanguage(Language::Chinese));
    EXPECT_EQ(text::verdictWord(color::Verdict::Pass), "合格");
    EXPECT_EQ(text::coreText(std::string_view("偏亮 超差  合格率 90.0%")),
              "偏亮 超差  合格率 90.0%");
}

}  // namespace
