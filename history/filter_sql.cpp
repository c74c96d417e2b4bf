#include "history/filter_sql.h"

#include "history/sql_outcome.h"

namespace history {

QString whereOf(const Filter& filter, QStringList& values) {
    QStringList where;
    const auto condition = [&](const QString& text, const QString& sql) {
        if (text.isEmpty()) return;
        where << sql;
        values << text;
    };
    // Backslash escapes % and _ on both databases (PostgreSQL's default, SQLite's only when
    // asked), so one pattern finds the same rows on either.
    condition(filter.namePattern, "sample LIKE ? ESCAPE '\\'");
    // A measurement belongs to every project that holds it (not those it was removed from).
    condition(filter.projectPattern,
              "EXISTS (SELECT 1 FROM measurement_projects p WHERE p.sample = measurements.sample "
              "AND p.measured = measurements.measured AND p.x = measurements.x AND p.y = "
              "measurements.y AND p.z = measurements.z AND p.deleted IS NULL AND p.project LIKE "
              "? ESCAPE '\\')");
    condition(filter.operatorPattern, "operator LIKE ? ESCAPE '\\'");
    condition(filter.standard, "standard = ?");
    condition(filter.from, "measured >= ?");
    condition(filter.to, "measured <= ?");
    condition(filter.verdict, "verdict = ?");
    return where.isEmpty() ? QString() : " WHERE " + where.join(" AND ");
}

bool executed(QSqlQuery& q, const QString& sql, const QStringList& values, QString& problem) {
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        problem = why(q.lastError());
        return false;
    }
    for (const QString& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        problem = why(q.lastError());
        return false;
    }
    return true;
}

}  // namespace history
