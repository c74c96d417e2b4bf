#include "report/attestation.h"

namespace report {

QString testerLine(const Attestation& attestation) {
    return "测试人: " + attestation.tester;
}

QStringList signatureLines(const Attestation& attestation) {
    QStringList lines;
    if (attestation.signatures.isEmpty()) return lines;
    lines.push_back("签名:");
    for (const QString& signature : attestation.signatures)
        lines.push_back("    " + signature);
    return lines;
}

}  // namespace report
