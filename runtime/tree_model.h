// The items of a tree control as a model: one root and the items below it, their check marks in
// one array. Labels are kept for items inserted one by one, or asked for on demand from a label
// source, so a tree of 100,000 samples costs a byte per mark and no object per item.
// Items are numbered from the root (0) down: item k (k >= 1) is row k - 1 below the root.
#pragma once

#include <QAbstractItemModel>
#include <QString>
#include <functional>
#include <vector>

namespace runtime {

// What an item says beside its label: a coloured dot (0xRRGGBB; none below 0) and the word a
// screen reader adds to the label ("W0007 合格").
struct ItemBadge {
    int rgb = -1;
    QString word;
};

class TreeItemModel final : public QAbstractItemModel {
    Q_OBJECT
  public:
    using LabelSource = std::function<QString(int item)>;
    using BadgeSource = std::function<ItemBadge(int item)>;

    explicit TreeItemModel(QObject* parent = nullptr);

    // Replaces every item: the root labelled `rootLabel` and `count` items below it whose labels
    // `labelOf` gives when they are shown. All marks cleared.
    void resetItems(const QString& rootLabel, int count, LabelSource labelOf);
    void removeAll();
    // The root (only when there is none), or an item appended below it. Returns its number.
    int appendRoot(const QString& label);
    int appendItems(const std::vector<QString>& labels);  // the number of the first, or -1
    int insertItem(int position, const QString& label);   // position among the items below
    bool removeItem(int item);

    int itemCount() const;  // the root included; 0 for an empty tree
    QModelIndex modelIndex(int item) const;
    int itemOf(const QModelIndex& index) const;  // -1 for none
    QString label(int item) const;
    Qt::CheckState markOf(int item) const;         // the root: checked, partly or not by its items
    int checkedCount() const { return checked_; }  // items below the root
    std::vector<int> checkedItems() const;         // their numbers, in order

    // The badges of the items below the root, asked for when they are shown; none without.
    void setBadgeSource(BadgeSource badgeOf);
    // Views show the labels and badges anew (the source's names or verdicts changed).
    void labelsChanged();
    // A mark set or cleared; the root's mark sets or clears every item below it.
    void setMark(int item, bool marked);
    // Items first..last (numbers >= 1) take the mark `next` gives for their own, in one change.
    void setMarks(int first, int last, const std::function<bool(bool)>& next);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    int children() const { return static_cast<int>(marks_.size()); }
    // Labels from the source become stored ones before items are inserted or removed one by one.
    void storeLabels();
    void marksChanged(int first, int last);

    QVariant badgeDot(int rgb) const;

    bool hasRoot_ = false;
    BadgeSource badges_;
    mutable std::vector<std::pair<int, QVariant>> dots_;  // one drawn dot per colour
    QString rootLabel_;
    std::vector<QString> labels_;  // stored labels; empty while a source gives them
    LabelSource source_;
    std::vector<unsigned char> marks_;  // one per item below the root
    int checked_ = 0;
};

}  // namespace runtime
