// The program's messages, questions, file dialogs and status lines as an operator who chose
// English meets them: driven through the real menus, every text said is English.
#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "runtime/user_interface.h"
#include "tests/support/app_fixture.h"
#include "tests/support/holds_chinese.h"

namespace {

using testsupport::holdsChinese;
using EnglishMessagesTest = testsupport::EnglishAppTest;

// A command, what it is answered, and a piece of what it must say (in the dialog's title or
// text, a file dialog's title, or the status line).
struct Said {
    const char* what;
    // False leaves the program as it stands. Nothing in the loop closes a project, so rows with
    // false must come before the first row with true.
    bool projectOpen;
    int item;
    // Left empty where the command needs no scripted reply; a null QString in fileAnswers plays
    // the operator cancelling the file dialog.
    std::function<void(runtime::ScriptedDialogs&)> answers;
    // UTF-8, matched case-sensitively as a substring, so the wording around it may change freely.
    const char* expected;
};

TEST_F(EnglishMessagesTest, WhatTheCommandsSayIsEnglish) {
    const Said cases[] = {
        {"batch report, no project", false, MAINBAR_REPORT_BATCH, {}, "Open a file first"},
        {"sign, no project", false, MAINBAR_REPORT_SIGN, {}, "Open a file first"},
        {"average, nothing checked", true, MAINBAR_MEDIT_AVERAGE, {}, "Check at least 2 readings"},
        {"find, not there", true, MAINBAR_MEDIT_SEACH,
         [](runtime::ScriptedDialogs& d) { d.promptAnswers = {"ZZZ"}; }, "holds “ZZZ”"},
        {"delete, nothing checked", true, MAINBAR_MEDIT_DELETE,
         [](runtime::ScriptedDialogs& d) { d.confirmAnswers = {false}; },
         "Delete the current sample A001?"},
        {"shade block", true, MAINBAR_MEDIT_SHADEBLOCK,
         [](runtime::ScriptedDialogs& d) { d.promptAnswers = {QString()}; }, "shade sorting"},
        {"whiteness tolerance", true, MAINBAR_MEDIT_WHITENESSTOL,
         [](runtime::ScriptedDialogs& d) { d.promptAnswers = {QString()}; }, "lower whiteness"},
        {"retire, none chosen",
         true,
         MAINBAR_MEDIT_RETIRESTANDARD,
         {},
         "Choose the standard to retire"},
        {"meter agreement, cancelled", true, MAINBAR_REPORT_AGREEMENT,
         [](runtime::ScriptedDialogs& d) { d.fileAnswers = {QString()}; },
         "Meter agreement: the project of Meter A"},
        {"save as, cancelled", true, MAINBAR_MENU1_SAVEAS,
         [](runtime::ScriptedDialogs& d) { d.fileAnswers = {QString()}; },
         "Save As cancelled, nothing was written"},
        {"import, cancelled", true, MAINBAR_MENU1_IMPORTEXCHANGE,
         [](runtime::ScriptedDialogs& d) { d.fileAnswers = {QString()}; },
         "Import a CGATS or CxF3 File"},
    };
    for (const Said& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each case keeps one command's changes out of the next; showing sample 1
        // makes A001 the current sample that the delete question names.
        if (c.projectOpen) {
            openCopy("ten_samples.col");
            showSample(1);
        }
        // Opening the project or the case before may have left texts behind; without clearing them
        // and the status line, an old message could satisfy this case.
        dialogs.shown.clear();
        dialogs.fileRequests.clear();
        runtime::ShowStatusMessage(ui::panelHandle, QString());
        // Set before the menu runs, because the command asks while it is running. Calling an empty
        // std::function would throw, hence the test.
        if (c.answers) c.answers(dialogs);
        menu(c.item);
        QStringList said;
        for (const auto& shown : dialogs.shown)
            said << shown.title << shown.text;
        // The filters join the text so that they too are searched for Chinese.
        for (const auto& request : dialogs.fileRequests)
            said << request.title << request.filters;
        said << runtime::statusMessage(ui::panelHandle);
        // The line break keeps an expected phrase from matching across the end of one text and the
        // start of the next.
        const QString all = said.join('\n');
        EXPECT_TRUE(all.contains(QString::fromUtf8(c.expected))) << all.toStdString();
        EXPECT_FALSE(holdsChinese(all)) << all.toStdString();
    }
}

}  // namespace
