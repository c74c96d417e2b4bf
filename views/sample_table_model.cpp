/*
 * Presents chosen samples of the open document with a footer of statistics. The constructor works
 * out the statistics, the column layout and the shade sorting once, and notes the table revision
 * and tolerances they belong to. Cells of samples are read from the document at each request,
 * through the indices in records_. A model therefore fits just the state it was built on, and
 * shows tells a holder whether it can still be used. Sorting rearranges records_ and leaves the
 * document and the statistics alone.
 */
#include "views/sample_table_model.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <algorithm>
#include <utility>

#include "color/settings_file.h"
#include "color/settings_record.h"
#include "store/sample_date.h"
#include "text/core_words.h"
#include "text/text.h"
#include "text/verdict_word.h"
#include "views/detail_view.h"
#include "views/document.h"
#include "views/view_area.h"

namespace views {
namespace {

// The index is not range-checked here, so it must still lie within the document's samples.
const store::Sample& record(int index) {
    return document().samples()[static_cast<std::size_t>(index)];
}

// Judged by the settings in force at the call, while the counts in batch_ date from construction.
// The tolerance check in shows tells when the two could differ.
[[maybe_unused]] color::Verdict verdictOf(const store::Sample& s) {
    return color::totalVerdict(s, document().settings());
}

QString date(const store::Sample& s) {
    return QString::fromStdString(store::sampleDate(s));
}

// The tolerances the verdicts are by: the settings line and the whiteness limits beside it, and
// the shade block the codes are cut by.
std::string tolerancesText(const Document& shown) {
    // Serves as a comparison key and is not displayed. A new setting that affects a verdict or a
    // shade code has to enter this text, or shows would take an outdated model for a current one.
    const color::CtrlRecord& ctrl = shown.settings();
    return color::formatSettingsLine(ctrl) + std::to_string(ctrl.whitenessPass) + " " +
           std::to_string(ctrl.whitenessCast) + " " + std::to_string(shown.shadeBlock());
}

}  // namespace

SampleTableModel::SampleTableModel(std::vector<int> records, color::ColourSpace space,
                                   QObject* parent)
    : QAbstractTableModel(parent), records_(std::move(records)), space_(space) {
    // The statistics rows stay in view below the samples (the table keeps them as a footer).
    setProperty("footerRows", records_.empty() ? 0 : kStatisticsRows);
    const Document& shown = document();
    batch_ = color::batchStatistics(shown.samples(), records_, shown.settings(), space_);
    // The later column positions follow from this count. With 7 value columns starting at column
    // 2, the verdict is column 9, the shade code column 10, and columnCount returns 11.
    valueColumns_ = static_cast<int>(batch_.columns.size());
    shadeSorting_ = color::shadeSorting(shown.settings(), shown.shadeBlock());
    revision_ = tableRevision();
    settings_ = tolerancesText(shown);
    // Copied from the member, since the parameter was already moved from in the initialiser list.
    // sort reorders records_ but not this copy, so a table the user has sorted still matches the
    // list it was built from.
    shownRecords_ = records_;
}

bool SampleTableModel::shows(const std::vector<int>& records, color::ColourSpace space) const {
    // The tolerance text comes last, so it is built only when the cheaper comparisons agree. The
    // same records in another order count as a different list.
    return revision_ == tableRevision() && records == shownRecords_ && space == space_ &&
           settings_ == tolerancesText(document());
}

double SampleTableModel::value(int record, int valueColumn) const {
    // The parameter called record hides the helper function of that name, hence the qualified
    // call. valueColumn counts from 0 at the first value, so callers subtract FirstValueColumn
    // first.
    return color::columnValue(::views::record(record), space_,
                              batch_.columns[static_cast<std::size_t>(valueColumn)],
                              document().settings());
}

int SampleTableModel::rowCount(const QModelIndex& parent) const {
    // With no samples the statistics rows vanish too, in step with the footerRows property set in
    // the constructor. With 3 samples there are 8 rows: 0 to 2 are samples, 3 to 7 statistics.
    if (parent.isValid() || records_.empty()) return 0;
    return sampleRows() + kStatisticsRows;
}

int SampleTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shadeColumn() + 1;
}

QVariant SampleTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole) {
        // Numbers right-aligned with fixed decimals, so signs and points line up.
        const bool number = index.column() >= FirstValueColumn && index.column() < verdictColumn();
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    return index.row() < sampleRows()
               ? sampleData(index.row(), index.column(), role)
               : statisticsData(index.row() - sampleRows(), index.column(), role);
}

QVariant SampleTableModel::sampleData(int row, int column, int role) const {
    const store::Sample& s = record(records_[static_cast<std::size_t>(row)]);
    if (column == verdictColumn()) {
        const color::Verdict verdict = verdictOf(s);
        if (role == Qt::DisplayRole) return text::verdictWord(verdict);
        if (role == Qt::ForegroundRole) return QBrush(QColor::fromRgb(verdictColour(verdict)));
        return {};
    }
    // The shade code, name and date return the same text for all three roles; only the value
    // columns below distinguish them.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::UserRole) return {};
    if (column == shadeColumn())
        return QString::fromStdString(color::shadeCodeOf(s, shadeSorting_));
    if (column == NameColumn) return text::fromGbk(s.name);
    if (column == DateColumn) return date(s);
    const int record = records_[static_cast<std::size_t>(row)];
    // Inside its own initialiser the new local already hides the method, so this-> is required.
    const double value = this->value(record, column - FirstValueColumn);
    if (role == Qt::UserRole) return value;  // the full value
    if (role == Qt::ToolTipRole) return QString::number(value, 'g', 10);
    const color::ListColumn& shown =
        batch_.columns[static_cast<std::size_t>(column - FirstValueColumn)];
    std::string text = color::valueText(value, shown.decimals);
    // CIE whiteness and tint of a sample they are not meant for are marked, not plain numbers.
    if (color::columnOutOfRange(s, space_, shown, document().settings()))
        text += std::string(" ") + color::kOutOfRangeMark;
    return text::coreText(text);
}

