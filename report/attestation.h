// Who tested and who signed, as a report prints it at its foot: the operator, and each signature
// of the samples reported in the words the lab's record gives it.
#pragma once

#include "text/language.h"

#include <QString>
#include <QStringList>

namespace report {

struct Attestation {
    QString tester;          // 测试人: the operator
    QStringList signatures;  // one line each, oldest first
    // The meter's last check on a tile ("仪器校验: 绿砖 G-1 2026-12-18 09:12 ΔE*ab 0.08 合格");
    // empty where it was never checked.
    QString meterCheck;
};

// "测试人: NAME" (the name left blank for the pen where none is known).
QString testerLine(const Attestation& attestation, text::Wording wording = text::Wording::Chinese);
// The signatures' lines under "签名:", or none where nothing was signed.
QStringList signatureLines(const Attestation& attestation,
                           text::Wording wording = text::Wording::Chinese);

}  // namespace report
