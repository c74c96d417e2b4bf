// The rows of the history view: the recorded samples a query found, read on demand (no cell
// objects), the verdict in its colour.
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "color/formula.h"
#include "history/history_row.h"

namespace views {

class HistoryTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column {
        ProjectColumn,
        SampleColumn,
        MeasuredColumn,
        LColumn,
        AColumn,
        BColumn,
        DEColumn,
        JudgedDifferenceColumn,  // the formula's name and its difference
        VerdictColumn,
        StandardColumn,  // the library standard and version it was judged against
        WorkstationColumn,
        OperatorColumn,
        RecordedColumn,
        ColumnCount
    };
    explicit HistoryTableModel(std::vector<history::HistoryRow> rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const std::vector<history::HistoryRow>& rows() const { return rows_; }

    // More rows follow as the list is scrolled to its end: `fetch` is asked (one page at a time)
    // for the rows after the `have` held, and answers through appendRows; `last` says none
    // follow.
    void setFetcher(std::function<void(std::size_t have)> fetch);
    void appendRows(std::vector<history::HistoryRow> rows, bool last);
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

  private:
    std::vector<history::HistoryRow> rows_;
    std::function<void(std::size_t)> fetch_;
    bool asked_ = false;  // a page is on its way
    bool last_ = true;
};

// When a row was recorded (kept in UTC) as the operator reads it: local time, to the minute
// ("2026-12-17 19:15").
QString recordedText(const QString& recorded);

// The difference a row was judged by: its formula's, or dE*.
double judgedDifference(const history::HistoryRow& row);

}  // namespace views
