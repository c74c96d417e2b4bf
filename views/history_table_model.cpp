/*
 * Serves recorded samples to a Qt view as a flat, read-only table that grows page by page. When
 * the view wants more rows it calls canFetchMore and fetchMore, which hand the number of rows held
 * to the fetcher; the answer comes back through appendRows. The flags asked_ and last_ carry the
 * state between these calls and decide whether another page may be requested. Cell texts are made
 * from rows_ at each request, so nothing formatted is stored.
 */
#include "views/history_table_model.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QDateTime>

#include "color/verdicts.h"
#include "text/core_words.h"

namespace views {
namespace {

// Indexed by Column, so the order here must follow the enum. The macro only marks a title for
// translation; headerData looks it up in the same "history" context when the header is drawn.
// Titles without a translation come back unchanged.
constexpr const char* kTitles[HistoryTableModel::ColumnCount] = {
    QT_TRANSLATE_NOOP("history", "工程"),
    QT_TRANSLATE_NOOP("history", "样品"),
    QT_TRANSLATE_NOOP("history", "时间"),
    "L*",
    "a*",
    "b*",
    "dE*",
    QT_TRANSLATE_NOOP("history", "判定色差"),
    QT_TRANSLATE_NOOP("history", "判定"),
    QT_TRANSLATE_NOOP("history", "标准"),
    QT_TRANSLATE_NOOP("history", "工作站"),
    QT_TRANSLATE_NOOP("history", "操作员"),
    QT_TRANSLATE_NOOP("history", "记录时间")};

// A stored word the colour library does not know is shown as a cast is: neither pass nor fail.
int verdictRgbOf(const QString& word) {
    return color::verdictRgb(
        color::verdictFromText(word.toStdString()).value_or(color::Verdict::Cast));
}

}  // namespace

double judgedDifference(const history::HistoryRow& row) {
    // The test is for presence, not size: a formula difference of 0.00 beside a dE of 1.20 still
    // gives 0.00.
    return row.formulaDE.value_or(row.dE);
}

HistoryTableModel::HistoryTableModel(std::vector<history::HistoryRow> rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(std::move(rows)) {}

void HistoryTableModel::setFetcher(std::function<void(std::size_t have)> fetch) {
    fetch_ = std::move(fetch);
    // Without a fetcher the rows given count as complete. With one, more are presumed to follow
    // until appendRows says otherwise.
    last_ = !fetch_;
    asked_ = false;
}

void HistoryTableModel::appendRows(std::vector<history::HistoryRow> rows, bool last) {
    // Both flags are updated before the return for an empty page, so an empty answer also ends the
    // request; otherwise canFetchMore would stay false for good.
    asked_ = false;
    last_ = last;
    if (rows.empty()) return;
    const int first = static_cast<int>(rows_.size());
    // The range is inclusive and must be announced before rows_ changes: with 200 rows held and 50
    // arriving it runs from 200 to 249.
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()),
                 std::make_move_iterator(rows.end()));
    endInsertRows();
}

bool HistoryTableModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && fetch_ && !asked_ && !last_;
}

void HistoryTableModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    // Set before the call, because a fetcher may answer at once through appendRows, which clears
    // the flag; set afterwards, it would block each later page.
    asked_ = true;
    fetch_(rows_.size());
}

int HistoryTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int HistoryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString recordedText(const QString& recorded) {
    // A time ending in Z is read as UTC and shifted, so at UTC+8 08:30Z is shown as 16:30. Text
    // that does not parse is shown as stored.
    const QDateTime time = QDateTime::fromString(recorded, Qt::ISODate);
    return time.isValid() ? time.toLocalTime().toString("yyyy-MM-dd HH:mm") : recorded;
}

QVariant HistoryTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const history::HistoryRow& r = rows_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        // Relies on the numeric columns standing side by side in the enum, from LColumn to
        // JudgedDifferenceColumn.
        const bool number = column >= LColumn && column <= JudgedDifferenceColumn;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role == Qt::ForegroundRole && column == VerdictColumn) {
        return QBrush(QColor::fromRgb(static_cast<QRgb>(verdictRgbOf(r.verdict))));
    }
    if (role == Qt::ToolTipRole && column == ProjectColumn) return r.project;  // the whole path
    if (role == Qt::ToolTipRole && column == JudgedDifferenceColumn) return r.formula;
    if (role != Qt::DisplayRole) return {};
    switch (column) {
        case ProjectColumn: return r.projectName;
        case SampleColumn: return r.sample;
        case MeasuredColumn: return r.measured;
        case LColumn: return QString::number(r.L, 'f', 2);
        case AColumn: return QString::number(r.a, 'f', 2);
        case BColumn: return QString::number(r.b, 'f', 2);
        case DEColumn: return QString::number(r.dE, 'f', 2);
        case JudgedDifferenceColumn:  // the value; which formula, in the tooltip
            return QString::number(judgedDifference(r), 'f', 2);
        // Stored as the lab's record keeps it, shown in the reader's language.
        case VerdictColumn: return text::coreWord(r.verdict.toStdString());
        case StandardColumn:
            // Both the name and the version must be present; the dereference of standardVersion
            // below depends on this test.
            return r.standard.isEmpty() || !r.standardVersion
                       ? QString()
                       : QCoreApplication::translate("history", "%1 (第 %2 版)")
                             .arg(r.standard)
                             .arg(*r.standardVersion);
        case WorkstationColumn: return r.workstation;
        case OperatorColumn: return r.operatorName;
        case RecordedColumn: return recordedText(r.recorded);
        default: return {};
    }
}

QVariant HistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return section >= 0 && section < ColumnCount
               ? QCoreApplication::translate("history", kTitles[section])
               : QString();
}

}  // namespace views
