// vexa-cli run as a program: its exit status and what it printed.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace testsupport {

struct CliRun {
    int status = -1;  // -1: it did not end by itself
    std::string out;
    std::string err;
};

// Without a working folder of its own, the run keeps no history (unless the test named one):
// it would otherwise start history.sqlite in the build's test folder, shared by every test.
inline CliRun cli(const QStringList& arguments, const std::string& workingDirectory = {}) {
    QProcess process;
    if (!workingDirectory.empty()) {
        process.setWorkingDirectory(QString::fromStdString(workingDirectory));
    } else {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!environment.contains("VEXA_HISTORY")) environment.insert("VEXA_HISTORY", "off");
        process.setProcessEnvironment(environment);
    }
    process.start(VEXA_CLI, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

#ifndef _WIN32
// vexa-cli run as an ordinary user, where file permissions hold: as itself, or as nobody when
// the tests run as root (who may write any file). The environment goes with it.
inline CliRun cliAsUser(const QStringList& arguments, const std::string& workingDirectory) {
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(workingDirectory));
    if (::geteuid() == 0) {
        process.start("setpriv",
                      QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", VEXA_CLI} +
                          arguments);
    } else {
        process.start(VEXA_CLI, arguments);
    }
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}
#endif

}  // namespace testsupport
