// Results of work done on another thread, handed to the window's thread: shown by the event loop
// as soon as it runs, or at once by deliverPending() where a command must have them now (the
// program ending, a test reading what was said). Nothing else waiting in the event loop runs.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace runtime {

class WindowInbox {
  public:
    // From any thread: `show` runs on the window's thread, once.
    void post(std::function<void()> show);
    // On the window's thread: runs every result posted so far, in order.
    void deliverPending();

  private:
    std::mutex mutex_;
    std::deque<std::function<void()>> pending_;
};

}  // namespace runtime
