/*
 * Asks for the program's language and, separately, for the test report's, and keeps each under its
 * own key in the settings file of the working folder. Both commands show the present choice, turn
 * the position of the button pressed into a language and write it. The program's own language
 * changes at the next start, which the operator is told.
 */
#include "commands/language_command.h"

#include <QCoreApplication>
#include <QDir>

#include "runtime/dialogs.h"
#include "store/key_value_settings.h"
#include "text/language.h"

namespace commands {

void ChooseLanguage(int, int, void*, int) {
    // Asked in both languages: the operator may not read the one in force.
    enum { kChinese, kEnglish, kCancel };
    const int current = text::currentLanguage() == text::Language::English ? kEnglish : kChinese;
    // The answer is a button's position, so the button list and the enum must keep the same order.
    const int choice =
        runtime::ChoicePopup("语言 / Language",
                             QString("程序的语言（现在：%1）\nThe program's language (now: %2)")
                                 .arg(current == kEnglish ? "English" : "中文",
                                      current == kEnglish ? "English" : "中文"),
                             {"中文", "English", "取消 / Cancel"}, kCancel);
    // Any answer but the two languages leaves the setting untouched.
    if (choice != kChinese && choice != kEnglish) return;
    const text::Language chosen =
        choice == kEnglish ? text::Language::English : text::Language::Chinese;
    const std::string ini = QDir::current().filePath(store::kProgramSettingsFileName).toStdString();
    // Written even when the choice equals the running language: after Chinese was changed to
    // English in this session, choosing Chinese again must replace the English already in the
    // file.
    if (!store::writeSetting(ini, text::kLanguageKey, text::languageWord(chosen))) {
        runtime::MessagePopup("语言 / Language",
                              "无法写入 vexa-cm.ini\nvexa-cm.ini cannot be written");
        return;
    }
    // The running language was chosen, so a restart changes nothing and no notice is due.
    if (choice == current) return;
    runtime::MessagePopup("语言 / Language",
                          "下次启动程序时使用所选的语言。\n"
                          "The program speaks the language chosen when it starts again.");
}

void ChooseReportLanguage(int, int, void*, int) {
    const QString title = QCoreApplication::translate("language", "报告语言");
    enum { kChinese, kEnglish, kBoth, kCancel };
    // Looked up from the working folder each time the command runs; whatever is neither English
    // nor both is shown as Chinese.
    const text::Wording now = text::reportWording(QDir::currentPath());
    const QString shown = now == text::Wording::English ? "English"
                          : now == text::Wording::Both  ? "中文 + English"
                                                        : "中文";
    const int choice = runtime::ChoicePopup(
        title, QCoreApplication::translate("language", "测试报告的语言（现在：%1）").arg(shown),
        {"中文", "English", "中文 + English", QCoreApplication::translate("language", "取消")},
        kCancel);
    // The enum runs from 0 to 3, so 0 to 2 are languages; 3 (cancel) and anything outside end
    // here.
    if (choice < kChinese || choice > kBoth) return;
    const text::Wording chosen = choice == kEnglish ? text::Wording::English
                                 : choice == kBoth  ? text::Wording::Both
                                                    : text::Wording::Chinese;
    const std::string ini = QDir::current().filePath(store::kProgramSettingsFileName).toStdString();
    if (!store::writeSetting(ini, text::kReportLanguageKey, text::wordingWord(chosen)))
        runtime::MessagePopup(title,
                              QCoreApplication::translate("language", "无法写入 vexa-cm.ini"));
}

}  // namespace commands
