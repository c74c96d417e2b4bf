#include "runtime/user_interface.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QImageReader>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSlider>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "runtime/accessible_ring.h"
#include "runtime/dialogs.h"
#include "runtime/errors.h"
#include "runtime/graph_widget.h"
#include "runtime/numeric_field.h"
#include "runtime/panel_window.h"
#include "runtime/ui_state.h"
#include "text/cjk_font.h"
#include "text/language.h"

namespace runtime {
namespace {

// An empty name means that no callback is wanted, so it does not count as missing.
bool callbackMissing(const QString& name) {
    return !name.isEmpty() && !CallbackRegistry::instance().find(name);
}

// Tab goes through the fields as they are read: group by group (a framed group, or a field on
// its own), the groups from the top row to the bottom and left to right, and within a group row
// by row.
void setReadingOrder(PanelState& panel) {
    // Frames come first, because a field can be given to its group only once all of them are
    // known. Decorations with a width or height of 1 or less are left out: they cannot enclose a
    // field.
    std::vector<QRect> groups;
    for (const auto& [id, c] : panel.controls) {
        const ControlDefinition& d = c.definition;
        if (d.kind == ControlKind::Decoration && d.width > 1 && d.height > 1) {
            groups.emplace_back(d.left, d.top, d.width, d.height);
        }
    }
    struct Field {
        std::array<int, 4> key;  // group row, group left, top, left
        QWidget* widget;
    };
    std::vector<Field> fields;
    for (auto& [id, c] : panel.controls) {
        if (!c.widget || !(c.widget->focusPolicy() & Qt::TabFocus)) continue;
        const QPoint at(c.definition.left, c.definition.top);
        // Until a frame is found, the field is its own group of 1 by 1 at its top left corner, and
        // a width of 1 marks that state. Among the frames around the field the smallest wins:
        // inside both a 400 by 300 and a 100 by 80 frame, it belongs to the latter.
        QRect group(at, QSize(1, 1));
        for (const QRect& g : groups) {
            if (g.contains(at) &&
                (group.width() == 1 || g.width() * g.height() < group.width() * group.height())) {
                group = g;
            }
        }
        constexpr int kRow = 16;  // groups whose tops differ by less stand on one row
        // Arrays compare element by element, so the group decides before the place inside it. A
        // field at left 20, top 60 in a group at left 10, top 40 gets {2, 10, 60, 20}. A group at
        // left 200, top 45 is also in row 2, so all its fields come later.
        fields.push_back({{group.top() / kRow, group.left(), at.y(), at.x()}, c.widget});
    }
    std::sort(fields.begin(), fields.end(),
              [](const Field& a, const Field& b) { return a.key < b.key; });
    // Each call places one widget right behind another, so the pairs must be linked from the
    // front: first to second, then second to third.
    for (std::size_t i = 1; i < fields.size(); ++i) {
        QWidget::setTabOrder(fields[i - 1].widget, fields[i].widget);
    }
}

// A panel's window is a window to accessibility tools, not a plain "filler".
QAccessibleInterface* panelAccessibility(const QString& className, QObject* object) {
    // Qt asks the installed factories by class name; null leaves the object to the others. The
    // name must match the class with its namespace, so renaming PanelWindow means changing this
    // string too.
    if (className == "runtime::PanelWindow" && object && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

// A failure of LoadPanel or LoadMenuBar, with the file and the reason kept for the caller.
int loadFailure(UiError error, const QString& file, const QString& detail) {
    setLastLoadProblem(file + ": " + detail);
    return error;
}

// Gives the callback registered under the name if it has the wanted form, otherwise an empty one.
// callbackMissing looks at the name only, so a name registered with another form passes the check
// at loading and ends up here as no callback.
template <typename Form>
Form callbackOf(const QString& name) {
    const Callback* callback = CallbackRegistry::instance().find(name);
    if (!callback) return {};
    const Form* form = std::get_if<Form>(callback);
    return form ? *form : Form{};
}

}  // namespace

UiState& uiState() {
    // Never destroyed: its windows must not outlive the application object at exit. Panels
    // are discarded before the program ends.
    static UiState* state = new UiState;
    return *state;
}

// The pointer leads into a std::map, whose entries do not move when others are added or erased. It
// stays good while more panels are loaded, until DiscardPanel erases this one.
PanelState* findPanel(int handle) {
    auto& panels = uiState().panels;
    const auto it = panels.find(handle);
    return it == panels.end() ? nullptr : &it->second;
}

ControlState* findControl(int panel, int control) {
    PanelState* p = findPanel(panel);
    if (!p) return nullptr;
    const auto it = p->controls.find(control);
    return it == p->controls.end() ? nullptr : &it->second;
}

// The one place where the hook is kept. As a static inside the function it exists from the first
// use on, whichever caller comes first.
std::function<void()>& afterEventHook() {
    static std::function<void()> hook;
    return hook;
}

void fireControlEvent(int panel, int control, int event, int data1, int data2) {
    ControlState* c = findControl(panel, control);
    if (!c || !c->callback) return;
    // After the call, c may point to an erased entry and must not be used again.
    const ControlCallback callback = c->callback;  // the callback may discard the panel
    callback(panel, control, event, nullptr, data1, data2);
    runAfterEventHook();
}

const UiDefinition* definitionFile(const QString& file) {
    auto& definitions = uiState().definitions;
    // The definition is read in the language in force: a change of language reads it again.
    const QString key =
        file + "|" + QString::fromUtf8(text::languageWord(text::currentLanguage()).data());
    auto it = definitions.find(key);
    if (it == definitions.end()) {
        QString why;
        auto loaded = loadUiDefinition(file, &why);
        if (!loaded) {
            setLastLoadProblem(why);
            return nullptr;
        }
        it = definitions.emplace(key, std::move(*loaded)).first;
    }
    return &it->second;
}

int InitUserInterface(int& argc, char** argv) {
    if (!QApplication::instance()) new QApplication(argc, argv);  // lives until the process ends
    auto* app = qobject_cast<QApplication*>(QApplication::instance());
    if (!app) return -1;
    text::installCjkFont();
    static const bool ringsNamed = (QAccessible::installFactory(accessibleRingFactory), true);
    (void)ringsNamed;
    // Chinese, with Qt's own dialog texts in it too, until the program chooses its language.
    text::useLanguage(text::Language::Chinese);
    return 0;
}

// Everything that can be refused is checked before the first change to the state: the file, the
// panel's number and every callback name. A failed load therefore leaves no window behind and uses
// up no handle.
int LoadPanel(int parent, const QString& file, int resourceId) {
    const UiDefinition* definition = definitionFile(file);
    if (!definition) return kBadDefinition;
    const PanelDefinition* panelDefinition = definition->panel(resourceId);
    if (!panelDefinition) {
        return loadFailure(kNoSuchResource, file, QString("no panel %1").arg(resourceId));
    }
    if (callbackMissing(panelDefinition->callback)) {
        return loadFailure(kUnknownCallback, file, "unknown callback " + panelDefinition->callback);
    }
    for (const ControlDefinition& c : panelDefinition->controls) {
        if (callbackMissing(c.callback)) {
            return loadFailure(kUnknownCallback, file, "unknown callback " + c.callback);
        }
    }
    (void)parent;  // every panel of this system is a top-level panel

    static const bool accessibilityInstalled = [] {
        QAccessible::installFactory(panelAccessibility);
        return true;
    }();
    (void)accessibilityInstalled;
    // Handles only count up and are not given out again, so the handle of a discarded panel finds
    // nothing rather than a newer panel.
    const int handle = uiState().nextPanel++;
    PanelState& panel = uiState().panels[handle];
    panel.handle = handle;
    panel.definition = *panelDefinition;
    panel.window = std::make_unique<PanelWindow>(
        handle, panelDefinition->width, panelDefinition->height, panelDefinition->resizable);
    panel.window->setWindowTitle(panelDefinition->title.isEmpty() ? QString(" ")
                                                                  : panelDefinition->title);
    panel.window->move(panelDefinition->left, panelDefinition->top);
    panel.callback = callbackOf<PanelCallback>(panelDefinition->callback);
    for (const ControlDefinition& c : panelDefinition->controls) {
        createControl(panel, panel.window->content(), c);
        panel.controls[c.id].callback = callbackOf<ControlCallback>(c.callback);
    }
    // Must follow the loop above: the order is worked out from the controls and widgets already in
    // the panel's map.
    setReadingOrder(panel);
    // The handler gets the handle and looks the panel up when the signal comes, instead of holding
    // a pointer to its state. With the window as context object, the connection ends when the
    // window does.
    QObject::connect(panel.window.get(), &PanelWindow::closeRequested, panel.window.get(),
                     [](int closing) {
                         PanelState* p = findPanel(closing);
                         if (!p) return;
                         if (p->callback) {
                             // Copied for the same reason as in fireControlEvent: closing is where
                             // a program is likely to discard the panel, and p is then gone.
                             const PanelCallback callback = p->callback;
                             callback(closing, EVENT_CLOSE, nullptr, 0, 0);
                             runAfterEventHook();
                         } else {
                             p->window->hide();  // a panel without a callback just goes away
                         }
                     });
    return handle;
}

int LoadMenuBar(int panel, const QString& file, int resourceId) {
    PanelState* p = findPanel(panel);
    if (!p) return kBadHandle;
    const UiDefinition* definition = definitionFile(file);
    if (!definition) return kBadDefinition;
    const MenuBarDefinition* barDefinition = definition->menuBar(resourceId);
    if (!barDefinition) {
        return loadFailure(kNoSuchResource, file, QString("no menu bar %1").arg(resourceId));
    }
    // As in LoadPanel, all names are checked before a handle is taken or a menu built.
    for (const MenuDefinition& menu : barDefinition->menus) {
        for (const MenuItemDefinition& item : menu.items) {
            if (callbackMissing(item.callback)) {
                return loadFailure(kUnknownCallback, file, "unknown callback " + item.callback);
            }
        }
    }
    const int handle = uiState().nextMenuBar++;
    MenuBarState& bar = uiState().menuBars[handle];
    bar.handle = handle;
    bar.panel = panel;
    bar.definition = *barDefinition;
    // The window owns the bar, and with it the menus and actions. The state keeps only QPointers,
    // which turn null when the window is destroyed.
    bar.bar = new QMenuBar(p->window.get());
    for (const MenuDefinition& menuDefinition : barDefinition->menus) {
        QMenu* menu = bar.bar->addMenu(menuDefinition.caption);
        bar.menus[menuDefinition.id] = menu;
        for (const MenuItemDefinition& item : menuDefinition.items) {
            // A separator is an action as well and gets its entry in items, in step with the
            // numbering of the definition.
            QAction* action = item.separator ? menu->addSeparator() : menu->addAction(item.caption);
            if (!item.shortcut.isEmpty()) action->setShortcut(QKeySequence(item.shortcut));
            MenuItemState& state = bar.items[item.id];
            state.action = action;
            state.callback = callbackOf<MenuCallback>(item.callback);
            const int itemId = item.id;
            // The handle and item id are captured by value, as the loop variables are gone when
            // the user picks the item. The callback is looked up at that moment and copied before
            // it runs.
            QObject::connect(action, &QAction::triggered, action, [handle, itemId] {
                MenuBarState& b = uiState().menuBars[handle];
                const MenuCallback callback = b.items[itemId].callback;
                if (callback) callback(handle, itemId, nullptr, b.panel);
                runAfterEventHook();
            });
        }
    }
    // The panel shows the bar loaded last; a bar loaded earlier stays for popup use, and its
    // shortcuts stay off so the shown bar's keys are the only ones.
    for (auto& [otherHandle, other] : uiState().menuBars) {
        // Bars of other panels keep their shortcuts and stay shown; bars whose widget is already
        // destroyed are passed over.
        if (other.panel != panel || otherHandle == handle || !other.bar) continue;
        for (auto& [id, item] : other.items) {
            if (item.action) item.action->setShortcut(QKeySequence());
        }
        other.bar->hide();
    }
    p->window->showMenuBar(bar.bar);
    return handle;
}

int SetPanelOwner(int panel, int owner) {
    PanelState* p = findPanel(panel);
    PanelState* o = findPanel(owner);
    if (!p || !o) return kBadHandle;
    // A dialog window of the owner: it stays above it and is centred on it when shown.
    p->window->setParent(o->window.get(), Qt::Dialog);
    return 0;
}

int DisplayPanel(int panel) {
    PanelState* p = findPanel(panel);
    if (!p) return kBadHandle;
    QWidget* owner = p->window->parentWidget();
    // Noted before show(), which would make the test useless. A panel that is already visible is
    // only raised and stays where the user has moved it.
    const bool centre = owner && !p->window->isVisible();
    p->window->show();
    if (centre) {
        // Measured after show(), because the size of the window's frame is not known earlier. With
        // the owner's centre at (500, 400) and a frame of 300 by 200, the top left corner goes to
        // (350, 300).
        const QSize size = p->window->frameGeometry().size();
        p->window->move(owner->frameGeometry().center() -
                        QPoint(size.width() / 2, size.height() / 2));
    }
    p->window->raise();
    p->window->activateWindow();
    return 0;
}

int HidePanel(int panel) {
    PanelState* p = findPanel(panel);
    if (!p) return kBadHandle;
    p->window->hide();
    return 0;
}

int DiscardPanel(int panel) {
    PanelState* p = findPanel(panel);
    if (!p) return kBadHandle;
    for (auto it = uiState().menuBars.begin(); it != uiState().menuBars.end();) {
        // erase returns the entry after the removed one, so the loop needs no step of its own in
        // that case.
        it = it->second.panel == panel ? uiState().menuBars.erase(it) : std::next(it);
    }
    // Panels this one owns are windows of their own again: each is discarded by its handle.
    for (auto& [handle, other] : uiState().panels) {
        if (other.window && other.window->parentWidget() == p->window.get()) {
            other.window->hide();
            // Destroying a widget also destroys its children. An owned window belongs to the
            // unique_ptr in its own PanelState as well, so without this step it would be deleted
            // twice. It stays hidden until DisplayPanel is called for it.
            other.window->setParent(nullptr);
        }
    }
    // Destroys the window with all its controls; pointers from findPanel or findControl for this
    // panel are invalid from here on.
    uiState().panels.erase(panel);
    return 0;
}

int RunUserInterface() {
    return QApplication::exec();
}

namespace {
// The request is kept here as well because exit() has no effect when no event loop is running.
// Code that works through ProcessSystemEvents can ask quitRequested instead.
std::optional<int> requestedQuit;
}  // namespace

void QuitUserInterface(int status) {
    requestedQuit = status;
    QCoreApplication::exit(status);
}

bool quitRequested(int* status) {
    // status may be null, and it is written only when a request exists, so the caller's own value
    // survives otherwise.
    if (requestedQuit && status) *status = *requestedQuit;
    return requestedQuit.has_value();
}

void resetQuitRequest() {
    // Without this a later run would still see the earlier request, as nothing else clears it.
    requestedQuit.reset();
}

void ProcessSystemEvents() {
    // Waiting events are handled inside this call, callbacks included, so a panel may be gone
    // afterwards. Look handles up again instead of keeping pointers across it.
    QCoreApplication::processEvents();
}

int SetPanelCloseOnEscape(int panel) {
    PanelState* p = findPanel(panel);
    if (!p) return kBadHandle;
    p->window->closeOnEscape();
    return 0;
}

int SetPanelResizeHandler(int panel, std::function<void()> handler) {
    PanelState* p = findPanel(panel);
    if (!p) return kBadHandle;
    p->window->setResizeHandler(std::move(handler));
    return 0;
}

int SetPanelFileDropHandler(int panel, const QString& pattern,
                            std::function<void(const std::string&)> handler) {
    PanelState* p = findPanel(panel);
    if (!p) return kBadHandle;
    PanelWindow* window = p->window.get();
    // Removes the handler of an earlier call; otherwise each new one would be added and a single
    // drop would run them all. An empty handler then leaves nothing connected.
    QObject::disconnect(window, &PanelWindow::fileDropped, nullptr, nullptr);
    window->acceptFileDrops(handler ? pattern : QString());
    if (handler) {
        // The lambda holds its own copy of the handler, which lives as long as the connection. The
        // path is passed on as UTF-8.
        QObject::connect(window, &PanelWindow::fileDropped, window, [handler](const QString& path) {
            handler(path.toStdString());
            runAfterEventHook();
        });
    }
    return 0;
}

void SetAfterEventHook(std::function<void()> hook) {
    afterEventHook() = std::move(hook);
}

void runAfterEventHook() {
    // Calling an empty std::function would throw, so having no hook set is a normal case and does
    // nothing.
    if (afterEventHook()) afterEventHook()();
}

int SetPanelTitle(int panel, const QString& title) {
    PanelState* p = findPanel(panel);
    if (!p) return kBadHandle;
    p->window->setWindowTitle(title);
    return 0;
}

int ShowStatusMessage(int panel, const QString& text, int milliseconds) {
    PanelState* p = findPanel(panel);
    if (!p) return kBadHandle;
    p->window->showStatus(text, milliseconds);
    return 0;
}

QString statusMessage(int panel) {
    PanelState* p = findPanel(panel);
    return p ? p->window->status() : QString();
}

// Returns the number of the chosen item, or 0 when nothing was chosen. The two cannot be confused,
// because readMenuBar numbers from 2.
int RunPopupMenu(int menuBar, int menuId, int panel, int top, int left) {
    QMenu* menu = menuOf(menuBar, menuId);
    PanelState* p = findPanel(panel);
    if (!menu || !p) return kBadHandle;
    // The parameters come as top, left, but QPoint takes x first. The point is relative to the
    // window and is turned into a screen position.
    const QPoint at = p->window->mapToGlobal(QPoint(left, top));
    QAction* chosen = dialogService().popupMenu(*menu, at);
    if (!chosen) return 0;
    for (const auto& [id, item] : uiState().menuBars[menuBar].items) {
        if (item.action == chosen) return id;
    }
    return 0;
}

QWidget* panelWindow(int panel) {
    PanelState* p = findPanel(panel);
    return p ? p->window.get() : nullptr;
}

QWidget* controlWidget(int panel, int control) {
    ControlState* c = findControl(panel, control);
    // Null also when the control is known but its widget has been destroyed, so callers must test
    // the result even for a valid number.
    return c ? c->widget.data() : nullptr;
}

QWidget* controlFrame(int panel, int control) {
    ControlState* c = findControl(panel, control);
    return c ? c->frame.data() : nullptr;
}

QAction* menuItemAction(int menuBar, int item) {
    // find() and not [], which would add an empty bar to the map for an unknown handle.
    const auto bar = uiState().menuBars.find(menuBar);
    if (bar == uiState().menuBars.end()) return nullptr;
    const auto it = bar->second.items.find(item);
    return it == bar->second.items.end() ? nullptr : it->second.action.data();
}

QMenu* menuOf(int menuBar, int menuId) {
    const auto bar = uiState().menuBars.find(menuBar);
    if (bar == uiState().menuBars.end()) return nullptr;
    const auto it = bar->second.menus.find(menuId);
    return it == bar->second.menus.end() ? nullptr : it->second.data();
}

// At most one bar per panel is left unhidden by LoadMenuBar, so the first match is the answer.
// isHidden() is asked and not isVisible(), which would be false for each bar while the panel
// itself is not displayed. 0 is free to mean none, as handles start at 1.
int menuBarShown(int panel) {
    for (const auto& [handle, bar] : uiState().menuBars) {
        if (bar.panel == panel && bar.bar && !bar.bar->isHidden()) return handle;
    }
    return 0;
}

}  // namespace runtime
