/*
 * Routes the program's popups through one replaceable DialogService and turns its answers into
 * integer result codes. The popup functions fetch the service at the time of the call, so a newly
 * installed one takes effect at once. The Qt implementation runs its dialogs modally over one
 * shared parent widget. Typed replies leave as GBK bytes, and output arguments are written only
 * when the operator did not cancel.
 */
#include "runtime/dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <vector>

#include "text/text.h"

namespace runtime {
namespace {

// A QPointer becomes null when the window is destroyed, so later dialogs open without a parent
// instead of using a dangling pointer.
QPointer<QWidget> dialogParent;

class QtDialogs final : public DialogService {
  public:
    void message(const QString& title, const QString& text) override {
        QMessageBox::information(dialogParent, title, text);
    }
    bool confirm(const QString& title, const QString& text) override {
        // Yes is the default, so Enter confirms; Escape or closing the box counts as No.
        return QMessageBox::question(dialogParent, title, text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::Yes) == QMessageBox::Yes;
    }
    int choose(const QString& title, const QString& text, const QStringList& buttons,
               int escape) override {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, dialogParent);
        std::vector<QAbstractButton*> added;
        for (int i = 0; i < buttons.size(); ++i) {
            // The escape test comes first, so the escape button is RejectRole even at index 0.
            // With three buttons and escape 2 the roles are accept, destructive, reject. Roles
            // steer the platform's button layout, not the result.
            const auto role = i == escape ? QMessageBox::RejectRole
                              : i == 0    ? QMessageBox::AcceptRole
                                          : QMessageBox::DestructiveRole;
            added.push_back(box.addButton(buttons[i], role));
        }
        if (!added.empty()) box.setDefaultButton(qobject_cast<QPushButton*>(added.front()));
        // An escape outside the list, such as -1, sets no escape button but is still the fallback
        // result below.
        if (escape >= 0 && escape < static_cast<int>(added.size())) {
            box.setEscapeButton(added[static_cast<std::size_t>(escape)]);
        }
        box.exec();
        // The clicked button is found by pointer, because exec() gives no usable index for custom
        // buttons. With an empty list Qt supplies its own OK button, which matches nothing here,
        // so the result is escape.
        for (std::size_t i = 0; i < added.size(); ++i) {
            if (box.clickedButton() == added[i]) return static_cast<int>(i);
        }
        return escape;
    }
    std::optional<QString> prompt(const QString& title, const QString& text, const QString& initial,
                                  std::size_t maxBytes) override {
        QInputDialog dialog(dialogParent);
        dialog.setWindowTitle(title);
        dialog.setLabelText(text);
        // The mode is set before the search for the line edit, because QInputDialog creates its
        // editors on demand.
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextValue(initial);
        // Typing stops where the reply would no longer fit its GBK byte limit.
        if (auto* edit = dialog.findChild<QLineEdit*>()) {
            QObject::connect(edit, &QLineEdit::textEdited, edit,
                             [edit, maxBytes](const QString& t) {
                                 const QString kept = text::fitToGbk(t, maxBytes);
                                 // setText does not emit textEdited, so the correction cannot call
                                 // this handler again.
                                 if (kept != t) edit->setText(kept);
                             });
        }
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.textValue();
    }
    std::optional<QString> secret(const QString& title, const QString& text) override {
        QInputDialog dialog(dialogParent);
        dialog.setWindowTitle(title);
        dialog.setLabelText(text);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextEchoMode(QLineEdit::Password);
        // The question becomes the field's accessible name, so a screen reader can say what is
        // wanted while the characters stay hidden.
        if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setAccessibleName(text);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.textValue();
    }
    std::optional<QString> selectFile(const FileRequest& request) override {
        // Qt separates kinds with ";;". Without filters a defaultSpec of "*.col" becomes "*.col
        // (*.col)", which also has the bracketed form the ending is read from below.
        const QString filter = request.filters.isEmpty()
                                   ? request.defaultSpec + " (" + request.defaultSpec + ")"
                                   : request.filters.join(";;");
        QString chosenFilter = request.filters.value(0);
        QString path =
            request.button == VAL_SAVE_BUTTON
                ? QFileDialog::getSaveFileName(
                      dialogParent, request.title, request.directory, filter, &chosenFilter,
                      request.confirmOverwrite
                          ? QFileDialog::Options()
                          : QFileDialog::Options(QFileDialog::DontConfirmOverwrite))
                : QFileDialog::getOpenFileName(dialogParent, request.title, request.directory,
                                               filter, &chosenFilter);
        if (path.isEmpty()) return std::nullopt;
        // "(*.csv)" of the kind chosen: a name typed without an ending takes it.
        const int star = chosenFilter.indexOf("(*.");
        // For "CSV (*.csv)" star is 4 and the closing bracket is at 10, so mid(6, 4) gives ".csv"
        // with its dot. A name that already has a suffix keeps it.
        if (request.button == VAL_SAVE_BUTTON && star >= 0 && QFileInfo(path).suffix().isEmpty())
            path += chosenFilter.mid(star + 2, chosenFilter.indexOf(')', star) - star - 2);
        return path;
    }
    QAction* popupMenu(QMenu& menu, const QPoint& globalPosition) override {
        return menu.exec(globalPosition);
    }
    bool printDialog(QPrinter& printer) override {
        QPrintDialog dialog(&printer, dialogParent);
        return dialog.exec() == QDialog::Accepted;
    }
    void printPreview(const std::function<void(QPrinter&)>& paint) override {
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewDialog preview(&printer, dialogParent);
        // The preview may ask for its pages more than once, so paint must be repeatable. Capturing
        // it by reference works because exec() blocks until the preview is closed.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&paint](QPrinter* target) { paint(*target); });
        preview.resize(900, 1000);
        preview.exec();
    }
};

QtDialogs qtDialogs;
// Not owned: whoever installs a service keeps it alive until another one or nullptr takes its
// place.
DialogService* installed = nullptr;

}  // namespace

