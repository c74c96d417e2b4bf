// A peer program a benchmark measures itself against (the sqlite3 shell, psql), run to its end.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "bench/timing.h"

namespace bench {

// Runs `program` with `input` on its standard input; its time in milliseconds, or a negative
// number when it failed (what it said printed).
inline double peerMilliseconds(const QString& program, const QStringList& arguments,
                               const QByteArray& input = {}) {
    QProcess peer;
    const double ms = milliseconds([&] {
        peer.start(program, arguments);
        peer.write(input);
        peer.closeWriteChannel();
        peer.waitForFinished(-1);
    });
    if (peer.exitCode() != 0 || peer.exitStatus() != QProcess::NormalExit) {
        std::printf("%s: %s\n", qPrintable(program), peer.readAllStandardError().constData());
        return -1;
    }
    return ms;
}

}  // namespace bench
