#include "runtime/panel_window.h"

#include <QCloseEvent>
#include <QMenuBar>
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