QString buttonWords(const QString& label) {
    // The bracketed key is cut only at the end of the label. A marker within the words, as in
    // "&Open", loses just its ampersand below.
    static const QRegularExpression key(QStringLiteral("\\(&.\\)$"));
    QString words = label;
    words.remove(key);
    return words.remove('&');
}

DialogService& dialogService() {
    return installed ? *installed : qtDialogs;
}
void setDialogService(DialogService* service) {
    installed = service;
}
QWidget* dialogParentWidget() {
    return dialogParent;
}

void setDialogParent(QWidget* parent) {
    dialogParent = parent;
}

void MessagePopup(const QString& title, const QString& text) {
    dialogService().message(title, text);
}

int ConfirmPopup(const QString& title, const QString& text) {
    return dialogService().confirm(title, text) ? 1 : 0;
}

int ChoicePopup(const QString& title, const QString& text, const QStringList& buttons, int escape) {
    return dialogService().choose(title, text, buttons, escape);
}

int PromptPopup(const QString& title, const QString& text, std::string& reply,
                std::size_t maxBytes) {
    // The length is enforced again after this call, since an installed service need not trim while
    // typing as the Qt dialog does.
    const auto answer = dialogService().prompt(title, text, QString(), maxBytes);
    if (!answer) return VAL_USER_CANCEL;
    // Characters GBK cannot hold have no place in the system's texts; they are left out.
    reply = text::toGbk(text::fitToGbk(*answer, maxBytes)).value_or(std::string());
    return 0;
}

int FileSelectPopup(const QString& directory, const QString& defaultSpec, const QString& title,
                    int button, std::string& path) {
    // Only four fields are given, so the overwrite question stays on and defaultSpec is the one
    // kind offered.
    const auto chosen = dialogService().selectFile({directory, defaultSpec, title, button});
    if (!chosen) return 0;
    path = text::toPath(*chosen);
    // Existence is tested on the returned path, after an ending was added: "data" completed to
    // "data.col" is judged as "data.col".
    return QFileInfo::exists(*chosen) ? VAL_EXISTING_FILE_SELECTED : VAL_NEW_FILE_SELECTED;
}

}  // namespace runtime
