/*
 * Keeps the versions of standards as rows of `standards`, and in `standards_unsent` the name and
 * number of those still to be sent. Reads and writes share one column list, so a row goes out
 * through bindStandard and comes back through standardOf in the same order. A version made here
 * enters through add with its mark, is listed by unsent, and then either loses the mark in sent,
 * perhaps under a new number, or stays with a reason from noteUnsent. Writes that touch several
 * rows or tables run in one transaction, so a version and its mark do not part.
 */
#include "history/standards_table.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSysInfo>
#include <QVariant>

#include "history/event_log.h"
#include "history/history_database.h"
#include "history/judgement.h"
#include "history/sql_outcome.h"

namespace history {
namespace {

// The columns after name and version, in the order of every insert and select.
constexpr const char* kValueColumns =
    "l, a, b, de_pass, de_cast, dl_tol, dl_cast, da_tol, da_cast, db_tol, db_cast, formula, "
    "white_pass, white_cast, note, created_by, created_at, retired, origin";

// Reads by position: name is 0, version 1, the eleven numbers 2 to 12, formula 13, and so on to
// origin at 20. A column added to kValueColumns needs its place here, in bindStandard and among
// the placeholders of add, or later fields shift without an error. A NULL number reads as 0 and a
// NULL text as empty.
color::NamedStandard standardOf(const QSqlQuery& q) {
    color::NamedStandard s;
    int i = 0;
    s.name = q.value(i++).toString().toStdString();
    s.version = q.value(i++).toInt();
    for (double* v : {&s.lab.L, &s.lab.a, &s.lab.b, &s.dEPass, &s.dECast, &s.dLTol, &s.dLCast,
                      &s.daTol, &s.daCast, &s.dbTol, &s.dbCast})
        *v = q.value(i++).toDouble();
    // A formula this program cannot read judges by the meter's dE*.
    s.formula = color::formulaFromKey(q.value(i++).toString().toStdString())
                    .value_or(color::FormulaChoice{});
    s.whitenessPass = q.value(i++).toDouble();
    s.whitenessCast = q.value(i++).toDouble();
    s.note = q.value(i++).toString().toStdString();
    s.createdBy = q.value(i++).toString().toStdString();
    s.createdAt = q.value(i++).toString().toStdString();
    s.retired = q.value(i++).toString().toStdString();
    s.origin = q.value(i++).toString().toStdString();
    return s;
}

// Binds 21 values by position, one for each placeholder of the insert in add.
void bindStandard(QSqlQuery& q, const color::NamedStandard& s) {
    q.addBindValue(QString::fromStdString(s.name));
    q.addBindValue(s.version);
    for (const double v : {s.lab.L, s.lab.a, s.lab.b, s.dEPass, s.dECast, s.dLTol, s.dLCast,
                           s.daTol, s.daCast, s.dbTol, s.dbCast})
        q.addBindValue(v);
    q.addBindValue(QString::fromStdString(color::formulaKey(s.formula)));
    q.addBindValue(s.whitenessPass);
    q.addBindValue(s.whitenessCast);
    q.addBindValue(QString::fromStdString(s.note));
    q.addBindValue(QString::fromStdString(s.createdBy));
    q.addBindValue(QString::fromStdString(s.createdAt));
    // NULL while in use, so a library written before retiring was kept reads alike.
    q.addBindValue(s.retired.empty() ? QVariant(QMetaType(QMetaType::QString))
                                     : QVariant(QString::fromStdString(s.retired)));
    // NULL for no origin as well: the unique index lets NULLs repeat, while a second empty string
    // would be refused as a duplicate.
    q.addBindValue(s.origin.empty() ? QVariant(QMetaType(QMetaType::QString))
                                    : QVariant(QString::fromStdString(s.origin)));
}

// `where` is put straight after the table name, so it is empty or starts with a space, and what it
// compares goes in `values` as bound parameters. No matching row gives an empty list; a failure
// means the query itself did not run.
Result<std::vector<color::NamedStandard>> selected(QSqlDatabase d, const QString& where,
                                                   const QVariantList& values) {
    QSqlQuery q(d);
    q.setForwardOnly(true);
    q.prepare(QString("SELECT name, version, %1 FROM standards%2 ORDER BY name, version")
                  .arg(kValueColumns, where));
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) return failureOf(q.lastError());
    std::vector<color::NamedStandard> standards;
    while (q.next())
        standards.push_back(standardOf(q));
    return standards;
}

// Both tables' statements, with `standardsExtra` and `unsentExtra` before their keys (each
// "column TYPE, ").
QStringList tables(const char* standardsExtra, const char* unsentExtra) {
    // IF NOT EXISTS leaves a table that is there as it is, so these statements never add a column
    // to an older one; that takes the ALTER statements.
    return {
        QString("CREATE TABLE IF NOT EXISTS standards (name TEXT NOT NULL, version INTEGER NOT "
                "NULL, l DOUBLE PRECISION NOT NULL, a DOUBLE PRECISION NOT NULL, b DOUBLE "
                "PRECISION NOT NULL, de_pass DOUBLE PRECISION, de_cast DOUBLE PRECISION, dl_tol "
                "DOUBLE PRECISION, dl_cast DOUBLE PRECISION, da_tol DOUBLE PRECISION, da_cast "
                "DOUBLE PRECISION, db_tol DOUBLE PRECISION, db_cast DOUBLE PRECISION, formula "
                "TEXT, white_pass DOUBLE PRECISION, white_cast DOUBLE PRECISION, note TEXT, "
                "created_by TEXT, created_at TEXT, %1PRIMARY KEY (name, version))")
            .arg(standardsExtra),
        QString("CREATE TABLE IF NOT EXISTS standards_unsent (name TEXT NOT NULL, version INTEGER "
                "NOT NULL, %1PRIMARY KEY (name, version))")
            .arg(unsentExtra),
    };
}

// Stops one version from being stored twice under two numbers, since the key on name and version
// would let that through.
constexpr const char* kOriginIndex =
    "CREATE UNIQUE INDEX IF NOT EXISTS standards_origin ON standards (origin)";

}  // namespace

