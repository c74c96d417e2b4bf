#include "history/history_aggregates.h"

#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "history/filter_sql.h"

namespace history {
namespace {

// The stored quantities' columns, in the order of HistoryStatistics::quantities.
constexpr const char* kQuantityColumns[kHistoryQuantities] = {"lstar",  "astar",  "bstar", "dlstar",
                                                              "dastar", "dbstar", "destar"};

QString valueOf(const char* column) {
    return QString("COALESCE(%1, 0)").arg(column);
}

}  // namespace

QString firstValuesStatement(const QString& where) {
    QStringList values;
    for (const char* column : kQuantityColumns)
        values << valueOf(column);
    return QString("SELECT %1 FROM measurements%2 LIMIT 1").arg(values.join(", "), where);
}

QString shiftedSumsStatement(const std::array<double, kHistoryQuantities>& shifts,
                             const QString& where) {
    QStringList selected = {"COUNT(*)"};
    for (std::size_t q = 0; q < shifts.size(); ++q) {
        const QString value = valueOf(kQuantityColumns[q]);
        // Seventeen digits give the double back to the bit on either database; in parentheses,
        // so a negative one never meets the minus before it.
        const QString shifted =
            QString("(%1 - (%2))").arg(value, QString::number(shifts[q], 'g', 17));
        selected << QString("SUM(%1)").arg(shifted) << QString("SUM(%1 * %1)").arg(shifted)
                 << QString("MIN(%1)").arg(value) << QString("MAX(%1)").arg(value);
    }
    return QString("SELECT %1 FROM measurements%2").arg(selected.join(", "), where);
}

std::optional<HistoryStatistics> aggregateStatistics(const QSqlDatabase& db, const Filter& filter,
                                                     QString& problem) {
    QStringList values;
    const QString where = whereOf(filter, values);
    HistoryStatistics result;
    const auto verdicts = aggregateVerdicts(db, filter, problem);
    if (!verdicts) return std::nullopt;
    result.verdicts = *verdicts;
    // The sums are taken from one of the rows' own values (k), so a column of nearly equal
    // values (L* near 93) keeps its digits: the deviation is not the difference of two large
    // sums. One row found by the same filter gives k (written into the statement to the last
    // bit); the aggregate is then one pass over the rows.
    QSqlQuery first(db);
    if (!executed(first, firstValuesStatement(where), values, problem)) return std::nullopt;
    if (!first.next()) return result;  // no rows: no figures
    std::array<double, kHistoryQuantities> shifts{};
    for (std::size_t q = 0; q < shifts.size(); ++q)
        shifts[q] = first.value(static_cast<int>(q)).toDouble();
    QSqlQuery q(db);
    if (!executed(q, shiftedSumsStatement(shifts, where), values, problem) || !q.next()) {
        if (problem.isEmpty()) problem = "the statistics query gave no answer";
        return std::nullopt;
    }
    const long long count = q.value(0).toLongLong();
    int at = 1;
    for (std::size_t k = 0; k < result.quantities.size(); ++k) {
        color::Statistics& s = result.quantities[k];
        const double sum = q.value(at).toDouble();
        const double squares = q.value(at + 1).toDouble();
        s.count = static_cast<std::size_t>(std::max(0LL, count));
        if (count > 0) {
            s.mean = shifts[k] + sum / static_cast<double>(count);
            s.minimum = q.value(at + 2).toDouble();
            s.maximum = q.value(at + 3).toDouble();
        }
        if (count > 1) {
            const double n = static_cast<double>(count);
            const double variance = (squares - sum * sum / n) / (n - 1);
            s.standardDeviation = std::sqrt(std::max(0.0, variance));
        }
        at += 4;
    }
    return result;
}

QString verdictsStatement(const QString& where) {
    return "SELECT verdict, COUNT(*) FROM measurements" + where + " GROUP BY verdict";
}

std::optional<color::VerdictCounts> aggregateVerdicts(const QSqlDatabase& db, const Filter& filter,
                                                      QString& problem) {
    QStringList values;
    const QString statement = verdictsStatement(whereOf(filter, values));
    QSqlQuery q(db);
    if (!executed(q, statement, values, problem)) return std::nullopt;
    color::VerdictCounts counts;
    while (q.next()) {
        counts.add(color::verdictFromText(q.value(0).toString().toStdString()),
                   static_cast<std::size_t>(std::max(0LL, q.value(1).toLongLong())));
    }
    return counts;
}

}  // namespace history
