// Test main for suites that drive real widgets: Qt's offscreen platform, our run time started.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "runtime/user_interface.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt wants a runtime folder of the user's: one of this run's own where none is given,
    // removed when the run ends (CTest lists the tests by running this main at build time too).
    QTemporaryDir runtimeDir(QDir::temp().filePath("vexa-test-runtime-XXXXXX"));
    if (!std::getenv("XDG_RUNTIME_DIR") && runtimeDir.isValid()) {
        QFile::setPermissions(runtimeDir.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit().constData(), 1);
    }
    testing::InitGoogleTest(&argc, argv);
    if (runtime::InitUserInterface(argc, argv) != 0) return 1;
    return RUN_ALL_TESTS();
}
