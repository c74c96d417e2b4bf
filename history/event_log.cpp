/*
 * Keeps the event log as a hash chain: makes its table, links and appends new events, checks the
 * chain and lists events by filter. To append, a caller opens a transaction, takes the chain with
 * holdChain, links each event in order, passes them to appendEvents and commits. Writing and
 * checking share addContent, so both hash the same fields in the same order.
 */
#include "history/event_log.h"
#include <QCoreApplication>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "history/postgres_rows.h"
#include "history/sql_outcome.h"
#include "history/sqlite_rows.h"

namespace history {
namespace {

// Any number will do, as long as every program of the lab takes the same one.
constexpr const char* kChainLock = "SELECT pg_advisory_xact_lock(60600539)";

// Columns are read by position, so the query must select kEventColumns and the texts below must
// keep that order. A NULL text becomes an empty string.
Event eventFrom(const QSqlQuery& q) {
    Event e;
    int i = 0;
    e.id = q.value(i++).toLongLong();
    if (const QVariant m = q.value(i++); !m.isNull()) e.measurement = m.toLongLong();
    for (QString* text : {&e.kind, &e.time, &e.operatorName, &e.workstation, &e.project, &e.sample,
                          &e.reason, &e.detail})
        *text = q.value(i++).toString();
    e.previous = q.value(i++).toString().toLatin1();
    e.hash = q.value(i++).toString().toLatin1();
    return e;
}

}  // namespace

// As long as a real hash, so the first event's previous looks like any other. Another value here
// would break the chains already stored at their first event.
QByteArray chainStart() {
    return QByteArray(64, '0');
}

namespace {

// What an event's hash covers: the previous hash, then its number, measurement and texts, each
// after a unit separator (0x1f, which no text of the system holds).
void addContent(Sha256& hash, const StoredEvent& e) {
    const QByteArrayView unit("\x1f");
    hash.add(QByteArrayView(e.previous.data(), static_cast<qsizetype>(e.previous.size())));
    hash.add(unit);
    hash.add(QByteArray::number(e.id));
    hash.add(unit);
    // Without a measurement the field stays empty but its separators remain: event 5 gives the
    // previous hash, 0x1f, 5, 0x1f, 0x1f, kind. Measurement 0 adds the digit 0 and so differs from
    // none.
    if (e.measurement) hash.add(QByteArray::number(*e.measurement));
    for (const std::string_view text : e.texts) {
        hash.add(unit);
        hash.add(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    }
}

}  // namespace

QByteArray eventHash(const Event& e) {
    // Owns the converted bytes: stored holds only views into them, so they must live until
    // addContent has run.
    std::array<QByteArray, 8> utf8;
    StoredEvent stored;
    stored.id = e.id;
    stored.measurement = e.measurement;
    stored.previous = std::string_view(e.previous.constData(), e.previous.size());
    std::size_t i = 0;
    for (const QString* text : {&e.kind, &e.time, &e.operatorName, &e.workstation, &e.project,
                                &e.sample, &e.reason, &e.detail}) {
        utf8[i] = text->toUtf8();
        stored.texts[i] = std::string_view(utf8[i].constData(), utf8[i].size());
        ++i;
    }
    thread_local Sha256 hash;
    addContent(hash, stored);
    return hash.hex();
}

void ChainCheck::next(const StoredEvent& e) {
    ++found_.events;
    if (found_.firstBroken) return;
    const QByteArrayView previous(e.previous.data(), static_cast<qsizetype>(e.previous.size()));
    const QByteArrayView hash(e.hash.data(), static_cast<qsizetype>(e.hash.size()));
    // If event 5 is removed from 4, 5, 6, then 6 still names 5's hash while before_ holds 4's, and
    // the break is reported at 6.
    if (previous != before_) {
        found_.firstBroken = e.id;
        found_.what = QCoreApplication::translate("history", "与前一条事件的链接不符");
        return;
    }
    addContent(sha_, e);
    if (sha_.hex() != hash) {
        found_.firstBroken = e.id;
        found_.what = QCoreApplication::translate("history", "内容与其散列值不符");
        return;
    }
    // Copied, since the views in e may point to bytes the caller overwrites with the next row.
    before_ = hash.toByteArray();
}

QStringList eventsSchema(bool postgres) {
    const QString id = postgres ? "BIGINT PRIMARY KEY" : "INTEGER PRIMARY KEY";
    return {
        "CREATE TABLE IF NOT EXISTS events (id " + id +
            ", measurement BIGINT, kind TEXT NOT NULL, time TEXT NOT NULL, operator TEXT, "
            "workstation TEXT, project TEXT, sample TEXT, reason TEXT, detail TEXT, previous "
            "TEXT NOT NULL, hash TEXT NOT NULL)",
        "CREATE INDEX IF NOT EXISTS events_measurement ON events (measurement)",
        "CREATE INDEX IF NOT EXISTS events_sample ON events (sample)",
        // The few events of no one measurement (settings, standards, signatures), found
        // without walking the many.
        "CREATE INDEX IF NOT EXISTS events_other ON events (kind, id) WHERE measurement IS NULL",
    };
}

void EventChain::link(Event& event) {
    // Number and previous hash are set before hashing because the hash covers both. After a last
    // number of 41 the event becomes 42; changing its content later would make it fail the check.
    event.id = ++lastId_;
    event.previous = lastHash_;
    event.hash = eventHash(event);
    lastHash_ = event.hash;
}

std::optional<EventChain> holdChain(QSqlDatabase& db, QString& problem, FailureKind& kind) {
    QSqlQuery q(db);
    // SQLite takes its write lock at the first statement that writes, even one that changes
    // nothing: taken here, no other program appends between the read of the last event and
    // this transaction's end.
    const bool held = db.driverName() == "QPSQL"
                          ? q.exec(kChainLock)
                          : q.exec("UPDATE schema_version SET version = version WHERE 0 = 1");
    // Read only once the lock is held: otherwise two programs could find the same last event and
    // give out the same next number.
    if (!held || !q.exec("SELECT id, hash FROM events ORDER BY id DESC LIMIT 1")) {
        problem = why(q.lastError());
        kind = kindOf(q.lastError());
        return std::nullopt;
    }
    // An empty table starts at 0, so the first linked event gets number 1.
    if (!q.next()) return EventChain(0, chainStart());
    return EventChain(q.value(0).toLongLong(), q.value(1).toString().toLatin1());
}

bool appendEvents(QSqlDatabase& db, const std::vector<Event>& events, QString& problem,
                  FailureKind& kind) {
    if (events.empty()) return true;
    return db.driverName() == "QPSQL" ? appendEventsToPostgres(db, events, problem, kind)
                                      : appendEventsToSqlite(db, events, problem, kind);
}

std::optional<Verification> verifyChain(const QSqlDatabase& db, QString& problem) {
    if (db.driverName() == "QSQLITE") return verifyChainInSqlite(db, problem);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QString("SELECT %1 FROM events ORDER BY id").arg(kEventColumns))) {
        problem = why(q.lastError());
        return std::nullopt;
    }
    ChainCheck check;
    std::array<QByteArray, 10> bytes;  // the texts, then previous and hash
    while (q.next()) {
        StoredEvent e;
        e.id = q.value(0).toLongLong();
        // toLongLong would turn NULL into 0, which hashes differently from no measurement.
        if (const QVariant m = q.value(1); !m.isNull()) e.measurement = m.toLongLong();
        // Columns 2 to 9 are the eight texts, 10 is previous and 11 the hash. The array is
        // declared outside the loop and keeps the views valid while the check reads them.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] = q.value(static_cast<int>(i) + 2).toString().toUtf8();
            const std::string_view view(bytes[i].constData(), bytes[i].size());
            if (i < 8)
                e.texts[i] = view;
            else
                (i == 8 ? e.previous : e.hash) = view;
        }
        check.next(e);
    }
    // next() returns false at the end and on an error alike; without this a read cut short would
    // pass as a whole chain.
    if (q.lastError().isValid()) {
        problem = why(q.lastError());
        return std::nullopt;
    }
    return check.found();
}

