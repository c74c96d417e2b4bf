/*
 * Stores the main window's geometry as Qt's own byte array under a single key and hands it back at
 * the next start, so both functions must use the same file and key.
 */
#include "app/window_state.h"

#include <QSettings>
#include <QWidget>

#include "runtime/user_interface.h"
#include "ui/handles.h"

namespace app {

void restoreWindowState() {
    QWidget* window = runtime::panelWindow(ui::panelHandle);
    if (!window) return;
    // The file name is relative, so runProgram must have switched to the working folder before
    // this runs.
    const QSettings settings(kWindowStateFileName, QSettings::IniFormat);
    // restoreGeometry keeps the window on a screen that is there now.
    window->restoreGeometry(settings.value("main/geometry").toByteArray());
}

void keepWindowState() {
    // allexit calls this before the event loop ends, while the panel and its window still exist.
    QWidget* window = runtime::panelWindow(ui::panelHandle);
    if (!window) return;
    QSettings settings(kWindowStateFileName, QSettings::IniFormat);
    settings.setValue("main/geometry", window->saveGeometry());
}

}  // namespace app
