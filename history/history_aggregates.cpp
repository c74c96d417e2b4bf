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

std::optional<HistoryStatistics> aggregateStatistics(const QSqlDatabase& db, const Filter& filter,
                                                     QString& problem) {
    QStringList values;
    const QString where = whereOf(filter, values);
    // The sums are taken from one of the rows' own values (k), so a column of nearly equal
    // values (L* near 93) keeps its digits: the deviation is not the difference of two large
    // sums. One row found by the same filter gives k; the aggregate is one pass over the rows.
    QStringList shifts, selected = {"COUNT(*)"};
    for (const char* column : kQuantityColumns) {
        shifts << QString("%1 AS k_%2").arg(valueOf(column), column);
        const QString shifted = QString("(%1 - k_%2)").arg(valueOf(column), column);
        selected << QString("MAX(k_%1)").arg(column) << QString("SUM(%1)").arg(shifted)
                 << QString("SUM(%1 * %1)").arg(shifted) << QString("MIN(%1)").arg(valueOf(column))
                 << QString("MAX(%1)").arg(valueOf(column));
    }
    const QString statement = QString(
                                  "WITH k AS (SELECT %1 FROM measurements%2 LIMIT 1) SELECT "
                                  "%3 FROM measurements CROSS JOIN k%2")
                                  .arg(shifts.join(", "), where, selected.join(", "));
    QSqlQuery q(db);
    if (!executed(q, statement, values + values, problem) || !q.next()) {
        if (problem.isEmpty()) problem = "the statistics query gave no answer";
        return std::nullopt;
    }
    HistoryStatistics result;
    const long long count = q.value(0).toLongLong();
    int at = 1;
    for (color::Statistics& s : result.quantities) {
        const double k = q.value(at).toDouble();
        const double sum = q.value(at + 1).toDouble();
        const double squares = q.value(at + 2).toDouble();
        s.count = static_cast<std::size_t>(std::max(0LL, count));
        if (count > 0) {
            s.mean = k + sum / static_cast<double>(count);
            s.minimum = q.value(at + 3).toDouble();
            s.maximum = q.value(at + 4).toDouble();
        }
        if (count > 1) {
            const double n = static_cast<double>(count);
            const double variance = (squares - sum * sum / n) / (n - 1);
            s.standardDeviation = std::sqrt(std::max(0.0, variance));
        }
        at += 5;
    }
    const auto verdicts = aggregateVerdicts(db, filter, problem);
    if (!verdicts) return std::nullopt;
    result.verdicts = *verdicts;
    return result;
}

std::optional<color::VerdictCounts> aggregateVerdicts(const QSqlDatabase& db, const Filter& filter,
                                                      QString& problem) {
    QStringList values;
    const QString statement = "SELECT verdict, COUNT(*) FROM measurements" +
                              whereOf(filter, values) + " GROUP BY verdict";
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
