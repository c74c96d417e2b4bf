#include "usecases/signing.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

#include "history/history_database.h"

namespace usecases {

bool isSignatureMeaning(const QString& meaning) {
    for (const char* word : kSignatureMeanings) {
        if (meaning == QString::fromUtf8(word)) return true;
    }
    return false;
}

bool signJudgements(const QString& folder, const QString& project,
                    const std::vector<history::HistoryRow>& rows, const QString& meaning,
                    const QString& signer, HistoryFailure& failure) {
    return withHistoryInForce(
        folder,
        [&](history::HistoryDatabase& db, QString& problem) {
            const auto judgements = db.judgementsOf(rows, problem);
            if (!judgements) return false;
            QJsonArray signedSamples;
            QCryptographicHash all(QCryptographicHash::Sha256);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const auto& held = (*judgements)[i];
                if (!held) {
                    problem = QString("样品 %1 不在历史记录中：请先保存工程").arg(rows[i].sample);
                    return false;
                }
                const QByteArray judgement = held->second.toUtf8();
                all.addData(judgement);
                signedSamples.append(QJsonObject{
                    {"measurement", held->first},
                    {"name", rows[i].sample},
                    {"judgement", QString::fromLatin1(QCryptographicHash::hash(
                                                          judgement, QCryptographicHash::Sha256)
                                                          .toHex())}});
            }
            history::Event e;
            e.kind = history::event_kind::kSigned;
            e.time = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
            e.operatorName = signer;
            e.workstation = QSysInfo::machineHostName();
            e.project = project;
            e.detail = QString::fromUtf8(
                QJsonDocument(QJsonObject{{"meaning", meaning},
                                          {"signer", signer},
                                          {"samples", signedSamples},
                                          {"digest", QString::fromLatin1(all.result().toHex())}})
                    .toJson(QJsonDocument::Compact));
            return db.appendOwnEvents({e}, problem);
        },
        failure);
}

}  // namespace usecases