// The order counts: the index needs the column made just before it. Rows already there get a NULL
// origin, which the index accepts any number of times. ADD COLUMN fails where the column exists,
// so these are for a database that lacks both columns.
QStringList standardsOrigins() {
    return {"ALTER TABLE standards ADD COLUMN origin TEXT", kOriginIndex,
            "ALTER TABLE standards_unsent ADD COLUMN reason TEXT"};
}

QStringList newestStandardsSchema() {
    return tables("retired TEXT, origin TEXT, ", "reason TEXT, ") + QStringList{kOriginIndex};
}

// Neither form has the origin column, which every select and the insert here name, so a database
// made from these needs standardsOrigins run on it before a StandardsTable can use it.
QStringList standardsSchema(bool withRetired) {
    return tables(withRetired ? "retired TEXT, " : "", "");
}

Result<std::vector<color::NamedStandard>> StandardsTable::all() {
    return selected(db_.connection(), {}, {});
}

Result<std::vector<color::NamedStandard>> StandardsTable::versions(const QString& name) {
    return selected(db_.connection(), " WHERE name = ?", {name});
}

// Matches on name and number together: with version 3 waiting, version 2 of the same name is not
// returned.
Result<std::vector<color::NamedStandard>> StandardsTable::unsent() {
    return selected(db_.connection(),
                    " WHERE EXISTS (SELECT 1 FROM standards_unsent u WHERE u.name = "
                    "standards.name AND u.version = standards.version)",
                    {});
}

