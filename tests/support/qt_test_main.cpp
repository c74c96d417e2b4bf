// Test main for suites that drive real widgets: Qt's offscreen platform, our run time started.
#include <gtest/gtest.h>

#include <QDir>
#include <cstdlib>

#include "runtime/user_interface.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const QString runtimeDir = QDir::temp().filePath("vexa-test-runtime");
        QDir().mkpath(runtimeDir);
        QFile::setPermissions(runtimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setenv("XDG_RUNTIME_DIR", runtimeDir.toLocal8Bit().constData(), 1);
    }
    testing::InitGoogleTest(&argc, argv);
    if (runtime::InitUserInterface(argc, argv) != 0) return 1;
    return RUN_ALL_TESTS();
}