QVariant SampleTableModel::statisticsData(int row, int column, int role) const {
    if (role == Qt::FontRole) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role == Qt::BackgroundRole) return QBrush(QColor(0xEE, 0xF2, 0xF6));
    if (role != Qt::DisplayRole && role != Qt::UserRole) return {};
    // The row runs from 0 to 4 here, so kStatisticRows must hold at least kStatisticsRows entries.
    const color::StatisticRow& statistic = color::kStatisticRows[static_cast<std::size_t>(row)];
    if (column == NameColumn) return text::coreWord(statistic.title);
    if (column == verdictColumn()) {  // the verdicts counted
        const color::VerdictCounts& counts = batch_.verdicts;
        // In this column the row number selects a total verdict instead of the statistic titled at
        // the left. Row 3 gives the pass rate and row 4 stays empty.
        if (row < 3) {
            const color::Verdict verdict = color::kTotalVerdicts[static_cast<std::size_t>(row)];
            return QString("%1 %2").arg(text::verdictWord(verdict)).arg(counts.of(verdict));
        }
        if (row == 3)
            return QString("%1 %2").arg(text::coreWord(color::kPassRateTitle),
                                        QString::fromStdString(color::passRateText(counts)));
        return {};
    }
    // The date and shade columns have no statistics; leaving here also keeps the index into
    // batch_.quantities within range.
    if (column < FirstValueColumn || column >= verdictColumn()) return {};
    const color::Statistics& s =
        batch_.quantities[static_cast<std::size_t>(column - FirstValueColumn)];
    // An undefined statistic yields an empty variant, so a reader can tell it from a real 0.
    if (role == Qt::UserRole)
        return statistic.definedFor(s) ? QVariant(statistic.of(s)) : QVariant();
    // The decimals of a statistic are stated for values with two decimals, hence the 2 taken off
    // below. A statistic with 3 shows 3 decimals beside values with 2, and 2 decimals beside
    // values with 1.
    const int decimals =
        batch_.columns[static_cast<std::size_t>(column - FirstValueColumn)].decimals;
    // The standard deviation one more decimal than the values, as everywhere.
    return QString::fromStdString(
        color::statisticText(statistic, s, decimals + statistic.decimals - 2));
}

QVariant SampleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
            if (section == NameColumn) return QCoreApplication::translate("table", "样品名称");
            if (section == DateColumn) return QCoreApplication::translate("table", "采集时间");
            if (section == verdictColumn()) return QCoreApplication::translate("table", "判定");
            if (section == shadeColumn()) return text::coreWord(color::kShadeTitle);
            // The quantities' names as every view and report gives them ("dE*").
            return section >= FirstValueColumn && section < verdictColumn()
                       ? text::coreText(
                             batch_.columns[static_cast<std::size_t>(section - FirstValueColumn)]
                                 .name)
                       : QString();
        }
        return {};
    }
    // Numbers the position on screen, not the record, so the top row is 1 after any sort.
    // Statistics rows get no number.
    if (role == Qt::DisplayRole) return section < sampleRows() ? QVariant(section + 1) : QVariant();
    return {};
}

void SampleTableModel::sort(int column, Qt::SortOrder order) {
    // Qt uses column -1 for no sorting; the samples then keep the order they have.
    if (column < 0 || column > shadeColumn()) return;
    emit layoutAboutToBeChanged();
    // Values are compared in full, so 1.204 and 1.206 are ordered although two decimals show 1.20
    // and 1.21. Verdicts go by their enum value and not by the translated word.
    const auto key = [this, column](int r) -> QVariant {
        const store::Sample& s = record(r);
        if (column == NameColumn) return text::fromGbk(s.name);
        if (column == DateColumn) return date(s);
        if (column == verdictColumn()) return static_cast<int>(verdictOf(s));
        if (column == shadeColumn())
            return QString::fromStdString(color::shadeCodeOf(s, shadeSorting_));
        return value(r, column - FirstValueColumn);
    };
    // Each sample's key once (a space's value may take a calculation), not once a comparison.
    std::vector<std::pair<QVariant, int>> keyed;
    keyed.reserve(records_.size());
    for (const int r : records_)
        keyed.emplace_back(key(r), r);
    // Stable, so samples with equal keys keep their earlier order: sorting by name and then by
    // verdict leaves the names in order within each verdict. Descending order tests for Greater
    // instead of reversing the result, which keeps ties in place there too.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        const QPartialOrdering compared = QVariant::compare(a.first, b.first);
        return order == Qt::AscendingOrder ? compared == QPartialOrdering::Less
                                           : compared == QPartialOrdering::Greater;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        records_[i] = keyed[i].second;
    emit layoutChanged();
}

}  // namespace views
