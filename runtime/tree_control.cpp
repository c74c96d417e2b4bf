#include "runtime/tree_control.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace runtime {

TreeControl::TreeControl(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TreeControl::mousePressEvent(QMouseEvent* event) {
    QTreeWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    const QPoint onPanel = viewport()->mapTo(window(), event->position().toPoint());
    emit clicked(event->button(), onPanel);
}

}  // namespace runtime
