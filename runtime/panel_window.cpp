#include "runtime/panel_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QVBoxLayout>

namespace runtime {

PanelWindow::PanelWindow(int handle, int width, int height) : handle_(handle) {
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    content_ = new QWidget(this);
    content_->setFixedSize(width, height);
    layout_->addWidget(content_);
    layout_->setSizeConstraint(QLayout::SetFixedSize);
}

void PanelWindow::showMenuBar(QMenuBar* bar) {
    if (shownBar_ == bar) return;
    if (shownBar_) shownBar_->hide();
    shownBar_ = bar;
    layout_->setMenuBar(bar);
    bar->show();
}

void PanelWindow::closeEvent(QCloseEvent* event) {
    // The panel's callback decides; the window itself never closes on its own.
    event->ignore();
    emit closeRequested(handle_);
}

}  // namespace runtime

namespace runtime {
namespace {

// The one local file a drop carries, or empty.
QString droppedFile(const QMimeData* data, const QString& pattern) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    return QDir::match(pattern, QFileInfo(path).fileName()) ? path : QString();
}

}  // namespace

void PanelWindow::acceptFileDrops(const QString& pattern) {
    dropPattern_ = pattern;
    setAcceptDrops(!pattern.isEmpty());
}

void PanelWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData(), dropPattern_).isEmpty()) event->acceptProposedAction();
}

void PanelWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData(), dropPattern_);
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    emit fileDropped(path);
}

}  // namespace runtime
