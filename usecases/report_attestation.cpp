#include "usecases/report_attestation.h"
#include <QCoreApplication>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "color/colour_space.h"
#include "history/library_copies.h"
#include "history/location.h"
#include "history/tiles_table.h"
#include "text/core_words.h"
#include "usecases/signing.h"

namespace usecases {

namespace {

// The latest check of any tile in the library's local copy, as the report prints it; empty
// where there is none (no copy: none is made for a report, and no lab is waited for).
QString lastMeterCheck(const QString& folder, text::Wording wording) {
    if (!QFileInfo::exists(QDir(folder).filePath(history::kLocalLibraryFileName))) return {};
    QString problem;
    auto local = history::openLocalCopy(folder, problem);
    if (!local) return {};
    const auto checks = history::TilesTable(*local).checks({});
    if (!checks || checks->empty()) return {};
    const history::TileCheck& last = checks->back();
    const QDateTime at = QDateTime::fromString(last.checkedAt, Qt::ISODate).toLocalTime();
    return text::worded(wording, "lab_record", QT_TRANSLATE_NOOP("lab_record", "仪器校验")) +
           QString(": %1 %2 ΔE*ab %3 %4")
               .arg(last.tile, at.toString("yyyy-MM-dd HH:mm"),
                    QString::fromStdString(color::valueText(last.dE, 2)),
                    text::coreTextIn(wording, last.verdict.toStdString()));
}

}  // namespace

report::Attestation reportAttestation(const QString& folder, const QString& project,
                                      const std::vector<history::HistoryRow>& rows,
                                      text::Wording wording) {
    report::Attestation attestation;
    attestation.tester = history::operatorName(folder);
    attestation.meterCheck = lastMeterCheck(folder, wording);
    // A desk that has no history file yet has signed nothing; a report does not make one.
    if (const auto location = history::locateHistory(folder);
        location && location->kind == history::Location::Kind::Sqlite &&
        !QFileInfo::exists(location->sqlitePath))
        return attestation;
    HistoryFailure failure;
    const auto signatures = signaturesOf(folder, project, rows, failure);
    if (!signatures) {
        // Paper that leaves a signature out must say it could not look.
        if (!failure.off)
            attestation.signatures.push_back(
                text::worded(wording, "lab_record",
                             QT_TRANSLATE_NOOP("lab_record", "历史记录无法读取，签名未列出")));
        return attestation;
    }
    for (const Signature& signature : *signatures)
        attestation.signatures.push_back(signatureText(signature, wording));
    return attestation;
}

}  // namespace usecases
