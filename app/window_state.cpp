#include "app/window_state.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

#include "runtime/panel_window.h"
#include "runtime/user_interface.h"
#include "ui/handles.h"

namespace app {
namespace {

// A window not yet shown has no frame: a title bar and borders of the usual size are reserved,
// so the framed window fits too.
constexpr QMargins kUnknownFrame(2, 32, 2, 2);

QScreen* screenOf(const QWidget& window) {
    if (QScreen* at = QGuiApplication::screenAt(window.geometry().center())) return at;
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// The frame around a shown window, as the window system drew it.
QMargins frameOf(const QWidget& window) {
    const QRect inner = window.geometry(), outer = window.frameGeometry();
    if (!window.isVisible() || inner == outer) return kUnknownFrame;
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

QRect fittedContent(QRect content, const QMargins& frame, const QRect& available, QSize minimum) {
    const QSize room = available.marginsRemoved(frame).size();
    const QSize least = minimum.boundedTo(room);
    content.setSize(content.size().boundedTo(room).expandedTo(least));
    // Moved in from every edge it stands beyond, the top-left last so the title bar is reachable.
    const QRect framed = content.marginsAdded(frame);
    int dx = 0, dy = 0;
    if (framed.right() > available.right()) dx = available.right() - framed.right();
    if (framed.bottom() > available.bottom()) dy = available.bottom() - framed.bottom();
    if (framed.left() + dx < available.left()) dx = available.left() - framed.left();
    if (framed.top() + dy < available.top()) dy = available.top() - framed.top();
    return content.translated(dx, dy);
}

void restoreWindowState() {
    auto* window = qobject_cast<runtime::PanelWindow*>(runtime::panelWindow(ui::panelHandle));
    if (!window) return;
    const QSettings settings(kWindowStateFileName, QSettings::IniFormat);
    // restoreGeometry keeps the window on a screen that is there now.
    const QByteArray kept = settings.value("main/geometry").toByteArray();
    if (kept.isEmpty() || !window->restoreGeometry(kept)) {
        const QSize growth = kFirstContentSize - window->content()->size();
        window->resize(window->size() + growth.expandedTo({0, 0}));
    }
    if (QScreen* screen = screenOf(*window)) {
        window->setGeometry(fittedContent(window->geometry(), frameOf(*window),
                                          screen->availableGeometry(), window->minimumSizeHint()));
    }
}

void keepWindowState() {
    // allexit calls this before the event loop ends, while the panel and its window still exist.
    QWidget* window = runtime::panelWindow(ui::panelHandle);
    if (!window) return;
    QSettings settings(kWindowStateFileName, QSettings::IniFormat);
    settings.setValue("main/geometry", window->saveGeometry());
}

}  // namespace app
