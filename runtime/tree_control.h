// The tree control: a root item and the items below it, each with a check mark. Items are
// numbered from the root (0) down. Mouse clicks reach the callback after the tree has handled
// them itself (a clicked item is highlighted first).
#pragma once

#include <QTreeWidget>
#include <vector>

namespace runtime {

class TreeControl : public QTreeWidget {
    Q_OBJECT
  public:
    explicit TreeControl(QWidget* parent = nullptr);

    int itemCount() const;
    QTreeWidgetItem* itemAtIndex(int index) const;
    int indexOfItem(const QTreeWidgetItem* item) const;
    void removeAllItems();
    // Appends an item; while a batch is open it is gathered and added when the batch closes.
    int appendItem(int parentIndex, const QString& label);
    int insertItem(int parentIndex, int position, const QString& label);
    void beginBatch();
    void endBatch();
    // The marks of every item below the root: all set, all cleared, or each turned over. The
    // root's mark follows: checked when all are, partly when some are.
    void setAllMarks(bool marked);
    void invertMarks();
    // Counts the checked items below the root anew (after items were removed one by one).
    void recountMarks();
    // The zone of the item under a point of the viewport (see tree_operations.h).
    int zoneAt(const QPoint& viewportPoint, int& index) const;
    QRect zoneRect(int index, int zone) const;

  signals:
    // Position in the coordinates of the panel the tree stands on.
    void clicked(Qt::MouseButton button, QPoint panelPosition);
    // The operator moved the highlight (a click on a row, the keyboard) to item `index`. A
    // click on a check mark toggles the mark and leaves the highlight where it was.
    void highlightMoved(int index);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QTreeWidgetItem* makeItem(const QString& label) const;
    void flush();

    void markChanged(QTreeWidgetItem* item);
    // Items first to last (indices) take the mark `next` gives for their own; the root's mark
    // follows once at the end. Used in tree_control.cpp only.
    template <typename Next>
    void setMarks(int first, int last, Next next);
    void updateRootMark();

    friend class MarkItem;
    bool syncing_ = false;     // marks being set by the tree itself
    int checkedChildren_ = 0;  // kept as marks change, so the root's mark costs nothing
    int lastMarkClicked_ = -1;
    int pressedMark_ = -1;  // the mark under the last press, for Shift+click ranges
    int batchDepth_ = 0;
    std::vector<QTreeWidgetItem*> pending_;
};

}  // namespace runtime
