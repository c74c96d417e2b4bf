// Inside the run-time: the loaded panels, their controls and the menu bars, by handle.
#pragma once

#include <QPointer>
#include <QString>
#include <map>
#include <memory>

#include "runtime/callbacks.h"
#include "runtime/ui_definition.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QVBoxLayout;
class QWidget;

namespace runtime {

class PanelWindow;

struct ControlState {
    ControlDefinition definition;
    QPointer<QWidget> frame;   // what is placed on the panel: the field and its caption
    QPointer<QWidget> widget;  // the field itself
    ControlCallback callback;
};

struct PanelState {
    int handle = 0;
    PanelDefinition definition;
    std::unique_ptr<PanelWindow> window;
    std::map<int, ControlState> controls;
    PanelCallback callback;
};

struct MenuItemState {
    QPointer<QAction> action;
    MenuCallback callback;
};

struct MenuBarState {
    int handle = 0;
    int panel = 0;
    MenuBarDefinition definition;
    QPointer<QMenuBar> bar;
    std::map<int, QPointer<QMenu>> menus;
    std::map<int, MenuItemState> items;
};

struct UiState {
    std::map<int, PanelState> panels;
    std::map<int, MenuBarState> menuBars;
    std::map<QString, UiDefinition> definitions;  // by file, read once
    int nextPanel = 1;
    int nextMenuBar = 1;
};

UiState& uiState();
PanelState* findPanel(int handle);
ControlState* findControl(int panel, int control);

// Runs a control's callback for an event, if it has one.
void fireControlEvent(int panel, int control, int event, int data1 = 0, int data2 = 0);

// Builds the widget of one control on a panel's content area.
void createControl(PanelState& panel, QWidget* content, const ControlDefinition& definition);

// The definition read from `file` (a path), cached; null when it cannot be read.
const UiDefinition* definitionFile(const QString& file);

}  // namespace runtime
