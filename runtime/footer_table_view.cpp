/*
 * Shows one model in two stacked views: the main table hides the footer rows and scrolls, while a
 * child table shows just those rows through a filter proxy. Setting a model, or its reset or
 * layout change, runs modelChanged, which refilters, hides rows and copies column widths.
 * updateGeometries then reserves a strip under the viewport and places the child there. Both views
 * take the split from the model's "footerRows" property, so the model must set it before it
 * signals a reset.
 */
#include "runtime/footer_table_view.h"
#include <QCoreApplication>

#include <QHeaderView>
#include <QScrollBar>
#include <QSortFilterProxyModel>

namespace runtime {
namespace {

// The model's last `footerRows` rows.
class FooterRowsProxy final : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QAbstractItemModel* source = sourceModel();
        if (!source || parent.isValid()) return false;
        const int footer = source->property("footerRows").toInt();
        // With 12 rows and a footer of 3, rows 9, 10 and 11 pass.
        return footer > 0 && row >= source->rowCount() - footer;
    }
};

}  // namespace

FooterTableView::FooterTableView(QWidget* parent) : QTableView(parent) {
    footer_ = new QTableView(this);
    footerRowsOnly_ = new FooterRowsProxy(this);
    // The proxy does not refilter by itself when source data changes; modelChanged calls
    // invalidate() for that.
    footerRowsOnly_->setDynamicSortFilter(false);
    footer_->setModel(footerRowsOnly_);
    footer_->horizontalHeader()->hide();
    footer_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    footer_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keyboard focus stays in the main table.
    footer_->setFocusPolicy(Qt::NoFocus);
    footer_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    footer_->setFrameShape(QFrame::NoFrame);
    footer_->setAccessibleName(QCoreApplication::translate("runtime", "统计"));
    footer_->hide();
    // The footer's columns follow the table's, in width and in horizontal scrolling.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { footer_->setColumnWidth(column, width); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, footer_->horizontalScrollBar(),
            &QScrollBar::setValue);
}

int FooterTableView::footerRows() const {
    return model() ? model()->property("footerRows").toInt() : 0;
}

void FooterTableView::setModel(QAbstractItemModel* model) {
    // The base class takes the model first, because modelChanged reads it back through model().
    QTableView::setModel(model);
    footerRowsOnly_->setSourceModel(model);
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this, &FooterTableView::modelChanged);
        connect(model, &QAbstractItemModel::layoutChanged, this, &FooterTableView::modelChanged);
    }
    modelChanged();
}

void FooterTableView::modelChanged() {
    footerRowsOnly_->invalidate();
    const int rows = model() ? model()->rowCount() : 0;
    const int footer = footerRows();
    // The lower bound of 0 covers a footer count larger than the model's row count.
    for (int row = std::max(0, rows - footer); row < rows; ++row)
        setRowHidden(row, true);  // shown below, not in the scrolling rows
    for (int column = 0; model() && column < model()->columnCount(); ++column)
        footer_->setColumnWidth(column, columnWidth(column));
    footer_->setVisible(footer > 0);
    updateGeometries();
}

void FooterTableView::updateGeometries() {
    // The base class sets the margins for the headers, so it runs first and only the bottom margin
    // is replaced afterwards.
    QTableView::updateGeometries();
    const int footer = footerRows();
    if (footer <= 0 || !footer_) return;
    const int rowHeight = verticalHeader()->defaultSectionSize();
    // Two footer rows of 30 pixels reserve 62.
    const int height = footer * rowHeight + 2;
    const QMargins margins = viewportMargins();
    setViewportMargins(margins.left(), margins.top(), margins.right(), height);
    footer_->verticalHeader()->setFixedWidth(verticalHeader()->width());
    footer_->verticalHeader()->setDefaultSectionSize(rowHeight);
    const QRect shown = viewport()->geometry();
    // The child starts at the frame and adds the left margin to its width, so its row header lies
    // under the main one and the columns line up.
    footer_->setGeometry(frameWidth(), shown.bottom() + 1, shown.width() + margins.left(), height);
}

}  // namespace runtime
