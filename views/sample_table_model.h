// The rows of 统计表格: the chosen samples of the open table, read on demand (no cell objects),
// with a verdict column, and statistics rows under them that stay at the bottom whatever the
// order of the samples.
#pragma once

#include <QAbstractTableModel>
#include <array>
#include <string>
#include <vector>

#include "color/batch_statistics.h"
#include "color/colour_space.h"
#include "color/shade_sort.h"
#include "color/statistics.h"
#include "color/verdicts.h"

namespace views {

class SampleTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // Name, date, the values, verdict, 555 shade code. The values are the columns the colour space
    // lists (for CIE1976 L*, a*, b*, dL*, da*, db*, dE*) and last the difference the verdict is by,
    // where it is not already the last; the verdict follows it.
    enum Column {
        NameColumn,
        DateColumn,
        FirstValueColumn,
    };
    int valueColumns() const { return valueColumns_; }
    int verdictColumn() const { return FirstValueColumn + valueColumns_; }
    // The 555 shade code follows the verdict.
    int shadeColumn() const { return verdictColumn() + 1; }
    // 平均 标准差 最小 最大 极差; the verdict column of the first four holds the counts of
    // each total verdict and the pass rate, so the rows that stay in view take little room.
    static constexpr int kStatisticsRows = 5;

    // `records`: indices of the open table's records, in the order shown. The verdicts are
    // those of the tolerances in force now.
    explicit SampleTableModel(std::vector<int> records,
                              color::ColourSpace space = color::ColourSpace::Cie1976,
                              QObject* parent = nullptr);
    color::ColourSpace space() const { return space_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Sorts the samples by a column; the statistics rows stay below them.
    void sort(int column, Qt::SortOrder order) override;

    int sampleRows() const { return static_cast<int>(records_.size()); }
    // The open table's record shown in `row` (0-based, in the order shown); -1 for a row that
    // is no sample.
    int recordAt(int row) const {
        return row >= 0 && row < sampleRows() ? records_[static_cast<std::size_t>(row)] : -1;
    }
    const color::Statistics& statistics(int valueColumn) const {
        return batch_.quantities[static_cast<std::size_t>(valueColumn)];
    }
    const color::BatchStatistics& batch() const { return batch_; }
    // Whether these rows are `records` of the table as it is now in `space`, judged by the
    // tolerances in force: no change was made to the samples since (views::tableRevision) and
    // none to the tolerances.
    bool shows(const std::vector<int>& records, color::ColourSpace space) const;

  private:
    QVariant sampleData(int row, int column, int role) const;
    QVariant statisticsData(int row, int column, int role) const;

    double value(int record, int valueColumn) const;

    std::vector<int> records_;
    color::ColourSpace space_;
    int valueColumns_ = 7;
    color::BatchStatistics batch_;
    color::ShadeSorting shadeSorting_;
    unsigned revision_ = 0;
    std::string settings_;           // the tolerances it was judged by
    std::vector<int> shownRecords_;  // records_ as given, before any sorting
};

}  // namespace views
