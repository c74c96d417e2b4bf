// The control chart of a process-control analysis drawn into a graph control, in three panes
// over the samples in their order: the individuals with CL and the 3σ̂ limits (points that break
// a rule marked), their moving ranges with its limit, and Hotelling's T² of dL*, da*, db* with
// its limit. A long series is drawn one min–max stroke per pixel column, as every graph is.
// And the table of the points that break a rule.
#pragma once

#include "text/language.h"

#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "process/spc_analysis.h"

namespace views {

// `quantityName`: the quantity as the legend names it ("dL*", "CMC(2:1)").
void drawControlChart(int panel, int control, const process::Analysis& analysis,
                      const QString& quantityName);

// A limit's label on the chart and on paper: "UCL 0.7190".
QString limitLabel(const char* name, double value);

// One row a point that breaks a rule: its position in the series (from 1), its sample's name,
// the rules it breaks and what they look for.
class ViolationTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    struct Row {
        int position;  // in the series, from 1
        QString name;
        std::vector<int> rules;
    };
    enum Column { PositionColumn, NameColumn, RuleColumn, MeaningColumn, ColumnCount };
    // "1, 2" and "1 点超出 3σ̂；连续 3 点中 2 点超出同侧 2σ̂": a row's rules and what they mean.
    static QString rulesText(const Row& row);
    // The rules' meanings in `wording` (the program's by default).
    static QString meaningText(const Row& row, text::Wording wording);
    static QString meaningText(const Row& row) { return meaningText(row, text::wordingInForce()); }
    explicit ViolationTableModel(std::vector<Row> rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    const std::vector<Row>& rows() const { return rows_; }

  private:
    std::vector<Row> rows_;
};

// The rows of an analysis's violations, one a point, named from `names` (one a point of the
// series).
std::vector<ViolationTableModel::Row> violationRows(const process::Analysis& analysis,
                                                    const std::vector<QString>& names);

}  // namespace views
