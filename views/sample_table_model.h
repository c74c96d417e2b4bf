// The rows of 统计表格: the chosen samples of the open table, read on demand (no cell objects),
// with a verdict column, and statistics rows under them that stay at the bottom whatever the
// order of the samples.
#pragma once

#include <QAbstractTableModel>
#include <array>
#include <vector>

#include "color/statistics.h"
#include "color/verdicts.h"

namespace views {

class SampleTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    static constexpr int kColumns = 10;      // name, date, seven values, verdict
    static constexpr int kValueColumns = 7;  // L*, a*, b*, dL*, da*, db*, dE*
    // 平均 标准差 最小 最大 极差; the verdict column of the first four holds the counts of
    // 合格, 偏色 and 超差 and the pass rate, so the rows that stay in view take little room.
    static constexpr int kStatisticsRows = 5;

    // `records`: indices of the open table's records, in the order shown. The verdicts are
    // those of the tolerances in force now.
    explicit SampleTableModel(std::vector<int> records, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Sorts the samples by a column; the statistics rows stay below them.
    void sort(int column, Qt::SortOrder order) override;

    int sampleRows() const { return static_cast<int>(records_.size()); }
    const color::Statistics& statistics(int valueColumn) const {
        return statistics_[static_cast<std::size_t>(valueColumn)];
    }

  private:
    QVariant sampleData(int row, int column, int role) const;
    QVariant statisticsData(int row, int column, int role) const;

    std::vector<int> records_;
    std::array<color::Statistics, kValueColumns> statistics_;
    int passed_ = 0, cast_ = 0, outOfTolerance_ = 0;
};

}  // namespace views
