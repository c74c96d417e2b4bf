// A dialog service for tests: records every dialog shown and answers from queues. A dialog
// without a queued answer is answered no / cancel and recorded as unexpected.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "runtime/dialogs.h"

namespace runtime {

class ScriptedDialogs final : public DialogService {
  public:
    struct Shown {
        QString kind;  // "message", "confirm", "choice", "prompt", "secret", "file", "popup"
        QString title;
        QString text;
    };

    ScriptedDialogs() { setDialogService(this); }
    ~ScriptedDialogs() override { setDialogService(nullptr); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    std::vector<Shown> shown;
    int unexpected = 0;
    std::deque<bool> confirmAnswers;
    // The caption of the button to choose; an empty or unknown one chooses the escape button.
    std::deque<QString> choiceAnswers;
    // A null QString (QString()) answers cancel.
    std::deque<QString> promptAnswers;
    std::deque<QString> secretAnswers;  // passwords; a null QString answers cancel
    std::deque<QString> fileAnswers;
    std::deque<QString> popupChoices;  // the caption of the item to pick; empty: none
    // The print dialog: a PDF file to print into, or a null QString for cancel.
    std::deque<QString> printAnswers;
    // A preview is drawn into this PDF file when set.
    QString previewFile;
    std::vector<FileRequest> fileRequests;
    // Messages shown for real as well (for a picture of one), not only recorded.
    bool showMessages = false;

    void message(const QString& title, const QString& text) override;
    bool confirm(const QString& title, const QString& text) override;
    int choose(const QString& title, const QString& text, const QStringList& buttons,
               int escape) override;
    std::optional<QString> prompt(const QString& title, const QString& text, const QString& initial,
                                  std::size_t maxBytes) override;
    // The text each prompt started from, in order.
    std::vector<QString> promptInitials;
    std::optional<QString> secret(const QString& title, const QString& text) override;
    std::optional<QString> selectFile(const FileRequest& request) override;
    QAction* popupMenu(QMenu& menu, const QPoint& globalPosition) override;
    bool printDialog(QPrinter& printer) override;
    void printPreview(const std::function<void(QPrinter&)>& paint) override;
};

}  // namespace runtime
