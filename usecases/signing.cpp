/*
 * Signs a project's judgements by appending an event to the history, and later reads such events
 * back to tell whether what was signed still stands. The event's detail is JSON holding, for each
 * sample, its measurement number, name and a SHA-256 of its judgement; signaturesOf compares these
 * with the same values computed afresh from the history. Both sides must therefore hash the same
 * UTF-8 text and use the same JSON keys, or old signatures would show as changed.
 */
#include "usecases/signing.h"
#include <QCoreApplication>

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <map>

#include "history/history_database.h"
#include "history/location.h"
#include "usecases/lab_record.h"

namespace usecases {
namespace {

QString sha256Hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

}  // namespace

// Compares with the stored Chinese words, so a translated meaning is not accepted.
bool isSignatureMeaning(const QString& meaning) {
    for (const char* word : kSignatureMeanings) {
        if (meaning == QString::fromUtf8(word)) return true;
    }
    return false;
}

bool signJudgements(const QString& folder, const QString& project,
                    const std::vector<history::HistoryRow>& rows, const SignRequest& request,
                    QString& signer, HistoryFailure& failure) {
    // Null when the request brings no login of its own; the history's own login is then used.
    const history::Login* login = request.login ? &*request.login : nullptr;
    return withHistoryInForce(
        folder,
        [&](history::HistoryDatabase& db) -> history::Result<void> {
            // The server names a PostgreSQL signer; a desk's file has only who measures here.
            const auto server = db.serverLogin();
            if (!server) return server.failure();
            // signer is filled before the rows are checked, so it may hold a name even when
            // signing fails.
            signer = *server ? **server : history::operatorName(folder);
            const auto judgements = db.judgementsOf(rows);
            if (!judgements) return judgements.failure();
            QJsonArray signedSamples;
            QCryptographicHash all(QCryptographicHash::Sha256);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const auto& held = (*judgements)[i];
                // One row that is not held ends the whole signing. The event is appended only
                // after the loop, so nothing is recorded for the rows before it.
                if (!held) {
                    return history::Failure{
                        history::FailureKind::Failed,
                        QCoreApplication::translate("lab_record",
                                                    "样品 %1 不在历史记录中：请先保存工程")
                            .arg(rows[i].sample)};
                }
                const QByteArray judgement = held->second.toUtf8();
                // Two digests are kept: one per sample, which signaturesOf compares, and one over
                // all judgements in the order of rows, so the same samples in another order give
                // another total digest.
                all.addData(judgement);
                signedSamples.append(QJsonObject{{"measurement", held->first},
                                                 {"name", rows[i].sample},
                                                 {"judgement", sha256Hex(judgement)}});
            }
            history::Event e;
            e.kind = history::event_kind::kSigned;
            // Kept in UTC, so that desks in different time zones record comparable times;
            // signatureText turns it into local time.
            e.time = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
            e.operatorName = signer;
            e.workstation = QSysInfo::machineHostName();
            e.project = project;
            e.reason = request.reason;
            e.detail = QString::fromUtf8(
                QJsonDocument(QJsonObject{{"meaning", request.meaning},
                                          {"signer", signer},
                                          {"samples", signedSamples},
                                          {"digest", QString::fromLatin1(all.result().toHex())}})
                    .toJson(QJsonDocument::Compact));
            return db.appendOwnEvents({e});
        },
        failure, login);
}

std::optional<std::vector<Signature>> signaturesOf(const QString& folder, const QString& project,
                                                   const std::vector<history::HistoryRow>& rows,
                                                   HistoryFailure& failure) {
    std::optional<std::vector<Signature>> found;
    withHistoryInForce(
        folder,
        [&](history::HistoryDatabase& db) -> history::Result<void> {
            history::EventFilter filter;
            filter.projectIs = project;
            filter.kind = history::event_kind::kSigned;
            const auto events = db.events(filter);
            if (!events) return events.failure();
            const auto held = db.judgementsOf(rows);
            if (!held) return held.failure();
            // What the history holds now of each of the rows: its name and judgement's digest.
            std::map<long long, std::pair<QString, QString>> now;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // Rows the history does not hold get no entry, so the lookup below treats them
                // like samples outside the report.
                if ((*held)[i])
                    now[(*held)[i]->first] = {rows[i].sample,
                                              sha256Hex((*held)[i]->second.toUtf8())};
            }
            // Samples this project dropped, and when (the event's number).
            filter.kind = history::event_kind::kDeleted;
            const auto removals = db.events(filter);
            if (!removals) return removals.failure();
            std::multimap<long long, long long> removedAt;
            for (const history::Event& r : *removals) {
                if (r.measurement) removedAt.emplace(*r.measurement, r.id);
            }
            // Set only after all three queries have succeeded: a failed query returns nullopt,
            // while a project without signatures returns an empty list.
            found.emplace();
            for (const history::Event& e : *events) {
                const QJsonObject detail = QJsonDocument::fromJson(e.detail.toUtf8()).object();
                bool signsAny = false, changed = false;
                for (const QJsonValue& v : detail.value("samples").toArray()) {
                    const QJsonObject s = v.toObject();
                    const long long measurement = s.value("measurement").toInteger();
                    const auto [first, last] = removedAt.equal_range(measurement);
                    for (auto r = first; r != last; ++r) {
                        // Only a removal recorded after the signature counts: for a signature with
                        // event number 40, a removal numbered 52 marks it changed and one numbered
                        // 35 does not. This runs before the lookup in now, so a dropped sample
                        // counts even when it is no longer among the rows.
                        if (r->second > e.id) changed = true;
                    }
                    const auto it = now.find(measurement);
                    if (it == now.end()) continue;  // not among the rows reported
                    signsAny = true;
                    if (it->second.first != s.value("name").toString() ||
                        it->second.second != s.value("judgement").toString())
                        changed = true;
                }
                // A signature that covers none of the rows is left out, even if a removal has
                // marked it changed.
                if (!signsAny) continue;
                found->push_back({detail.value("signer").toString(),
                                  detail.value("meaning").toString(), e.time, e.reason, changed});
            }
            return {};
        },
        failure);
    return found;
}

QString signatureMeaningWord(const QString& meaning, text::Wording wording) {
    for (const char* word : kSignatureMeanings) {
        if (meaning == QString::fromUtf8(word)) return text::worded(wording, "sign", word);
    }
    // An unknown meaning is shown as it was stored, so the signature still prints.
    return meaning;
}

QString signatureText(const Signature& signature, text::Wording wording) {
    // The three texts go into one arg call, which replaces all places at once; with chained calls
    // a "%1" inside a signer's name would be taken for a place to fill.
    QString line = QString("%1  %2  %3")
                       .arg(signatureMeaningWord(signature.meaning, wording), signature.signer,
                            localTime(signature.time));
    if (signature.changedSince)
        line += "  " + text::worded(wording, "lab_record",
                                    QT_TRANSLATE_NOOP("lab_record", "签名后已修改"));
    return line;
}

}  // namespace usecases
