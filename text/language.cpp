/*
 * Decides between Chinese and English for the program and words its texts accordingly. Source
 * strings are Chinese, so Chinese needs no lookup and stands in wherever a translation is missing.
 * A stored setting wins over the process locale, and useLanguage then installs the translators and
 * records the language in force, which the wording defaults read. Report wording goes through a
 * separate translator, so it can differ from the language on screen.
 */
#include "text/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>

#include "store/key_value_settings.h"

namespace text {
namespace {

Language inForce = Language::Chinese;

// Static because installing a translator does not hand over ownership: the object has to outlive
// its installation.
QTranslator& programTranslator() {
    static QTranslator translator;
    return translator;
}

QTranslator& qtTranslator() {
    static QTranslator translator;
    return translator;
}

}  // namespace

std::string_view languageWord(Language language) {
    return language == Language::English ? "en" : "zh";
}

std::optional<Language> languageOfWord(std::string_view word) {
    if (word == "zh") return Language::Chinese;
    if (word == "en") return Language::English;
    return std::nullopt;
}

// An unset or plain locale counts as Chinese: "", "C.UTF-8" and "zh_CN.UTF-8" give Chinese,
// "de_DE.UTF-8" gives English.
Language languageOfLocale(std::string_view locale) {
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C." ||
        locale.substr(0, 2) == "zh")
        return Language::Chinese;
    return Language::English;
}

std::string processLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, so the next name is tried.
        if (value && *value) return value;
    }
    return {};
}

Language chosenLanguage(const QString& folder) {
    const auto chosen = store::readSetting(
        QDir(folder).filePath(store::kProgramSettingsFileName).toStdString(), kLanguageKey);
    if (chosen) {
        // An unknown word, such as "fr", falls through to the locale as if nothing were stored.
        if (const auto language = languageOfWord(*chosen)) return *language;
    }
    return languageOfLocale(processLocale());
}

bool useLanguage(Language language) {
    // Both come out first, so repeated calls neither stack translators nor leave the previous
    // language's texts active. If the English then fails to load, Chinese stays in force.
    QCoreApplication::removeTranslator(&programTranslator());
    QCoreApplication::removeTranslator(&qtTranslator());
    inForce = Language::Chinese;
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (language == Language::Chinese) {
        // Qt's own dialogs (the file dialog's buttons) in Chinese too.
        if (qtTranslator().load("qtbase_zh_CN", qtTranslations))
            QCoreApplication::installTranslator(&qtTranslator());
        return true;
    }
    // The program's English is compiled in; Qt's own dialog texts are English without one.
    if (!programTranslator().load(":/i18n/vexa_en.qm")) return false;
    QCoreApplication::installTranslator(&programTranslator());
    inForce = Language::English;
    return true;
}

Language currentLanguage() {
    return inForce;
}

std::optional<Wording> wordingOfWord(std::string_view word) {
    if (word == "zh") return Wording::Chinese;
    if (word == "en") return Wording::English;
    if (word == "zh+en") return Wording::Both;
    return std::nullopt;
}

// Never gives Both; that comes only from an explicit choice.
Wording wordingInForce() {
    return inForce == Language::English ? Wording::English : Wording::Chinese;
}

std::string_view wordingWord(Wording wording) {
    switch (wording) {
        case Wording::Chinese: return "zh";
        case Wording::English: return "en";
        case Wording::Both: return "zh+en";
    }
    return "zh";
}

Wording reportWording(const QString& folder) {
    const auto chosen = store::readSetting(
        QDir(folder).filePath(store::kProgramSettingsFileName).toStdString(), kReportLanguageKey);
    if (chosen) {
        if (const auto wording = wordingOfWord(*chosen)) return *wording;
    }
    // Follows the language in force, so useLanguage has to run before this default means anything.
    return wordingInForce();
}

QString englishOf(const char* context, const char* source) {
    // A translator of its own, never installed: a Chinese program still prints English reports.
    static QTranslator english;
    static const bool loaded = english.load(":/i18n/vexa_en.qm");
    const QString found = loaded ? english.translate(context, source) : QString();
    // An untranslated text comes back empty and is shown in its Chinese source form.
    return found.isEmpty() ? QString::fromUtf8(source) : found;
}

QString worded(Wording wording, const char* context, const char* source) {
    switch (wording) {
        case Wording::Chinese: return QString::fromUtf8(source);
        case Wording::English: return englishOf(context, source);
        case Wording::Both: {
            const QString english = englishOf(context, source);
            const QString chinese = QString::fromUtf8(source);
            // Equal texts mean there is no separate English, so the word is not printed twice.
            // With English "Pass", "合格" becomes "合格 Pass".
            return english == chinese ? chinese : chinese + " " + english;
        }
    }
    return QString::fromUtf8(source);
}

// Depends on the installed translators, unlike worded.
QString translated(const char* context, const char* source, const char* disambiguation) {
    return QCoreApplication::translate(context, source, disambiguation);
}

}  // namespace text
