#include "runtime/panel_window.h"

#include <QCoreApplication>

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace runtime {

PanelWindow::PanelWindow(int handle, int width, int height, bool resizable) : handle_(handle) {
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    content_ = new QWidget(this);
    contentSize_ = QSize(width, height);
    if (resizable) {
        content_->setMinimumSize(width, height);
        content_->resize(width, height);
        content_->installEventFilter(this);
    } else {
        content_->setFixedSize(width, height);
        layout_->setSizeConstraint(QLayout::SetFixedSize);
    }
    layout_->addWidget(content_);
    if (resizable)
        showStatus(QString(), 0);  // the main windows have their status bar from the start
}

void PanelWindow::followGrowth(QWidget* frame, Qt::Orientations grow, Qt::Edges anchor) {
    followers_.push_back({frame, grow, anchor});
}

bool PanelWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::Resize) {
        // Each follower takes the change of size since the last resize, so a control that the
        // program placed meanwhile (the table on the view area) keeps its place and grows on.
        const QSize size = content_->size();
        const int dw = size.width() - contentSize_.width();
        const int dh = size.height() - contentSize_.height();
        contentSize_ = size;
        for (const Follower& f : followers_) {
            if (!f.frame) continue;
            QRect r = f.frame->geometry();
            if (f.anchor & Qt::RightEdge) r.translate(dw, 0);
            if (f.anchor & Qt::BottomEdge) r.translate(0, dh);
            if (f.grow & Qt::Horizontal) r.setWidth(r.width() + dw);
            if (f.grow & Qt::Vertical) r.setHeight(r.height() + dh);
            f.frame->setGeometry(r);
        }
        if (resized_) resized_();
    }
    return QWidget::eventFilter(watched, event);
}

void PanelWindow::showStatus(const QString& text, int milliseconds) {
    if (!status_) {
        // A status bar under the content, as tall as a line of its text: a message never
        // stands over the controls, and the window does not jump when one comes or goes.
        status_ = new QLabel(this);
        status_->setObjectName("status");
        // Announced with the text it shows (Qt follows the text when no name is set).
        status_->setAccessibleDescription(QCoreApplication::translate("runtime", "状态"));
        status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        status_->setFixedHeight(status_->fontMetrics().height() + 8);
        status_->setContentsMargins(8, 2, 8, 2);
        status_->setStyleSheet("QLabel#status { border-top: 1px solid palette(mid); }");
        layout_->addWidget(status_);
        statusTimer_ = new QTimer(this);
        statusTimer_->setSingleShot(true);
        connect(statusTimer_, &QTimer::timeout, this, [this] { status_->clear(); });
    }
    status_->setText(text);
    status_->setToolTip(text);
    statusTimer_->start(milliseconds);
}

QString PanelWindow::status() const {
    return status_ ? status_->text() : QString();
}

void PanelWindow::showMenuBar(QMenuBar* bar) {
    if (shownBar_ == bar) return;
    if (shownBar_) shownBar_->hide();
    shownBar_ = bar;
    layout_->setMenuBar(bar);
    bar->show();
}

void PanelWindow::closeOnEscape() {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] { emit closeRequested(handle_); });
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
