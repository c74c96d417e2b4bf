#include "views/control_chart_view.h"

#include <QPointF>

#include "runtime/graph_operations.h"

namespace views {
namespace {

constexpr int kLineColour = 0xFFFFFF;
constexpr int kCentreColour = 0x5BD75B;
constexpr int kLimitColour = 0xFF6060;
constexpr int kViolationColour = 0xFF4040;

}  // namespace

QString limitLabel(const char* name, double value) {
    return QString("%1 %2").arg(name).arg(value, 0, 'f', 4);
}

void drawControlChart(int panel, int control, const process::Analysis& analysis,
                      const QString& quantityName) {
    runtime::DeleteGraphPlot(panel, control, runtime::VAL_ALL_PLOTS);
    const process::IndividualsChart& chart = analysis.chart;
    if (analysis.values.empty()) return;

    // The individuals, from sample 1.
    const int values = runtime::PlotYInPane(panel, control, analysis.values, kLineColour, 0, 1);
    runtime::SetPlotLabel(panel, control, values, quantityName);
    if (chart.centre)
        runtime::PlotLevel(panel, control, *chart.centre, kCentreColour, 0, false,
                           limitLabel("CL", *chart.centre));
    if (chart.upper && chart.lower) {
        runtime::PlotLevel(panel, control, *chart.upper, kLimitColour, 0, true,
                           limitLabel("UCL", *chart.upper));
        runtime::PlotLevel(panel, control, *chart.lower, kLimitColour, 0, true,
                           limitLabel("LCL", *chart.lower));
    }
    std::vector<QPointF> broken;
    broken.reserve(chart.violations.size());
    for (const process::Violation& v : chart.violations)
        broken.emplace_back(static_cast<double>(v.index + 1), analysis.values[v.index]);
    if (!broken.empty()) runtime::PlotPoints(panel, control, broken, kViolationColour, 3.5, false);

    // The moving ranges, from sample 2 (the first is that of samples 1 and 2).
    if (!chart.movingRanges.empty()) {
        const int ranges =
            runtime::PlotYInPane(panel, control, chart.movingRanges, kLineColour, 1, 2);
        runtime::SetPlotLabel(panel, control, ranges, "MR");
        if (chart.movingRangeUpper)
            runtime::PlotLevel(panel, control, *chart.movingRangeUpper, kLimitColour, 1, true,
                               limitLabel("UCL", *chart.movingRangeUpper));
    }

    // dL*, da*, db* together.
    if (!analysis.together.t2.empty()) {
        const int t2 =
            runtime::PlotYInPane(panel, control, analysis.together.t2, kLineColour, 2, 1);
        runtime::SetPlotLabel(panel, control, t2, "T²");
        if (analysis.together.upper)
            runtime::PlotLevel(panel, control, *analysis.together.upper, kLimitColour, 2, true,
                               limitLabel("UCL", *analysis.together.upper));
    }
}

ViolationTableModel::ViolationTableModel(std::vector<Row> rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(std::move(rows)) {}

int ViolationTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ViolationTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ViolationTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
        case PositionColumn: return row.position;
        case NameColumn: return row.name;
        case RuleColumn: return row.rule;
        case MeaningColumn: return QString::fromStdString(process::ruleText(row.rule));
        default: return {};
    }
}

QVariant ViolationTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    switch (section) {
        case PositionColumn: return QString("序号");
        case NameColumn: return QString("样品名称");
        case RuleColumn: return QString("规则");
        case MeaningColumn: return QString("说明");
        default: return {};
    }
}

std::vector<ViolationTableModel::Row> violationRows(const process::Analysis& analysis,
                                                    const std::vector<QString>& names) {
    std::vector<ViolationTableModel::Row> rows;
    rows.reserve(analysis.chart.violations.size());
    for (const process::Violation& v : analysis.chart.violations) {
        rows.push_back({static_cast<int>(v.index) + 1,
                        v.index < names.size() ? names[v.index] : QString(), v.rule});
    }
    return rows;
}

}  // namespace views
