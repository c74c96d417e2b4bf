#include "app/startup.h"
#include <QCoreApplication>

#include "app/window_state.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "color/settings_record.h"
#include "color/shade_sort.h"
#include "commands/project_commands.h"
#include "commands/settings.h"
#include "history/location.h"
#include "runtime/dialogs.h"
#include "runtime/errors.h"
#include "runtime/user_interface.h"
#include "store/sample_table.h"
#include "text/language.h"
#include "text/text.h"
#include "ui/handles.h"
#include "ui/resources.h"
#include "ui/ui_constants.h"
#include "ui/version.h"
#include "views/detail_view.h"
#include "views/document.h"
#include "views/graph_view.h"
#include "views/view_area.h"

namespace app {

namespace {

// The window's title names the open project and marks unsaved changes; it follows every
// operator action.
void updateTitle(const QString& programTitle) {
    QString title = programTitle;
    if (!store::FileName.empty()) {
        const QString name = QFileInfo(text::fromPath(store::FileName)).fileName();
        title = name + (store::Edit == 1 ? " *" : "") + " - " + programTitle;
    }
    runtime::SetPanelTitle(ui::panelHandle, title);
}

// For measuring the start: the program ends where it stands, its output given.
[[noreturn]] void endAtOnce() {
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace

int loadSecondaryPanels(const QString& definitionFile) {
    using ui::panelHandle;
    if ((ui::panel2Handle = runtime::LoadPanel(0, definitionFile, PANEL_2)) < 0) return -1;
    if ((ui::panel3Handle = runtime::LoadPanel(0, definitionFile, PANEL_3)) < 0) return -1;
    if ((ui::panel4Handle = runtime::LoadPanel(0, definitionFile, PANEL_4)) < 0) return -1;
    if ((ui::panel5Handle = runtime::LoadPanel(0, definitionFile, PANEL_5)) < 0) return -1;
    if ((ui::panel6Handle = runtime::LoadPanel(0, definitionFile, PANEL_6)) < 0) return -1;
    views::tickFirstGraphChoices();
    // The graph's choice and the reading progress stay above the main window, centred on it.
    runtime::SetPanelOwner(ui::panel2Handle, panelHandle);
    runtime::SetPanelOwner(ui::panel3Handle, panelHandle);
    runtime::SetPanelOwner(ui::panel4Handle, panelHandle);
    runtime::SetPanelCloseOnEscape(ui::panel4Handle);  // the history window
    runtime::SetPanelOwner(ui::panel5Handle, panelHandle);
    runtime::SetPanelCloseOnEscape(ui::panel5Handle);  // process control
    runtime::SetPanelOwner(ui::panel6Handle, panelHandle);
    runtime::SetPanelCloseOnEscape(ui::panel6Handle);  // a measurement's events
    return 0;
}

int startUp(const QString& definitionFile, bool secondaryLater) {
    using ui::panelHandle;
    // The operator's language (vexa-cm.ini in the working folder, else the locale), before any
    // text is read from the definition.
    text::useLanguage(text::chosenLanguage(QDir::currentPath()));
    registerCallbacks();
    // The views show the program's open project and judge it by the settings in force.
    views::attachDocument(
        views::Document(store::openTable, store::FileName, color::Ctrl, color::ShadeBlock));
    if ((panelHandle = runtime::LoadPanel(0, definitionFile, PANEL)) < 0) return -1;
    commands::ReadCtrl();
    ui::popupMenuBar = runtime::LoadMenuBar(panelHandle, definitionFile, TREEPOP);
    runtime::LoadMenuBar(panelHandle, definitionFile, MAINBAR);
    runtime::setDialogParent(runtime::panelWindow(panelHandle));
    if (!secondaryLater && loadSecondaryPanels(definitionFile) < 0) return -1;
    runtime::SetPanelResizeHandler(panelHandle, views::layoutDetailView);
    views::showView(views::View::Detail);  // the view shown is the view ticked: 数据分析
    views::chooseSample(0);  // no sample yet: no verdict words that would read as a result
    runtime::SetAfterEventHook([programTitle = runtime::panelWindow(panelHandle)->windowTitle()] {
        updateTitle(programTitle);
    });
    // A project file dropped on the window opens as 打开工程 would open it.
    runtime::SetPanelFileDropHandler(panelHandle, "*.col", commands::openProject);
    return 0;
}

int runProgram(int argc, char** argv) {
    bool quitWhenShown = false;
    for (int i = 1; i < argc; ++i) {
        // For measuring the start: the program ends as soon as its window has been shown.
        if (std::strcmp(argv[i], "--quit-when-shown") == 0) quitWhenShown = true;
        if (std::strcmp(argv[i], "--version") == 0) {  // no window needed to say it
            std::printf("VEXA-cm %s\n", ui::kVersion);
            return 0;
        }
        // Started from the desktop's menu: the user's own working folder ~/VEXA-cm, where the
        // program keeps its settings, history and the projects it suggests.
        if (std::strcmp(argv[i], "--desktop") == 0) {
            const QString home = QDir::home().filePath("VEXA-cm");
            if (!QDir().mkpath(home) || !QDir::setCurrent(home)) {
                std::fprintf(stderr, "VEXA-cm: cannot use the working folder %s\n",
                             home.toLocal8Bit().constData());
            }
        }
    }
    if (runtime::InitUserInterface(argc, argv) < 0) {
        std::fprintf(stderr, "VEXA-cm: cannot start the user interface\n");
        return -1;
    }
    // The main window first; the windows opened from it are built once it shows.
    if (startUp(ui::definitionPath(), /*secondaryLater=*/true) < 0) {
        // Without its definition there is no window to say so in: one line for the terminal
        // or the desktop's log, naming the file and the reason.
        std::fprintf(stderr, "VEXA-cm: cannot start: %s\n",
                     runtime::lastLoadProblem().toLocal8Bit().constData());
        return -1;
    }
    restoreWindowState();
    runtime::DisplayPanel(ui::panelHandle);
    // A history reached without checking its server was asked for: said on the status bar.
    if (const auto location = history::locateHistory(QDir::currentPath());
        location && !location->tlsWarning().isEmpty()) {
        runtime::ShowStatusMessage(
            ui::panelHandle,
            QCoreApplication::translate("startup", "历史记录数据库的服务器证书不作检查：") +
                location->tlsWarning(),
            15000);
    }
    // Measured to the window shown, not to the windows taken down after it: ended there.
    if (quitWhenShown) QTimer::singleShot(0, [] { endAtOnce(); });
    bool secondaryLoaded = true;
    QTimer::singleShot(0, [&secondaryLoaded] {
        if (loadSecondaryPanels(ui::definitionPath()) < 0) {
            secondaryLoaded = false;
            std::fprintf(stderr, "VEXA-cm: cannot start: %s\n",
                         runtime::lastLoadProblem().toLocal8Bit().constData());
            runtime::QuitUserInterface(-1);
        }
    });
    runtime::RunUserInterface();
    runtime::DiscardPanel(ui::panelHandle);
    runtime::DiscardPanel(ui::panel2Handle);
    runtime::DiscardPanel(ui::panel3Handle);
    runtime::DiscardPanel(ui::panel4Handle);
    runtime::DiscardPanel(ui::panel5Handle);
    runtime::DiscardPanel(ui::panel6Handle);
    return secondaryLoaded ? 0 : -1;
}

}  // namespace app
