// The language a person reads the program in: Chinese (the texts as the program writes them) or
// English (Qt's translation of them, translations/vexa_en.ts). The operator's choice in
// vexa-cm.ini (language=zh|en), else the system's locale: Chinese for zh_*, and where the
// locale says nothing (C, POSIX, unset) so every script run in the C locale reads as before;
// English for any other.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace text {

enum class Language { Chinese, English };

// The key vexa-cm.ini keeps the choice under, and its words.
inline constexpr const char* kLanguageKey = "language";
std::string_view languageWord(Language language);  // "zh", "en"
std::optional<Language> languageOfWord(std::string_view word);

// The language a locale name asks for ("en_US.UTF-8", "zh_CN.GBK", "C", "").
Language languageOfLocale(std::string_view locale);
// The locale the process was started in: LC_ALL, else LC_MESSAGES, else LANG.
std::string processLocale();
// The choice of vexa-cm.ini in `folder`, else the process's locale.
Language chosenLanguage(const QString& folder);

// Installs the translations of `language` (the program's and Qt's own dialog texts) in the
// running application; Chinese takes any English out again. False when the translation cannot
// be loaded (the texts then stay Chinese).
bool useLanguage(Language language);
// The language the texts are read in now.
Language currentLanguage();

// The language of a report: Chinese, English, or both (each caption Chinese first, "测试报告
// Test Report", for buyers and auditors who read one of the two). Words: "zh", "en", "zh+en".
enum class Wording { Chinese, English, Both };
std::optional<Wording> wordingOfWord(std::string_view word);
// The wording of the language in force.
Wording wordingInForce();

// The reports' language the operator chose (report_language=zh|en|zh+en in vexa-cm.ini in
// `folder`), else the language in force.
inline constexpr const char* kReportLanguageKey = "report_language";
Wording reportWording(const QString& folder);
std::string_view wordingWord(Wording wording);

// The English of a text of the program's (UTF-8 Chinese, in `context`), whatever language is in
// force: from the compiled-in translation.
QString englishOf(const char* context, const char* source);
// `source` as `wording` words it: itself, its English, or both ("测试报告 Test Report").
QString worded(Wording wording, const char* context, const char* source);

// A text of the program's in the language in force: `source` (UTF-8 Chinese) looked up in
// `context`. Marked for lupdate where it is written with QT_TRANSLATE_NOOP.
QString translated(const char* context, const char* source, const char* disambiguation = nullptr);

}  // namespace text
