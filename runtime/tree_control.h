// The tree control: a list of items with check marks. Mouse clicks reach the callback after the
// tree has handled them itself (a clicked item is highlighted first).
#pragma once

#include <QTreeWidget>

namespace runtime {

class TreeControl : public QTreeWidget {
    Q_OBJECT
  public:
    explicit TreeControl(QWidget* parent = nullptr);

  signals:
    // Position in the coordinates of the panel the tree stands on.
    void clicked(Qt::MouseButton button, QPoint panelPosition);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace runtime
