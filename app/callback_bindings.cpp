// Every callback name the user-interface definition uses, bound to its function.
#include "app/pending_callbacks.h"
#include "app/startup.h"
#include "commands/settings.h"
#include "runtime/callbacks.h"

namespace app {

void registerCallbacks() {
    using runtime::ControlCallback;
    using runtime::MenuCallback;
    using runtime::PanelCallback;
    auto& registry = runtime::CallbackRegistry::instance();

    registry.add("PANEL_Ctrl", PanelCallback(PANEL_Ctrl));
    registry.add("QUIT", MenuCallback(QUIT));
    registry.add("ctrolde", ControlCallback(commands::ctrolde));

    for (const char* name : kPendingControlCallbacks)
        registry.add(name, ControlCallback(pendingControl));
    for (const char* name : kPendingMenuCallbacks)
        registry.add(name, MenuCallback(pendingMenu));
}

}  // namespace app
