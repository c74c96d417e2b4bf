// Who tested and who signed, as a report prints it at its foot: the operator, and each signature
// of the samples reported in the words the lab's record gives it.
#pragma once

#include <QString>
#include <QStringList>

namespace report {

struct Attestation {
    QString tester;          // 测试人: the operator
    QStringList signatures;  // one line each, oldest first
};

// "测试人: NAME" (the name left blank for the pen where none is known).
QString testerLine(const Attestation& attestation);
// The signatures' lines under "签名:", or none where nothing was signed.
QStringList signatureLines(const Attestation& attestation);

}  // namespace report
