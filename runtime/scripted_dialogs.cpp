/*
 * Answers dialogs from queues filled beforehand, so no call waits for input unless messages are
 * also shown for real. Each call first appends to `shown`, then takes the front of the queue for
 * its own kind; answers are therefore used in order within a kind, while the order between kinds
 * matters only in `shown`. Messages and previews use no queue and never raise `unexpected`. An
 * empty queue raises it, but a queued answer that matches no button or menu item does not.
 */
#include "runtime/scripted_dialogs.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>

namespace runtime {
namespace {

// Only a null string cancels; an empty but non-null one is passed on as an answer of no text.
std::optional<QString> answerOrCancel(const QString& answer) {
    if (answer.isNull()) return std::nullopt;
    return std::optional<QString>(std::in_place, answer);
}

}  // namespace

void ScriptedDialogs::message(const QString& title, const QString& text) {
    shown.push_back({"message", title, text});
    if (showMessages) QMessageBox::information(dialogParentWidget(), title, text);
}

bool ScriptedDialogs::confirm(const QString& title, const QString& text) {
    shown.push_back({"confirm", title, text});
    if (confirmAnswers.empty()) {
        ++unexpected;
        return false;
    }
    // Copied before the pop, which destroys the queued element.
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

int ScriptedDialogs::choose(const QString& title, const QString& text, const QStringList& buttons,
                            int escape) {
    shown.push_back({"choice", title, text});
    if (choiceAnswers.empty()) {
        ++unexpected;
        return escape;
    }
    const QString answer = choiceAnswers.front();
    choiceAnswers.pop_front();
    // An answer names a button by its words, as an operator would ("保存" for "保存(&S)").
    for (int i = 0; i < buttons.size(); ++i) {
        // The first match wins: with buttons "保存(&S)" and "取消", the answer "取消" returns 1.
        if (buttonWords(buttons[i]) == answer || buttons[i] == answer) return i;
    }
    return escape;
}

std::optional<QString> ScriptedDialogs::prompt(const QString& title, const QString& text,
                                               const QString& initial, std::size_t) {
    shown.push_back({"prompt", title, text});
    // Recorded before the queue is checked, so a prompt without an answer still has its entry
    // here.
    promptInitials.push_back(initial);
    if (promptAnswers.empty()) {
        ++unexpected;
        return std::nullopt;
    }
    const QString answer = promptAnswers.front();
    promptAnswers.pop_front();
    return answerOrCancel(answer);
}

std::optional<QString> ScriptedDialogs::secret(const QString& title, const QString& text) {
    shown.push_back({"secret", title, text});
    if (secretAnswers.empty()) {
        ++unexpected;
        return std::nullopt;
    }
    const QString answer = secretAnswers.front();
    secretAnswers.pop_front();
    return answerOrCancel(answer);
}

std::optional<QString> ScriptedDialogs::selectFile(const FileRequest& request) {
    shown.push_back({"file", request.title, request.defaultSpec});
    fileRequests.push_back(request);
    if (fileAnswers.empty()) {
        ++unexpected;
        return std::nullopt;
    }
    const QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answerOrCancel(answer);
}

QAction* ScriptedDialogs::popupMenu(QMenu& menu, const QPoint&) {
    shown.push_back({"popup", menu.title(), QString()});
    if (popupChoices.empty()) {
        ++unexpected;
        return nullptr;
    }
    const QString choice = popupChoices.front();
    popupChoices.pop_front();
    // Only the menu's own items are searched, not those of submenus, and the text must match
    // exactly, including any "&".
    for (QAction* action : menu.actions()) {
        if (!action->isSeparator() && action->text() == choice) {
            // Directly connected slots run here, before the caller gets the action back.
            action->trigger();
            return action;
        }
    }
    return nullptr;
}

bool ScriptedDialogs::printDialog(QPrinter& printer) {
    shown.push_back({"print", QString(), printer.outputFileName()});
    if (printAnswers.empty()) {
        ++unexpected;
        return false;
    }
    const QString answer = printAnswers.front();
    printAnswers.pop_front();
    // Cancel leaves the printer's settings untouched.
    if (answer.isNull()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer);
    return true;
}

void ScriptedDialogs::printPreview(const std::function<void(QPrinter&)>& paint) {
    shown.push_back({"preview", QString(), QString()});
    // Without a file `paint` is never called, so its drawing code does not run.
    if (previewFile.isEmpty()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(previewFile);
    // The printer lives only for this call; `paint` must not keep a reference to it.
    paint(printer);
}

}  // namespace runtime
