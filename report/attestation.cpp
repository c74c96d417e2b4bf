/*
 * Composes a report's tester line and signature lines, with the titles in the wording asked for
 * and the names as given.
 */
#include "report/attestation.h"

#include <QCoreApplication>

namespace report {

QString testerLine(const Attestation& attestation, text::Wording wording) {
    return text::worded(wording, "report", QT_TRANSLATE_NOOP("report", "测试人:")) + " " +
           attestation.tester;
}

QStringList signatureLines(const Attestation& attestation, text::Wording wording) {
    QStringList lines;
    // Returning before the title is added keeps a lone heading off the report.
    if (attestation.signatures.isEmpty()) return lines;
    lines.push_back(text::worded(wording, "report", QT_TRANSLATE_NOOP("report", "签名:")));
    for (const QString& signature : attestation.signatures)
        lines.push_back("    " + signature);
    return lines;
}

}  // namespace report
