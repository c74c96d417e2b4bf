// Long actions: the work runs beside the window, a progress window with 取消 shows after a
// second, and the operator's clicks reach nothing else meanwhile.
#include "runtime/long_action.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <memory>

namespace {

TEST(LongAction, ShortWorkFinishesWithoutAProgressWindow) {
    auto result = std::make_shared<int>(0);
    bool busyDuring = false;
    QTimer::singleShot(0, [&] {
        busyDuring = QApplication::overrideCursor() &&
                     QApplication::overrideCursor()->shape() == Qt::BusyCursor;
    });
    const bool done = runtime::runLongAction("查询", "正在查询…", [result] {
        QThread::msleep(200);
        *result = 42;
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(*result, 42);
    EXPECT_TRUE(busyDuring) << "the busy cursor while it works";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "and not after";
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QProgressDialog*>(w) && w->isVisible());
}

// After a second the progress window offers 取消; cancelled, the action returns at once and the
// work, which owns its state, runs on to its end unseen. A click on the window meanwhile does
// nothing.
TEST(LongAction, ProgressWithCancelAfterASecond) {
    QPushButton other("别的命令");
    other.show();
    int otherClicked = 0;
    QObject::connect(&other, &QPushButton::clicked, [&] { ++otherClicked; });
    const auto release = std::make_shared<std::atomic<bool>>(false);
    const auto ended = std::make_shared<std::atomic<bool>>(false);
    QString title, label, button;
    QTimer::singleShot(300, [&] {
        QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, other.rect().center());
    });
    QTimer::singleShot(runtime::kProgressAfterMs + 300, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(w);
            if (!progress || !progress->isVisible()) continue;
            title = progress->windowTitle();
            label = progress->labelText();
            if (auto* cancel = progress->findChild<QPushButton*>()) {
                button = cancel->text();
                // Through the native window, as a real click arrives.
                const QPoint at = cancel->mapTo(progress, cancel->rect().center());
                QTest::mouseClick(progress->windowHandle(), Qt::LeftButton, {}, at);
            }
        }
    });
    const auto start = std::chrono::steady_clock::now();
    const bool done = runtime::runLongAction("历史记录", "正在查询历史记录…", [release, ended] {
        for (int i = 0; i < 1000 && !*release; ++i)
            QThread::msleep(10);
        *ended = true;
    });
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(done);
    EXPECT_LT(took, std::chrono::seconds(5)) << "returns when cancelled, not when the work ends";
    EXPECT_FALSE(*ended);
    EXPECT_EQ(title, "历史记录");
    EXPECT_EQ(label, "正在查询历史记录…");
    EXPECT_EQ(button, "取消");
    EXPECT_EQ(otherClicked, 0) << "no other command starts while the work runs";
    *release = true;
    for (int i = 0; i < 500 && !*ended; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_TRUE(*ended);
    QApplication::processEvents();
}

}  // namespace
