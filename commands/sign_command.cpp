/*
 * Signs the judgements of the checked samples in the history that belongs to the working folder.
 * Sign first makes sure a saved project is open, then collects the meaning, the login where one is
 * needed, and the reason; cancelling any of these questions ends the command with nothing signed.
 * After that it waits for pending history writes, builds the rows and hands everything to
 * usecases::signJudgements, whose failure text or signer name goes into the closing message.
 */
#include "commands/sign_command.h"
#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <optional>
#include <vector>

#include "commands/history_recording.h"
#include "history/history_row.h"
#include "history/location.h"
#include "runtime/dialogs.h"
#include "store/sample_table.h"
#include "text/text.h"
#include "usecases/signing.h"
#include "views/tree_view.h"
#include "views/view_area.h"

namespace commands {
namespace {

QString title() {
    return QCoreApplication::translate("sign", "签名");
}

// The signer's own login on a PostgreSQL history: asked for with its password (cancel: none).
std::optional<history::Login> askLogin(const history::Location& location) {
    const auto user = runtime::dialogService().prompt(
        title(), QCoreApplication::translate("sign", "签名人（数据库登录名）"), location.user, 63);
    // A blank name ends the command just as a cancel does. The name is trimmed, but the password
    // is passed on as typed, since spaces may belong to it.
    if (!user || user->trimmed().isEmpty()) return std::nullopt;
    const QString name = user->trimmed();
    const auto password = runtime::dialogService().secret(
        title(), name + QCoreApplication::translate("sign", " 的密码"));
    if (!password) return std::nullopt;
    return history::Login{name, *password};
}

}  // namespace

void Sign(int, int, void*, int) {
    if (!store::Lsample || store::AllSample < 1) {
        runtime::MessagePopup(title(), QCoreApplication::translate("sign", "请打开文件"));
        return;
    }
    // What is signed is what the history holds: the project as it was last saved.
    if (store::Edit) {
        runtime::MessagePopup(title(),
                              QCoreApplication::translate("sign", "工程已修改：请先保存，再签名"));
        return;
    }
    // Sample numbers here run from 1. With nothing checked, the whole table is taken.
    std::vector<int> records = views::checkedSamples();
    if (records.empty()) {
        for (int k = 1; k <= store::AllSample; ++k)
            records.push_back(k);
    }
    // Samples 1 and 3 become records 0 and 2, the form openProjectRows is given below.
    for (int& k : records)
        --k;  // records count from 0
    const int meaning = runtime::ChoicePopup(
        title(),
        QCoreApplication::translate("sign", "签名 %1 个样品的判定，签名的含义：")
            .arg(records.size()),
        {QCoreApplication::translate("sign", "审核"), QCoreApplication::translate("sign", "批准"),
         QCoreApplication::translate("sign", "取消")},
        2);
    // Choices 0 and 1 are the two meanings and 2 is 取消. The return has to come before the next
    // lines, where the choice is used as an index into kSignatureMeanings.
    if (meaning == 2) return;
    usecases::SignRequest request;
    request.meaning = QString::fromUtf8(usecases::kSignatureMeanings[meaning]);
    // Taken once and used both to locate the history and to sign, so the login asked for belongs
    // to the same history that receives the signature.
    const QString folder = QDir::currentPath();
    const auto location = history::locateHistory(folder);
    if (!location || location->kind == history::Location::Kind::Off) {
        runtime::MessagePopup(
            title(), location ? QCoreApplication::translate("sign", "历史记录已关闭：签名无处可记")
                              : location.message());
        return;
    }
    // Other kinds of history go on with request.login empty, and no password is asked for.
    if (location->kind == history::Location::Kind::Postgres) {
        request.login = askLogin(*location);
        if (!request.login) return;
    }
    const auto reason = runtime::dialogService().prompt(
        title(), QCoreApplication::translate("sign", "原因（可不填）"), {}, 200);
    // Only a cancel stops here; an empty reason is allowed and signed as such.
    if (!reason) return;
    request.reason = reason->trimmed();
    // Saves reach the history on a thread of their own: the last one is in before signing.
    finishHistoryRecording();
    const QString project = text::fromPath(store::FileName);
    const auto rows = openProjectRows(records);
    usecases::HistoryFailure failure;
    QString signer;
    const bool signedOk = usecases::signJudgements(folder, QFileInfo(project).absoluteFilePath(),
                                                   rows, request, signer, failure);
    // Done on success and failure alike, and ahead of the message boxes, which would otherwise
    // hold the request with its password until the operator closes them.
    if (request.login) request.login->password.fill(QChar(0));
    if (!signedOk) {
        runtime::MessagePopup(
            title(), QCoreApplication::translate("sign", "未签名：") + historyProblemText(failure));
        return;
    }
    runtime::MessagePopup(title(),
                          QCoreApplication::translate("sign", "已签名（%1）：%2 个样品，签名人 %3")
                              .arg(request.meaning)
                              .arg(rows.size())
                              .arg(signer));
}

}  // namespace commands
