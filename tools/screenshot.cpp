// Starts the desktop program's user interface in this process, shows the main window and saves
// a picture of it: for the README and for looking at the layout on a machine without a display
// (QT_QPA_PLATFORM=offscreen).
//   screenshot OUTPUT.png [DEFINITION.uir]
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app/handles.h"
#include "app/resources.h"
#include "app/startup.h"
#include "runtime/user_interface.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshot OUTPUT.png [DEFINITION.uir]\n");
        return 2;
    }
    if (runtime::InitUserInterface(argc, argv) < 0) return 1;
    const QString definition = argc > 2 ? QString::fromLocal8Bit(argv[2]) : app::definitionPath();
    if (app::startUp(definition) < 0) {
        std::fprintf(stderr, "start-up failed\n");
        return 1;
    }
    runtime::DisplayPanel(app::panelHandle);
    for (int i = 0; i < 20; ++i)
        runtime::ProcessSystemEvents();
    QWidget* window = runtime::panelWindow(app::panelHandle);
    const bool saved = window->grab().save(QString::fromLocal8Bit(argv[1]));
    return saved ? 0 : 1;
}
