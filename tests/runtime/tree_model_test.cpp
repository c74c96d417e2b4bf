#include "runtime/tree_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <vector>

#include "runtime/tree_control.h"

namespace runtime {
namespace {

QString numbered(int item) {
    return QString("S%1").arg(item);
}

// Marks of items 1..n as 0/1, for comparing whole states at once.
std::vector<int> marks(const TreeItemModel& model) {
    std::vector<int> out;
    for (int k = 1; k < model.itemCount(); ++k)
        out.push_back(model.markOf(k) == Qt::Checked ? 1 : 0);
    return out;
}

// The marks of the items, the count of checked ones and the root's mark stay in step whatever
// changes them: a single item, the root, a range, all or an inversion.
TEST(TreeItemModel, MarksCountAndRootMarkStayInStep) {
    struct Case {
        const char* what;
        std::function<void(TreeItemModel&)> change;
        std::vector<int> marks;
        Qt::CheckState root;
    };
    const std::vector<Case> cases = {
        {"nothing", [](TreeItemModel&) {}, {0, 0, 0, 0, 0}, Qt::Unchecked},
        {"one item",
         [](TreeItemModel& m) { m.setMark(2, true); },
         {0, 1, 0, 0, 0},
         Qt::PartiallyChecked},
        {"the same item twice",
         [](TreeItemModel& m) { m.setMark(2, true), m.setMark(2, true); },
         {0, 1, 0, 0, 0},
         Qt::PartiallyChecked},
        {"the root: all",
         [](TreeItemModel& m) { m.setMark(0, true); },
         {1, 1, 1, 1, 1},
         Qt::Checked},
        {"all, then the root cleared",
         [](TreeItemModel& m) { m.setMark(0, true), m.setMark(0, false); },
         {0, 0, 0, 0, 0},
         Qt::Unchecked},
        {"a range beyond the items is cut to them",
         [](TreeItemModel& m) { m.setMarks(-3, 3, [](bool) { return true; }); },
         {1, 1, 1, 0, 0},
         Qt::PartiallyChecked},
        {"inverted",
         [](TreeItemModel& m) {
             m.setMark(1, true);
             m.setMarks(1, 5, [](bool was) { return !was; });
         },
         {0, 1, 1, 1, 1},
         Qt::PartiallyChecked},
        {"the last one checked makes the root checked",
         [](TreeItemModel& m) {
             m.setMarks(1, 4, [](bool) { return true; });
             m.setMark(5, true);
         },
         {1, 1, 1, 1, 1},
         Qt::Checked},
        {"a checked item removed",
         [](TreeItemModel& m) {
             m.setMark(0, true);
             m.setMark(1, false);
             m.removeItem(1);
         },
         {1, 1, 1, 1},
         Qt::Checked},
        {"an item inserted unchecked",
         [](TreeItemModel& m) {
             m.setMark(0, true);
             m.insertItem(0, "new");
         },
         {0, 1, 1, 1, 1, 1},
         Qt::PartiallyChecked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TreeItemModel model;
        model.resetItems("root", 5, numbered);
        c.change(model);
        EXPECT_EQ(marks(model), c.marks);
        int checked = 0;
        for (int m : c.marks)
            checked += m;
        EXPECT_EQ(model.checkedCount(), checked);
        EXPECT_EQ(model.markOf(0), c.root);
        EXPECT_EQ(model.index(0, 0).data(Qt::CheckStateRole).toInt(), static_cast<int>(c.root));
    }
}

// Labels come from the source while the items are as it gave them; inserting or removing one
// item keeps every other label where it was.
TEST(TreeItemModel, LabelsFromTheSourceSurviveSingleInsertionsAndRemovals) {
    TreeItemModel model;
    int asked = 0;
    model.resetItems("project", 100000, [&asked](int k) {
        ++asked;
        return numbered(k);
    });
    EXPECT_EQ(asked, 0) << "no label is made before it is shown";
    EXPECT_EQ(model.itemCount(), 100001);
    const QModelIndex root = model.index(0, 0);
    EXPECT_EQ(model.rowCount(root), 100000);
    EXPECT_EQ(model.index(99999, 0, root).data().toString(), "S100000");
    EXPECT_EQ(model.index(4, 0, root).data(Qt::ToolTipRole).toString(), "S5");
    EXPECT_EQ(model.itemOf(model.index(4, 0, root)), 5);
    EXPECT_EQ(model.itemOf(root), 0);
    EXPECT_FALSE(model.index(100000, 0, root).isValid());

    TreeItemModel small;
    small.resetItems("project", 3, numbered);
    EXPECT_EQ(small.insertItem(1, "X"), 2);
    EXPECT_TRUE(small.removeItem(1));
    std::vector<QString> labels;
    for (int k = 0; k < small.itemCount(); ++k)
        labels.push_back(small.label(k));
    EXPECT_EQ(labels, (std::vector<QString>{"project", "X", "S2", "S3"}));
    EXPECT_FALSE(small.removeItem(0)) << "the root stays";
    EXPECT_EQ(small.insertItem(9, "far"), -1);
}

// A screen reader hears one change for a whole new tree, not one per item (with an item per
// sample, opening 100,000 samples took minutes with accessibility on). An item view tells the
// accessibility layer one event per model signal, so a new tree must be one reset and no
// insertions.
TEST(TreeItemModel, ANewTreeIsOneResetNotAnInsertionPerItem) {
    TreeControl tree;
    QSignalSpy resets(&tree.items(), &QAbstractItemModel::modelReset);
    QSignalSpy insertions(&tree.items(), &QAbstractItemModel::rowsInserted);
    tree.resetItems("project", 20000, numbered);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(insertions.count(), 0);
    EXPECT_EQ(tree.itemCount(), 20001);
    EXPECT_TRUE(tree.isExpanded(tree.items().modelIndex(0))) << "the samples show at once";
}

// 全选 on a big tree is one change a view repaints once, not a change per item.
TEST(TreeItemModel, MarkingEveryItemIsOneChange) {
    TreeItemModel model;
    model.resetItems("project", 200000, numbered);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.setMarks(1, 200000, [](bool) { return true; });
    EXPECT_EQ(model.checkedCount(), 200000);
    EXPECT_LE(changes.count(), 2);
}

}  // namespace
}  // namespace runtime
