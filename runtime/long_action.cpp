#include "runtime/long_action.h"
#include <QCoreApplication>

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "runtime/dialogs.h"

namespace runtime {
namespace {

// While the work runs, the operator's clicks and keys reach only the progress window: the
// program must not start another command on the table the work may be reading.
class InputOnlyFor : public QObject {
  public:
    InputOnlyFor() { QCoreApplication::instance()->installEventFilter(this); }
    void allow(QWidget* widget) { allowed_ = widget; }
    ~InputOnlyFor() override { QCoreApplication::instance()->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Wheel:
            case QEvent::Shortcut:
            case QEvent::ShortcutOverride: {
                // Until the progress window is up, the input listed above is swallowed for the
                // whole program.
                if (!allowed_ || !allowed_->isVisible()) return true;
                // Input reaches the progress window's native window first, then its widgets.
                if (auto* window = qobject_cast<QWindow*>(watched))
                    return window != allowed_->windowHandle();
                auto* widget = qobject_cast<QWidget*>(watched);
                return !(widget && (widget == allowed_ || allowed_->isAncestorOf(widget)));
            }
            default: return false;
        }
    }

  private:
    QWidget* allowed_ = nullptr;
};

}  // namespace

BusyCursor::BusyCursor() {
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}

bool runLongAction(const QString& title, const QString& label, std::function<void()> work) {
    BusyCursor busy;
    QThread* thread = QThread::create(std::move(work));
    QEventLoop loop;
    bool finished = false;
    QObject::connect(thread, &QThread::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    InputOnlyFor onlyProgress;
    std::unique_ptr<QProgressDialog> progress;
    QTimer::singleShot(kProgressAfterMs, &loop, [&] {
        if (finished) return;
        progress = std::make_unique<QProgressDialog>(
            label, QCoreApplication::translate("runtime", "取消"), 0, 0, dialogParentWidget());
        progress->setWindowTitle(title);
        progress->setWindowModality(Qt::WindowModal);
        progress->setAutoClose(false);
        progress->setAutoReset(false);
        QObject::connect(progress.get(), &QProgressDialog::canceled, &loop, &QEventLoop::quit);
        onlyProgress.allow(progress.get());
        progress->show();
    });
    thread->start();
    // Most work is done in a moment: then the window need not turn over its events (and paint
    // what the work's answer is about to change) while it waits.
    if (thread->wait(QDeadlineTimer(kAnswerAtOnceMs))) {
        delete thread;
        return true;
    }
    loop.exec();
    onlyProgress.allow(nullptr);
    progress.reset();
    if (finished) {
        thread->wait();
        delete thread;
        return true;
    }
    // Cancelled: the work runs on without anyone waiting, and cleans up after itself.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    return false;
}

}  // namespace runtime
