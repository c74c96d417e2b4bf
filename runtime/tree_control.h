// The tree control: a root item and the items below it, each with a check mark, shown by a
// QTreeView over a TreeItemModel. Items are numbered from the root (0) down. Mouse clicks reach
// the callback after the tree has handled them itself (a clicked item is highlighted first).
#pragma once

#include <QTreeView>
#include <vector>

#include "runtime/tree_model.h"

namespace runtime {

class TreeControl : public QTreeView {
    Q_OBJECT
  public:
    explicit TreeControl(QWidget* parent = nullptr);

    TreeItemModel& items() { return model_; }
    const TreeItemModel& items() const { return model_; }
    int itemCount() const;  // pending items of an open batch included
    void removeAllItems();
    // Every item anew: the root and `count` items whose labels come from `labelOf` on demand.
    void resetItems(const QString& rootLabel, int count, TreeItemModel::LabelSource labelOf);
    // Appends an item; while a batch is open it is gathered and added when the batch closes.
    int appendItem(int parentIndex, const QString& label);
    int insertItem(int parentIndex, int position, const QString& label);
    void beginBatch();
    void endBatch();
    void setAllMarks(bool marked);
    void invertMarks();
    // The highlighted item (-1 none) and moving the highlight by code.
    int highlighted() const;
    bool highlight(int index);
    // The zone of the item under a point of the viewport (see tree_operations.h).
    int zoneAt(const QPoint& viewportPoint, int& index) const;
    QRect zoneRect(int index, int zone) const;

  signals:
    // Position in the coordinates of the panel the tree stands on.
    void clicked(Qt::MouseButton button, QPoint panelPosition);
    // The operator moved the highlight (a click on a row, the keyboard) to item `index`. A
    // click on a check mark toggles the mark and leaves the highlight where it was.
    void highlightMoved(int index);
    // Check marks changed: one signal for any number changed at once.
    void marksChanged();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void flush();

    TreeItemModel model_;
    int lastMarkClicked_ = -1;
    int pressedMark_ = -1;  // the mark under the last press, for Shift+click ranges
    int batchDepth_ = 0;
    std::vector<QString> pending_;
};

}  // namespace runtime
