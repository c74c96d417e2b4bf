#include "usecases/report_attestation.h"

#include <QFileInfo>

#include "history/location.h"
#include "usecases/signing.h"

namespace usecases {

report::Attestation reportAttestation(const QString& folder, const QString& project,
                                      const std::vector<history::HistoryRow>& rows) {
    report::Attestation attestation;
    attestation.tester = history::operatorName(folder);
    // A desk that has no history file yet has signed nothing; a report does not make one.
    if (const auto location = history::locateHistory(folder);
        location && location->kind == history::Location::Kind::Sqlite &&
        !QFileInfo::exists(location->sqlitePath))
        return attestation;
    HistoryFailure failure;
    const auto signatures = signaturesOf(folder, project, rows, failure);
    if (!signatures) {
        // Paper that leaves a signature out must say it could not look.
        if (!failure.off) attestation.signatures.push_back("历史记录无法读取，签名未列出");
        return attestation;
    }
    for (const Signature& signature : *signatures)
        attestation.signatures.push_back(signatureText(signature));
    return attestation;
}

}  // namespace usecases