// The row, its unsent mark and its event stand or fall together. A name and version already there,
// or an origin already there, fails at the insert, before a mark or an event is written.
Result<void> StandardsTable::add(const color::NamedStandard& standard, bool unsent, bool recorded) {
    QSqlDatabase d = db_.connection();
    if (!d.transaction()) return failureOf(d.lastError());
    QSqlQuery q(d);
    q.prepare(QString("INSERT INTO standards (name, version, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                      "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(kValueColumns));
    bindStandard(q, standard);
    if (!q.exec()) return undoneBy(d, q.lastError());
    if (unsent) {
        q.prepare("INSERT INTO standards_unsent (name, version) VALUES (?, ?)");
        q.addBindValue(QString::fromStdString(standard.name));
        q.addBindValue(standard.version);
        if (!q.exec()) return undoneBy(d, q.lastError());
    }
    if (recorded) {
        QString problem;
        // Both calls below are handed `problem` and `kind` to report through; Failed is what
        // stands if they leave the kind alone.
        FailureKind kind = FailureKind::Failed;
        auto chain = holdChain(d, problem, kind);
        if (!chain) {
            d.rollback();
            return Failure{kind, problem};
        }
        // The operator is who made the version, but the time and the workstation are those of this
        // call, so a version made while the lab was away is recorded when it arrives, by the
        // machine that wrote it.
        Event e;
        e.kind = event_kind::kStandard;
        e.time = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
        e.operatorName = QString::fromStdString(standard.createdBy);
        e.workstation = QSysInfo::machineHostName();
        e.detail = standardVersionText(standard);
        std::vector<Event> events{e};
        // Links the element in the vector, not `e`, which was copied into it: the vector is what
        // appendEvents writes.
        chain->link(events.front());
        if (!appendEvents(d, events, problem, kind)) {
            d.rollback();
            return Failure{kind, problem};
        }
    }
    return commit(d);
}

Result<void> StandardsTable::sent(const std::vector<std::pair<color::NamedStandard, int>>& sentAs) {
    if (sentAs.empty()) return {};
    QSqlDatabase d = db_.connection();
    if (!d.transaction()) return failureOf(d.lastError());
    QSqlQuery q(d);
    // Reuses the one query, so after a false return q.lastError() still belongs to the statement
    // that failed.
    const auto run = [&](const char* sql, const QVariantList& values) {
        q.prepare(sql);
        for (const QVariant& v : values)
            q.addBindValue(v);
        return q.exec();
    };
    // First out of the way (the negative of its new number, which no version has), then to
    // the new number: a version renumbered to 3 never meets this copy's own version 3, itself
    // renumbered to 4.
    for (const auto& [standard, as] : sentAs) {
        const QString name = QString::fromStdString(standard.name);
        // The mark is found by the number the version had here, not by `as`. With versions 2 and 3
        // sent as 3 and 4, this pass turns 2 into -3 and 3 into -4; going straight from 2 to 3
        // would break the key on name and version.
        if (!run("DELETE FROM standards_unsent WHERE name = ? AND version = ?",
                 {name, standard.version}) ||
            !run("UPDATE standards SET version = ? WHERE name = ? AND version = ?",
                 {-as, name, standard.version}))
            return undoneBy(d, q.lastError());
    }
    // Starts once the first pass has moved every version, so -3 becomes 3 and -4 becomes 4 with
    // both places free. A version that keeps its number makes the same round trip.
    for (const auto& [standard, as] : sentAs) {
        if (!run("UPDATE standards SET version = ? WHERE name = ? AND version = ?",
                 {as, QString::fromStdString(standard.name), -as}))
            return undoneBy(d, q.lastError());
    }
    return commit(d);
}

// Without `only` the reason overwrites that of every waiting version, including those noted one by
// one, so a general reason has to be written before the particular ones. Nothing waiting is no
// failure.
Result<void> StandardsTable::noteUnsent(const QString& reason, const color::NamedStandard* only) {
    QSqlQuery q(db_.connection());
    q.prepare(only ? "UPDATE standards_unsent SET reason = ? WHERE name = ? AND version = ?"
                   : "UPDATE standards_unsent SET reason = ?");
    q.addBindValue(reason);
    if (only) {
        q.addBindValue(QString::fromStdString(only->name));
        q.addBindValue(only->version);
    }
    if (!q.exec()) return failureOf(q.lastError());
    return {};
}

Result<std::vector<UnsentStandard>> StandardsTable::unsentWithReasons() {
    QSqlQuery q(db_.connection());
    q.setForwardOnly(true);
    // add leaves the reason NULL, which reads as an empty string: that is how a version not yet
    // tried is told apart.
    if (!q.exec("SELECT name, version, reason FROM standards_unsent ORDER BY name, version"))
        return failureOf(q.lastError());
    std::vector<UnsentStandard> waiting;
    while (q.next())
        waiting.push_back({q.value(0).toString(), q.value(1).toInt(), q.value(2).toString()});
    return waiting;
}

}  // namespace history