// Each filled field adds its condition and its value together, which keeps the values in the order
// of the placeholders; empty fields add nothing.
std::optional<std::vector<Event>> findEvents(const QSqlDatabase& db, const EventFilter& filter,
                                             QString& problem) {
    QStringList where;
    QVariantList values;
    if (!filter.sample.isEmpty()) {
        where << "(sample = ? OR measurement IN (SELECT id FROM measurements WHERE sample = ?))";
        values << filter.sample << filter.sample;
    }
    if (filter.measurement) {
        where << "measurement = ?";
        values << *filter.measurement;
    }
    if (!filter.project.isEmpty()) {
        where << "project LIKE ? ESCAPE '\\'";
        values << filter.project;
    }
    if (!filter.projectIs.isEmpty()) {
        where << "project = ?";
        values << filter.projectIs;
    }
    if (!filter.kind.isEmpty()) {
        where << "kind = ?";
        values << filter.kind;
    }
    // The time is ISO 8601 UTC: its first ten characters are the date.
    if (!filter.from.isEmpty()) {
        where << "time >= ?";
        values << filter.from;
    }
    if (!filter.to.isEmpty()) {
        where << "time < ?";
        // As text, a date with T99 sorts after the same date with T23:59:59 and before the next
        // day's date, so the last day is included whole.
        values << filter.to + "T99";  // any time of that day
    }
    QString sql = QString("SELECT %1 FROM events").arg(kEventColumns);
    if (!where.isEmpty()) sql += " WHERE " + where.join(" AND ");
    sql += " ORDER BY id";
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        problem = why(q.lastError());
        return std::nullopt;
    }
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        problem = why(q.lastError());
        return std::nullopt;
    }
    std::vector<Event> events;
    while (q.next())
        events.push_back(eventFrom(q));
    return events;
}

// Nothing means the query failed, with problem set; an empty string means no such event, or one
// without detail. The condition on measurement matches the partial index events_other, which is
// ordered by kind and id.
std::optional<QString> latestDetail(const QSqlDatabase& db, const QString& kind, QString& problem) {
    QSqlQuery q(db);
    if (!q.prepare("SELECT detail FROM events WHERE kind = ? AND measurement IS NULL ORDER BY "
                   "id DESC LIMIT 1")) {
        problem = why(q.lastError());
        return std::nullopt;
    }
    q.addBindValue(kind);
    if (!q.exec()) {
        problem = why(q.lastError());
        return std::nullopt;
    }
    return q.next() ? q.value(0).toString() : QString();
}

}  // namespace history
