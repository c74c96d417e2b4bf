// A signature of a project's judgements: who signs, what it means (审核 or 批准), and a digest
// of the judgements signed, kept as an event of the lab's record; and the signatures a report
// prints, each saying whether a sample it signed has changed since.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "history/history_row.h"
#include "text/language.h"
#include "usecases/history_in_force.h"

namespace usecases {

// The meanings a signature may have.
// The meanings a signature may have (kept in the lab's record as written here).
inline constexpr const char* kSignatureMeanings[] = {QT_TRANSLATE_NOOP("sign", "审核"),
                                                     QT_TRANSLATE_NOOP("sign", "批准")};
bool isSignatureMeaning(const QString& meaning);
// A kept meaning as `wording` words it (another text as it is).
QString signatureMeaningWord(const QString& meaning,
                             text::Wording wording = text::wordingInForce());

struct SignRequest {
    QString meaning;  // 审核 or 批准
    QString reason;   // the signer's, may be empty
    // On PostgreSQL, the signer's own login: the server checks its password and names the
    // signer. Without it, the history's own login signs.
    std::optional<history::Login> login;
};

// Signs the judgements of `rows` (a project's samples as a save records them) in the history in
// force of `folder`. The signer is the login the server authenticated on PostgreSQL, who measures
// here (history::operatorName) on SQLite; given in `signer`. Every row must be a measurement the
// history holds (saved first): false with `failure` naming the first one not held otherwise.
bool signJudgements(const QString& folder, const QString& project,
                    const std::vector<history::HistoryRow>& rows, const SignRequest& request,
                    QString& signer, HistoryFailure& failure);

// A signature as a report prints it.
struct Signature {
    QString signer, meaning, time, reason;
    // A sample it signed is renamed, judged otherwise or no longer held since.
    bool changedSince = false;
};

// The signatures of `project` that sign any of `rows`, oldest first; changedSince compares what
// each signed with what the history holds of those rows now.
std::optional<std::vector<Signature>> signaturesOf(const QString& folder, const QString& project,
                                                   const std::vector<history::HistoryRow>& rows,
                                                   HistoryFailure& failure);

// "审核  张三  2027-01-04 10:00:00", then "  签名后已修改" where it applies; the time local.
QString signatureText(const Signature& signature, text::Wording wording = text::wordingInForce());

}  // namespace usecases
