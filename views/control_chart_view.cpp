/*
 * Draws a process-control analysis into a graph control and puts its rule-breaking points into a
 * table. drawControlChart clears the graph, then fills pane after pane, leaving out what the
 * analysis does not hold. For the table, violationRows groups process::flaggedPoints into rows,
 * which a ViolationTableModel then owns and turns into text when asked. The chart's marks come
 * from chart.violations instead, so the two are filled separately. Both count samples from 1,
 * where the analysis counts from 0.
 */
#include "views/control_chart_view.h"

#include <QCoreApplication>

#include "text/core_words.h"

#include <QPointF>
#include <QStringList>

#include "runtime/graph_operations.h"

namespace views {
namespace {

constexpr int kLineColour = 0xFFFFFF;
constexpr int kCentreColour = 0x5BD75B;
constexpr int kLimitColour = 0xFF6060;
constexpr int kViolationColour = 0xFF4040;

}  // namespace

// Fixed notation keeps four decimals: 0.719 reads "0.7190". `name` must hold no % marker of its
// own, as the second arg() would fill it.
QString limitLabel(const char* name, double value) {
    return QString("%1 %2").arg(name).arg(value, 0, 'f', 4);
}

void drawControlChart(int panel, int control, const process::Analysis& analysis,
                      const QString& quantityName) {
    // Cleared before the test for values, so an empty analysis leaves a blank graph and not the
    // last chart.
    runtime::DeleteGraphPlot(panel, control, runtime::VAL_ALL_PLOTS);
    const process::IndividualsChart& chart = analysis.chart;
    if (analysis.values.empty()) return;

    // The individuals, from sample 1.
    const int values = runtime::PlotYInPane(panel, control, analysis.values, kLineColour, 0, 1);
    runtime::SetPlotLabel(panel, control, values, quantityName);
    // The false gives the centre line another style than the limits, which pass true.
    if (chart.centre)
        runtime::PlotLevel(panel, control, *chart.centre, kCentreColour, 0, false,
                           limitLabel("CL", *chart.centre));
    // Both limits or neither: one alone is not drawn.
    if (chart.upper && chart.lower) {
        runtime::PlotLevel(panel, control, *chart.upper, kLimitColour, 0, true,
                           limitLabel("UCL", *chart.upper));
        runtime::PlotLevel(panel, control, *chart.lower, kLimitColour, 0, true,
                           limitLabel("LCL", *chart.lower));
    }
    // Index 0 is plotted at x = 1, in line with the individuals. Each index must lie within
    // analysis.values, as the lookup is unchecked.
    std::vector<QPointF> broken;
    broken.reserve(chart.violations.size());
    for (const process::Violation& v : chart.violations)
        broken.emplace_back(static_cast<double>(v.index + 1), analysis.values[v.index]);
    if (!broken.empty()) runtime::PlotPoints(panel, control, broken, kViolationColour, 2.5, false);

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
        // T² is never negative, so it has an upper limit only.
        if (analysis.together.upper)
            runtime::PlotLevel(panel, control, *analysis.together.upper, kLimitColour, 2, true,
                               limitLabel("UCL", *analysis.together.upper));
    }
}

// The rows are fixed from here on: no method changes them, so a new analysis needs a new model.
ViolationTableModel::ViolationTableModel(std::vector<Row> rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(std::move(rows)) {}

// A valid parent is a cell, and cells of a flat table have no children.
int ViolationTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ViolationTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ViolationTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    // The row is not checked against rows_, so the index must be one of this model's own.
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
        case PositionColumn: return row.position;
        case NameColumn: return row.name;
        case RuleColumn: return rulesText(row);
        case MeaningColumn: return meaningText(row);
        default: return {};
    }
}

// The vertical header stays blank; PositionColumn carries the numbers.
QVariant ViolationTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    switch (section) {
        case PositionColumn: return QCoreApplication::translate("chart", "序号");
        case NameColumn: return QCoreApplication::translate("chart", "样品名称");
        case RuleColumn: return QCoreApplication::translate("chart", "规则");
        case MeaningColumn: return QCoreApplication::translate("chart", "说明");
        default: return {};
    }
}

QString ViolationTableModel::rulesText(const Row& row) {
    QStringList rules;
    for (int rule : row.rules)
        rules << QString::fromStdString(process::ruleLabel(rule));
    return rules.join(", ");
}

QString ViolationTableModel::meaningText(const Row& row, text::Wording wording) {
    QStringList meanings;
    for (int rule : row.rules)
        meanings << text::coreTextIn(wording, process::ruleText(rule));
    // With Both, the separator is still asked for in Chinese alone, so one mark parts two
    // meanings.
    return meanings.join(
        text::worded(wording == text::Wording::Both ? text::Wording::Chinese : wording, "chart",
                     QT_TRANSLATE_NOOP("chart", "；")));
}

std::vector<ViolationTableModel::Row> violationRows(const process::Analysis& analysis,
                                                    const std::vector<QString>& names) {
    // The violations come by point, then rule: one row a point.
    std::vector<ViolationTableModel::Row> rows;
    for (const process::Violation& v : process::flaggedPoints(analysis)) {
        const int position = static_cast<int>(v.index) + 1;
        // Only the last row is compared, which relies on that order. Indexes 4, 4, 9 with rules 1,
        // 2, 1 give position 5 with {1, 2} and position 10 with {1}. A point beyond `names` gets
        // an empty name.
        if (rows.empty() || rows.back().position != position)
            rows.push_back({position, v.index < names.size() ? names[v.index] : QString(), {}});
        rows.back().rules.push_back(v.rule);
    }
    return rows;
}

}  // namespace views
