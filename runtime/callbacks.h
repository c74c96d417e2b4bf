// Event codes and the three callback forms, and the registry that binds callback names of the
// user-interface definition to functions.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <variant>

namespace runtime {

inline constexpr int EVENT_COMMIT = 1;
inline constexpr int EVENT_VAL_CHANGED = 2;
inline constexpr int EVENT_LEFT_CLICK = 3;
inline constexpr int EVENT_RIGHT_CLICK = 5;
inline constexpr int EVENT_LEFT_DOUBLE_CLICK = 4;
inline constexpr int EVENT_CLOSE = 11;
// A tree's check marks changed (one event for any number of marks changed at once).
inline constexpr int EVENT_MARK_STATE_CHANGE = 20;

// (panel, control, event, callback data, event data 1, event data 2) -> 0
using ControlCallback = std::function<int(int, int, int, void*, int, int)>;
// (panel, event, callback data, event data 1, event data 2) -> 0
using PanelCallback = std::function<int(int, int, void*, int, int)>;
// (menu bar, menu item, callback data, panel)
using MenuCallback = std::function<void(int, int, void*, int)>;

using Callback = std::variant<ControlCallback, PanelCallback, MenuCallback>;

// Callback names known to the program; loading a definition that names another is an error.
class CallbackRegistry {
  public:
    static CallbackRegistry& instance();

    void add(const QString& name, Callback callback) { callbacks_[name] = std::move(callback); }
    const Callback* find(const QString& name) const;
    void clear() { callbacks_.clear(); }

  private:
    std::map<QString, Callback> callbacks_;
};

}  // namespace runtime
