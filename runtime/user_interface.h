// Our run-time: panels and menu bars from the user-interface definition, controls addressed by
// (panel handle, control id), callbacks bound by name, the event loop. Values set by code raise
// no events.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QAction;
class QMenu;
class QWidget;

namespace runtime {

// Attributes of a control.
// Colours are 0xRRGGBB.
// Precision: the decimals a numeric control shows (its value is kept whole).
enum class Attribute {
    Visible,
    Top,
    Left,
    Width,
    Height,
    Dimmed,
    TextColor,
    BackgroundColor,
    Precision,
};

// Starts the run time: the application object, the CJK font ("宋体" maps to it), Chinese texts
// on the standard dialog buttons. Returns 0, or -1 when it cannot start.
int InitUserInterface(int& argc, char** argv);

// Loads panel `resourceId` of the definition file; parent 0 makes a top-level panel, shown only
// by DisplayPanel. Returns the panel handle (> 0), or a negative UiError when the file or the
// panel cannot be loaded or names a callback the program does not know (lastLoadProblem says
// which file and why).
int LoadPanel(int parent, const QString& file, int resourceId);
// Loads menu bar `resourceId` onto a panel, which shows the bar loaded last. Returns the
// menu-bar handle (> 0) or a negative value.
int LoadMenuBar(int panel, const QString& file, int resourceId);
// Makes `panel` a dialog of `owner`: above it, and centred on it when displayed.
int SetPanelOwner(int panel, int owner);
int DisplayPanel(int panel);
int HidePanel(int panel);
int DiscardPanel(int panel);

// Runs the event loop until QuitUserInterface; returns its status.
int RunUserInterface();
void QuitUserInterface(int status);
// Whether QuitUserInterface was called, and with which status (tests ask; a program simply
// returns from RunUserInterface). Reset clears it.
bool quitRequested(int* status = nullptr);
void resetQuitRequest();
// Runs the events that are pending, once.
void ProcessSystemEvents();

// Called after every callback the run-time delivers (controls, menus, panels, dropped files):
// where the program keeps things that follow its state, such as the window's title.
void SetAfterEventHook(std::function<void()> hook);
void runAfterEventHook();

// Sets a panel's window title.
int SetPanelTitle(int panel, const QString& title);
// A short word at the foot of the panel's window, gone after `milliseconds`.
int ShowStatusMessage(int panel, const QString& text, int milliseconds = 4000);
QString statusMessage(int panel);  // what the foot shows now (tests)

int SetCtrlVal(int panel, int control, double value);
int SetCtrlVal(int panel, int control, int value);
int SetCtrlVal(int panel, int control, const QString& text);
int GetCtrlVal(int panel, int control, double& value);
int GetCtrlVal(int panel, int control, int& value);
int GetCtrlVal(int panel, int control, QString& text);

int SetCtrlAttribute(int panel, int control, Attribute attribute, int value);
// The caption beside a field. Its accessible name stays: a screen reader's name for a field is
// set on its own (SetCtrlAccessibleName), as it may need more than the caption says.
int SetCtrlLabel(int panel, int control, const QString& caption);
// The name a screen reader announces for a field that holds a value: what it is, never the value.
int SetCtrlAccessibleName(int panel, int control, const QString& name);
int GetCtrlAttribute(int panel, int control, Attribute attribute, int& value);
int GetCtrlBoundingRect(int panel, int control, int& top, int& left, int& height, int& width);

// A file matching `pattern` ("*.col") dropped on the panel's window goes to `handler` (UTF-8
// path). An empty handler refuses drops.
int SetPanelFileDropHandler(int panel, const QString& pattern,
                            std::function<void(const std::string&)> handler);

// Escape closes the panel's window as its close button does (its callback gets EVENT_CLOSE).
int SetPanelCloseOnEscape(int panel);

// `handler` runs whenever the panel's window changed size, after its controls followed.
int SetPanelResizeHandler(int panel, std::function<void()> handler);

// Shows menu `menuId` of a menu bar as a popup at (top, left) of the panel and runs the
// callback of the item picked. Returns the item's id, 0 when none was picked.
int RunPopupMenu(int menuBar, int menuId, int panel, int top, int left);

// For the rest of the run time and for tests: the widgets behind handles and ids.
QWidget* panelWindow(int panel);
QWidget* controlWidget(int panel, int control);  // the field
QWidget* controlFrame(int panel, int control);   // the field with its caption
QAction* menuItemAction(int menuBar, int item);
QMenu* menuOf(int menuBar, int menuId);
int menuBarShown(int panel);  // handle of the bar the panel shows, 0 for none

}  // namespace runtime
