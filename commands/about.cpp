/*
 * Shows one translated message box. Version and folder are filled in by a single arg call, so a
 * "%1" inside the folder's path is not itself replaced.
 */
#include "commands/about.h"

#include <QCoreApplication>
#include <QDir>

#include "runtime/dialogs.h"
#include "ui/version.h"

namespace commands {

void About(int, int, void*, int) {
    runtime::MessagePopup(
        QCoreApplication::translate("about", "关于 VEXA-cm"),
        QCoreApplication::translate("about",
                                    "VEXA-60 系列色彩管理 VEXA-cm %1\n"
                                    "色差与白度仪的数据管理程序\n\n"
                                    "许可：专有软件，版权所有 © 2026 VEXA-cm 开发组\n"
                                    "工作文件夹：%2")
            .arg(ui::kVersion, QDir::toNativeSeparators(QDir::currentPath())));
}

}  // namespace commands
