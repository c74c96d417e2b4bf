// Long actions show that they work: a busy cursor from the start, and for work that may take
// seconds a progress window with 取消 after the first second.
#pragma once

#include <QString>
#include <functional>

namespace runtime {

// The busy cursor while it lives, for work that runs on the window's own thread (it cannot be
// cancelled halfway; it is shown only when it lasts long enough to be seen).
class BusyCursor {
  public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// How long a long action runs before its progress window shows.
inline constexpr int kProgressAfterMs = 1000;
// Work done within this is waited for without turning the window's events over.
inline constexpr int kAnswerAtOnceMs = 50;

// Runs `work` on a thread of its own while the window stays responsive, with the busy cursor
// and, after kProgressAfterMs, a progress window (`title`, `label`) with 取消. True when the work
// finished; false when the operator cancelled: the work then runs on to its end unseen, so it
// must own everything it touches (capture shared state, never the caller's stack).
bool runLongAction(const QString& title, const QString& label, std::function<void()> work);

}  // namespace runtime
