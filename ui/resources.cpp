/*
 * Builds paths afresh on each call, from the executable's directory and, for data files, from the
 * current working directory first.
 */
#include "ui/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ui {

QString definitionPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(kDefinitionFileName);
}

QString dataFilePath(const QString& name) {
    const QString inWorkingDirectory = QDir::current().filePath(name);
    // A copy here wins over one beside the program.
    if (QFileInfo::exists(inWorkingDirectory)) return inWorkingDirectory;
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo::exists(besideProgram)) return besideProgram;
    return inWorkingDirectory;
}

}  // namespace ui
