// Callbacks of subsystems that are not part of this build yet. They are bound so that the
// definition loads whole, and do nothing; each moves to its subsystem as that lands.
#pragma once

namespace app {

inline constexpr const char* kPendingControlCallbacks[] = {
    "CheckGraph", "PrintGraph", "panel2Checall", "panel2checkselect", "SeENTER",
};
inline constexpr const char* kPendingMenuCallbacks[] = {"Report"};

inline int pendingControl(int, int, int, void*, int, int) {
    return 0;
}
inline void pendingMenu(int, int, void*, int) {}

}  // namespace app
