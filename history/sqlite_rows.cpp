/*
 * Moves rows, events and series between memory and an SQLite history by calling SQLite's C
 * functions on the handle Qt's connection already holds, so the work joins whatever transaction
 * that connection has open. The writers share one path: take the handle, prepare a statement once,
 * then bind, step and reset it for each row. Texts are bound by pointer, so a row must stay alive
 * and unchanged from its binding to its step. The readers use bytes that SQLite owns and that last
 * only until the next step. A failure ends the call at once and leaves what was already written
 * for the caller to undo.
 */
#include "history/sqlite_rows.h"

#include <QSqlDriver>
#include <QVariant>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "history/client_libraries.h"
#include "history/history_columns.h"
#include "history/shared_text.h"

namespace history {
namespace {

// Lets a unique_ptr own a prepared statement, so early returns finalize it too. In `return
// failed();` the message is read first and the destructors run afterwards, so finalizing cannot
// replace the error being reported.
struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite()->finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

// Qt's SQLite connection: the database handle it holds, or null.
sqlite3* handleOf(const QSqlDatabase& db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The type name is compared before the cast: a connection of another driver holds a different
    // handle type, and reading that as sqlite3* would be undefined. qstrcmp accepts a null name.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    // The variant stores the pointer itself, so its data is the address of a sqlite3*, hence the
    // extra dereference. Qt's connection still owns the handle; it must not be closed here.
    return *static_cast<sqlite3* const*>(handle.constData());
}

// The connection's handle for bulk work; null with `problem` said and `kind` Busy when Qt's
// connection has none (not the rows' fault: they wait in the queue rather than being set aside).
sqlite3* bulkHandle(const QSqlDatabase& db, QString& problem, FailureKind& kind) {
    kind = FailureKind::Failed;
    // The library's function table is checked first, since it can be null, and the calls below go
    // through it.
    sqlite3* const handle = sqlite() ? handleOf(db) : nullptr;
    if (!handle) {
        problem = "the SQLite connection has no database handle";
        kind = FailureKind::Busy;
    }
    return handle;
}

// The last statement on `handle` failed: SQLite's message, and whose fault it was (a file
// locked by another, a value refused, anything else). Always false.
bool failedOn(sqlite3* handle, QString& problem, FailureKind& kind) {
    // The code and the message belong to the handle's latest call, so both must be read before
    // anything else runs on it.
    const int rc = sqlite()->extendedErrcode(handle);
    kind = kindOfCode(QString::number(rc));
    problem = QString::fromUtf8(sqlite()->errmsg(handle));
    return false;
}

// Text bound as the row holds it: SQLite reads the UTF-16 during the step, no copy is made.
int bindText(sqlite3_stmt* statement, int index, const QString& text) {
    // The length is in bytes, not characters: a text of 3 UTF-16 units passes 6. SQLITE_STATIC
    // promises that the characters outlive the step, so a temporary QString must not be passed
    // here.
    return sqlite()->bindText16(statement, index, text.utf16(),
                                static_cast<int>(text.size() * sizeof(char16_t)), SQLITE_STATIC);
}

// Binds the row's columns in the order of kColumns, the first at `index` + 1: with 0 they start at
// placeholder 1, with 1 at placeholder 2, leaving the first to the caller. Stops at the first
// refusal and returns its code.
int bindRow(sqlite3_stmt* statement, const HistoryRow& row, int index = 0) {
    for (const Column& column : kColumns) {
        ++index;
        const int rc = std::visit(
            [&](auto member) {
                // A reference, not a copy: bindText keeps only a pointer, and a copied QString
                // would be gone before the step.
                const auto& value = row.*member;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, QString>) {
                    return bindText(statement, index, value);
                } else if constexpr (std::is_same_v<Value, double>) {
                    return sqlite()->bindDouble(statement, index, value);
                } else {
                    // What remains is a number that may be absent. Absent is bound as NULL, which
                    // keeps it distinct from a measured 0.
                    return value ? sqlite()->bindDouble(statement, index, *value)
                                 : sqlite()->bindNull(statement, index);
                }
            },
            column.member);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

// The link of a measurement to its project: sample, measured, x, y, z, project.
int bindLink(sqlite3_stmt* statement, const HistoryRow& row) {
    int rc = bindText(statement, 1, row.sample);
    if (rc == SQLITE_OK) rc = bindText(statement, 2, row.measured);
    if (rc == SQLITE_OK) rc = sqlite()->bindDouble(statement, 3, row.X);
    if (rc == SQLITE_OK) rc = sqlite()->bindDouble(statement, 4, row.Y);
    if (rc == SQLITE_OK) rc = sqlite()->bindDouble(statement, 5, row.Z);
    if (rc == SQLITE_OK) rc = bindText(statement, 6, row.project);
    return rc;
}

// Compiles one statement, or returns null with the reason left on the handle for failedOn or
// errmsg to read.
Statement prepared(sqlite3* db, const QString& sql) {
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite()->prepare(db, text.constData(), static_cast<int>(text.size()), &statement,
                          nullptr) != SQLITE_OK) {
        // After a failed prepare the pointer is null, and finalizing null does nothing, so the
        // error stays readable.
        sqlite()->finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

// One step of a bound statement, reset for the next row; SQLite's result.
int stepped(sqlite3_stmt* statement) {
    const int rc = sqlite()->step(statement);
    // Reset makes the statement ready to be bound again but keeps its bindings. Pointers to the
    // previous row's texts therefore remain until they are replaced, which is why each row binds
    // all its placeholders anew.
    sqlite()->reset(statement);
    // The step's own result is returned, with DONE turned into OK so callers compare with one
    // value. A statement that yields a row would count as failed, so this suits only statements
    // that return none.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A text column's UTF-8 bytes (none for NULL).
std::string_view textAt(sqlite3_stmt* statement, int index) {
    // The text is asked for before its length: columnText may convert the value to UTF-8, and
    // columnBytes then gives the length of the converted form.
    const auto* text = reinterpret_cast<const char*>(sqlite()->columnText(statement, index));
    const int bytes = sqlite()->columnBytes(statement, index);
    return text ? std::string_view(text, static_cast<std::size_t>(bytes)) : std::string_view();
}

// Binds and also steps one event, unlike bindRow, because two of its texts are local. Placeholders
// follow kEventColumns: 1 the id, 2 the measurement or NULL, 3 to 10 the eight texts, 11 the
// previous hash, 12 the event's own.
int bindEvent(sqlite3_stmt* statement, const Event& e) {
    int rc = sqlite()->bindInt64(statement, 1, e.id);
    if (rc == SQLITE_OK)
        rc = e.measurement ? sqlite()->bindInt64(statement, 2, *e.measurement)
                           : sqlite()->bindNull(statement, 2);
    int index = 3;
    for (const QString* text : {&e.kind, &e.time, &e.operatorName, &e.workstation, &e.project,
                                &e.sample, &e.reason, &e.detail}) {
        if (rc == SQLITE_OK) rc = bindText(statement, index, *text);
        ++index;
    }
    const QString previous = QString::fromLatin1(e.previous), hash = QString::fromLatin1(e.hash);
    if (rc == SQLITE_OK) rc = bindText(statement, index++, previous);
    if (rc == SQLITE_OK) rc = bindText(statement, index, hash);
    // Bound as SQLITE_STATIC: the step must come while the two texts live.
    if (rc == SQLITE_OK) rc = stepped(statement);
    return rc;
}

}  // namespace

// The order of statements matters: SQLite resolves table names when preparing, so the table must
// have been created before the DELETE and the INSERT are prepared.
bool stageRowsInSqlite(const QSqlDatabase& db, const std::vector<HistoryRow>& rows,
                       QString& problem, FailureKind& kind) {
    sqlite3* const handle = bulkHandle(db, problem, kind);
    if (!handle) return false;
    const auto failed = [&] { return failedOn(handle, problem, kind); };
    const QString columns = columnNames();
    const Statement make = prepared(
        handle,
        "CREATE TEMP TABLE IF NOT EXISTS vexa_incoming (ord INTEGER PRIMARY KEY, " + columns + ")");
    if (!make || stepped(make.get()) != SQLITE_OK) return failed();
    // The temporary table outlives this call on the same connection. Rows left from an earlier
    // batch would collide with the new ones, as `ord` starts again at 0 and is the primary key.
    const Statement empty = prepared(handle, "DELETE FROM vexa_incoming");
    if (!empty || stepped(empty.get()) != SQLITE_OK) return failed();
    // One placeholder more than there are columns, for `ord`.
    const QStringList placeholders(static_cast<qsizetype>(std::size(kColumns)) + 1,
                                   QStringLiteral("?"));
    const Statement insert = prepared(handle, QString("INSERT INTO vexa_incoming (ord, %1) "
                                                      "VALUES (%2)")
                                                  .arg(columns, placeholders.join(',')));
    if (!insert) return failed();
    sqlite3_int64 ord = 0;
    for (const HistoryRow& r : rows) {
        int rc = sqlite()->bindInt64(insert.get(), 1, ord++);
        // Starts after placeholder 1, which holds `ord`, so the first column goes to placeholder
        // 2.
        if (rc == SQLITE_OK) rc = bindRow(insert.get(), r, 1);
        if (rc == SQLITE_OK) rc = stepped(insert.get());
        if (rc != SQLITE_OK) return failed();
    }
    return true;
}

// Inserts the events in the order given, with their ids and hashes as they stand. An empty list
// succeeds without writing.
bool appendEventsToSqlite(const QSqlDatabase& db, const std::vector<Event>& events,
                          QString& problem, FailureKind& kind) {
    sqlite3* const handle = bulkHandle(db, problem, kind);
    if (!handle) return false;
    const auto failed = [&] { return failedOn(handle, problem, kind); };
    const Statement insert = prepared(
        handle, QString("INSERT INTO events (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                    .arg(kEventColumns));
    if (!insert) return failed();
    for (const Event& e : events) {
        if (bindEvent(insert.get(), e) != SQLITE_OK) return failed();
    }
    return true;
}

// Column positions are fixed by the query: 0 to 3 are project, sample, measured and recorded, then
// come the numbers, then the standard. A change to the selected columns or to SeriesRow::numbers()
// must be matched here.
std::optional<std::vector<SeriesRow>> readSeriesFromSqlite(const QSqlDatabase& db,
                                                           const QString& sql,
                                                           const QStringList& values,
                                                           std::size_t expected, QString& problem) {
    sqlite3* const handle = handleOf(db);
    if (!handle || !sqlite()) {
        problem = "the SQLite connection has no database handle";
        return std::nullopt;
    }
    const Statement query = prepared(handle, sql);
    bool bound = query != nullptr;
    // Placeholders count from 1 and the list from 0. The texts in `values` are not copied, so the
    // list must live until the last step.
    for (int i = 0; bound && i < values.size(); ++i)
        bound = bindText(query.get(), i + 1, values[i]) == SQLITE_OK;
    if (!bound) {
        problem = QString::fromUtf8(sqlite()->errmsg(handle));
        return std::nullopt;
    }
    std::vector<SeriesRow> rows;
    rows.reserve(expected);
    // One for each text column, since each compares with its own previous value: projects A, A, B
    // in turn make two strings, not three.
    SharedText project, sample, measured, recorded, standard;
    int rc = SQLITE_ROW;
    while ((rc = sqlite()->step(query.get())) == SQLITE_ROW) {
        SeriesRow& r = rows.emplace_back();
        r.project = project.of(textAt(query.get(), 0));
        r.sample = sample.of(textAt(query.get(), 1));
        r.measured = measured.of(textAt(query.get(), 2));
        r.recorded = recorded.of(textAt(query.get(), 3));
        int column = 4;
        for (double* number : r.numbers())
            *number = sqlite()->columnDouble(query.get(), column++);
        // `column` now stands just past the numbers: with three of them, at 4, 5 and 6, the
        // standard is read from 7.
        r.standard = standard.of(textAt(query.get(), column));
    }
    // The loop also ends on an error, so only DONE means the series is complete; otherwise the
    // rows read so far are dropped rather than passed off as the whole.
    if (rc != SQLITE_DONE) {
        problem = QString::fromUtf8(sqlite()->errmsg(handle));
        return std::nullopt;
    }
    return rows;
}

// Writes two things for each row, the measurement and its link to the project, each with a
// statement prepared once for the whole batch.
std::optional<int> addRowsToSqlite(const QSqlDatabase& db, const std::vector<HistoryRow>& rows,
                                   QString& problem, FailureKind& kind) {
    sqlite3* const handle = bulkHandle(db, problem, kind);
    if (!handle) return std::nullopt;
    const auto failed = [&] {
        failedOn(handle, problem, kind);
        return std::optional<int>();
    };
    const Statement row = prepared(handle, rowInsert());
    if (!row) return failed();
    const Statement link = prepared(handle,
                                    "INSERT INTO measurement_projects (sample, measured, x, y, "
                                    "z, project) VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO "
                                    "NOTHING");
    if (!link) return failed();
    int added = 0;
    for (const HistoryRow& r : rows) {
        int rc = bindRow(row.get(), r);
        if (rc == SQLITE_OK) rc = stepped(row.get());
        if (rc != SQLITE_OK) return failed();
        // Read before the link is inserted, because that step overwrites the count. A row the
        // insert skips adds 0, so three rows with one skipped give 2.
        added += sqlite()->changes(handle);
        // The link is written even when the measurement added nothing, so one already held can
        // still be tied to a further project. A link already there is passed over by ON CONFLICT
        // DO NOTHING.
        rc = bindLink(link.get(), r);
        if (rc == SQLITE_OK) rc = stepped(link.get());
        if (rc != SQLITE_OK) return failed();
    }
    return added;
}

// Feeds the events to ChainCheck in id order, one at a time, so the log is never held whole.
// `kind` is needed only by the helpers; the caller gets just `problem`.
std::optional<Verification> verifyChainInSqlite(const QSqlDatabase& db, QString& problem) {
    FailureKind kind = FailureKind::Failed;
    sqlite3* const handle = bulkHandle(db, problem, kind);
    if (!handle) return std::nullopt;
    const Statement select =
        prepared(handle, QString("SELECT %1 FROM events ORDER BY id").arg(kEventColumns));
    if (!select) {
        failedOn(handle, problem, kind);
        return std::nullopt;
    }
    sqlite3_stmt* const q = select.get();
    const auto text = [q](int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite()->columnText(q, column));
        return bytes ? std::string_view(bytes,
                                        static_cast<std::size_t>(sqlite()->columnBytes(q, column)))
                     : std::string_view();
    };
    ChainCheck check;
    int rc = SQLITE_ROW;
    while ((rc = sqlite()->step(q)) == SQLITE_ROW) {
        StoredEvent e;
        e.id = sqlite()->columnInt64(q, 0);
        // The type is checked first because columnInt64 gives 0 for NULL, which would make an
        // event without a measurement look like one of measurement 0.
        if (sqlite()->columnType(q, 1) != SQLITE_NULL) e.measurement = sqlite()->columnInt64(q, 1);
        // The eight texts are columns 2 to 9, in the order bindEvent wrote them; the two hashes
        // follow at 10 and 11.
        for (int i = 0; i < 8; ++i)
            e.texts[static_cast<std::size_t>(i)] = text(i + 2);
        e.previous = text(10);
        e.hash = text(11);
        // The views in `e` point into SQLite's memory and die at the next step, so anything needed
        // from this event for the next must be copied during this call.
        check.next(e);
    }
    // A read that broke off gives no verdict, since the events not reached were not checked.
    if (rc != SQLITE_DONE) {
        failedOn(handle, problem, kind);
        return std::nullopt;
    }
    return check.found();
}

}  // namespace history
