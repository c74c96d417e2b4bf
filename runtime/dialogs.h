// The modal dialogs. Every dialog goes through one service: the program shows Qt dialogs, tests
// install a scripted answerer.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QMenu;
class QPrinter;
class QWidget;

namespace runtime {

inline constexpr int VAL_LOAD_BUTTON = 0;
inline constexpr int VAL_SAVE_BUTTON = 1;
inline constexpr int VAL_OK_BUTTON = 2;

inline constexpr int VAL_EXISTING_FILE_SELECTED = 1;
inline constexpr int VAL_NEW_FILE_SELECTED = 2;
inline constexpr int VAL_USER_CANCEL = -1;

struct FileRequest {
    QString directory;
    QString defaultSpec;  // "*.col"
    QString title;
    int button = VAL_LOAD_BUTTON;
    // A save dialog asks "replace?" for an existing file; off where the command appends and
    // asks its own question.
    bool confirmOverwrite = true;
    // The kinds of file offered ("工程文件 (*.col)", "CSV 表格 (*.csv)"), the first chosen at
    // first; none: defaultSpec alone. A name typed without an ending takes the chosen kind's.
    QStringList filters = {};
};

class DialogService {
  public:
    virtual ~DialogService() = default;
    virtual void message(const QString& title, const QString& text) = 0;
    // True for yes.
    virtual bool confirm(const QString& title, const QString& text) = 0;
    // One of several buttons: the index of the one chosen. Escape and closing the question
    // choose `escape`.
    virtual int choose(const QString& title, const QString& text, const QStringList& buttons,
                       int escape) = 0;
    // The reply, at most `maxBytes` bytes in GBK, starting from `initial`; nothing on cancel.
    virtual std::optional<QString> prompt(const QString& title, const QString& text,
                                          const QString& initial, std::size_t maxBytes) = 0;
    // A password typed unseen (the field shows dots); nothing on cancel.
    virtual std::optional<QString> secret(const QString& title, const QString& text) = 0;
    // The chosen path; nothing on cancel.
    virtual std::optional<QString> selectFile(const FileRequest& request) = 0;
    // The item the operator picks from a popup menu, or none.
    virtual QAction* popupMenu(QMenu& menu, const QPoint& globalPosition) = 0;
    // The platform print dialog: the operator chooses a printer (or a PDF file). False on cancel.
    virtual bool printDialog(QPrinter& printer) = 0;
    // A preview of pages that `paint` draws onto the printer it is given.
    virtual void printPreview(const std::function<void(QPrinter&)>& paint) = 0;
};

// A button's words without its key: "保存(&S)" is "保存".
QString buttonWords(const QString& label);

// The service in use: the Qt dialogs unless another was installed.
DialogService& dialogService();
// Installs a service (tests); nullptr goes back to the Qt dialogs.
void setDialogService(DialogService* service);

// The window dialogs are centred on.
void setDialogParent(QWidget* parent);
// The window dialogs stand over (null before one is set).
QWidget* dialogParentWidget();

void MessagePopup(const QString& title, const QString& text);
// 1 for yes, 0 for no.
int ConfirmPopup(const QString& title, const QString& text);
// The index of the button chosen; Escape or closing choose `escape`. A button's key is marked as
// Qt marks it ("保存(&S)": S, also without Alt, chooses it).
int ChoicePopup(const QString& title, const QString& text, const QStringList& buttons, int escape);
// 0 with the reply in `reply` as GBK bytes (at most maxBytes), VAL_USER_CANCEL on cancel.
int PromptPopup(const QString& title, const QString& text, std::string& reply,
                std::size_t maxBytes);
// Asks until the reply reads as a value (`read` gives nothing for one that does not, and
// `invalid` says what is wanted): the value, or nothing when the operator cancels.
template <typename Value>
std::optional<Value> PromptUntilValid(
    const QString& title, const QString& text, std::size_t maxBytes,
    const std::function<std::optional<Value>(std::string_view)>& read, const QString& invalid) {
    while (true) {
        std::string reply;
        if (PromptPopup(title, text, reply, maxBytes) != 0) return std::nullopt;
        if (std::optional<Value> value = read(reply)) return value;
        MessagePopup(title, invalid);
    }
}
// 0 on cancel; otherwise VAL_EXISTING_FILE_SELECTED or VAL_NEW_FILE_SELECTED with the UTF-8
// path in `path`.
int FileSelectPopup(const QString& directory, const QString& defaultSpec, const QString& title,
                    int button, std::string& path);

}  // namespace runtime
