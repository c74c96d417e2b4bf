/*
 * Queues closures under a mutex and runs them oldest first; each post also schedules a drain on
 * the application object's thread.
 */
#include "runtime/window_inbox.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace runtime {

void WindowInbox::post(std::function<void()> show) {
    {
        const std::lock_guard lock(mutex_);
        pending_.push_back(std::move(show));
    }
    // The event loop delivers it; deliverPending() may have done so before.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [this] { deliverPending(); }, Qt::QueuedConnection);
}

void WindowInbox::deliverPending() {
    for (;;) {
        std::function<void()> show;
        {
            const std::lock_guard lock(mutex_);
            if (pending_.empty()) return;
            show = std::move(pending_.front());
            pending_.pop_front();
        }
        // Called with the mutex released, so a result may itself post or drain without deadlock.
        show();
    }
}

}  // namespace runtime
