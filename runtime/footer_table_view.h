// A table view whose last rows (a model's summary rows: statistics under the samples) stay in
// view below the scrolling rows, whatever the scroll position. The model says how many rows
// are such a footer through its property "footerRows" (0 or none: a plain table).
#pragma once

#include <QTableView>

class QSortFilterProxyModel;

namespace runtime {

class FooterTableView : public QTableView {
    Q_OBJECT
  public:
    explicit FooterTableView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // The view of the footer rows (tests read it).
    QTableView* footer() const { return footer_; }

  protected:
    void updateGeometries() override;

  private:
    int footerRows() const;
    void modelChanged();

    QTableView* footer_;
    QSortFilterProxyModel* footerRowsOnly_;
};

}  // namespace runtime
