/*
 * Turns batches of saved rows into measurements, project membership and a linked list of events,
 * all on the caller's database connection. A batch is staged in `vexa_incoming`, matched there
 * against what the history holds, and its events are worked out in memory before the tables are
 * changed. `ProjectSend` carries state from batch to batch: `met` gathers the ids seen, and the
 * closing step takes the project's measurements missing from it as removed. So a project goes in
 * this order: settings, whether it is held, its batches, then the closing step, with the same
 * `ProjectSend` throughout.
 */
#include "history/record_events.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <bit>
#include <cstring>
#include <string>
#include <unordered_map>

// Header-only: nothing to load at run time.
#define XXH_INLINE_ALL
#include <xxhash.h>

#include "history/event_log.h"
#include "history/history_columns.h"
#include "history/json_text.h"
#include "history/postgres_rows.h"
#include "history/sql_outcome.h"
#include "history/sqlite_rows.h"

namespace history {
namespace {

// QJsonObject keeps its keys sorted and the compact form adds no spacing, so equal content gives
// equal text: {"new":"B","old":"A"} whichever was set first. recordSettings compares such texts to
// tell whether anything changed.
QString jsonText(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A measurement met by a row: its number, and its name and judgement as the history has them.
struct Met {
    long long id = 0;
    QString sample, judgement;
};

// The constant false lets a caller report and fail in one expression, as in `q.exec() ||
// failedQuery(...)`.
bool failedQuery(const QSqlQuery& q, QString& problem, FailureKind& kind) {
    problem = why(q.lastError());
    kind = kindOf(q.lastError());
    return false;
}

// Runs `sql` with `values`; false with `problem` and `kind` on failure.
bool run(QSqlQuery& q, const QString& sql, const QVariantList& values, QString& problem,
         FailureKind& kind) {
    // Must come before the query runs to take effect. Results are then not cached for going back,
    // so callers may step through them with next() alone.
    q.setForwardOnly(true);
    if (!q.prepare(sql)) return failedQuery(q, problem, kind);
    // Bound by position: `values` must hold one value for each `?` in `sql`, in the same order.
    for (const QVariant& v : values)
        q.addBindValue(v);
    return q.exec() || failedQuery(q, problem, kind);
}

// The five columns that make two rows the same measurement. %1 is the alias of the table compared
// with `m`; arg() fills all five places at once.
constexpr const char* kSameMeasurement =
    "m.sample = %1.sample AND m.measured = %1.measured AND m.x = %1.x AND m.y = %1.y AND "
    "m.z = %1.z";

// Builds "a = i.a, b = i.b" from the judgement columns, for an UPDATE that reads from
// `vexa_incoming i`. Both %1 in the pattern take the same column name.
QString judgementAssignments() {
    QStringList set;
    for (const char* column : kJudgementColumns)
        set << QString("%1 = i.%1").arg(column);
    return set.join(", ");
}

}  // namespace

// The event's sample is the row's name, so a rename is filed under the new name and the old one is
// found in its detail alone.
Event measurementEvent(const char* kind, long long measurement, const HistoryRow& r,
                       QString detail) {
    Event e;
    e.measurement = measurement;
    e.kind = kind;
    e.time = r.recorded;
    e.operatorName = r.operatorName;
    e.workstation = r.workstation;
    e.project = r.project;
    e.sample = r.sample;
    e.detail = std::move(detail);
    return e;
}

QString recordedDetailOf(const HistoryRow& r) {
    // The members in the order of their keys, as JSON objects keep them.
    JsonText json;
    json.beginObject().key("X").number(r.X).key("Y").number(r.Y).key("Z").number(r.Z);
    // Capitals sort before small letters, hence X, Y, Z ahead of capture, measured and name. An
    // empty capture leaves its key out altogether.
    if (!r.capture.isEmpty()) json.key("capture").text(r.capture);
    json.key("measured").text(r.measured).key("name").text(r.sample).endObject();
    return json.result();
}

// Hashes the name's UTF-16 units, a separator, the date's units and the 8 bytes of each
// coordinate. The text is taken unit for unit, so `ProjectSend::inFile` must be filled with name
// and date spelled exactly as the rows spell them, or a sample still in the file would pass for a
// renamed one.
std::uint64_t identityOf(const QString& sample, const QString& measured, double x, double y,
                         double z) {
    std::string bytes;
    const auto append = [&bytes](const void* data, std::size_t size) {
        bytes.append(static_cast<const char*>(data), size);
    };
    append(sample.utf16(), static_cast<std::size_t>(sample.size()) * 2);
    // Keeps name and date apart: without it "AB" with "C" and "A" with "BC" would give the same
    // bytes.
    const char16_t unit = 0x1f;
    append(&unit, sizeof unit);
    append(measured.utf16(), static_cast<std::size_t>(measured.size()) * 2);
    for (const double value : {x, y, z}) {
        // -0 and 0 are the same number, as the database's key compares them.
        const auto bits = std::bit_cast<std::uint64_t>(value == 0 ? 0.0 : value);
        append(&bits, sizeof bits);
    }
    return XXH3_64bits(bytes.data(), bytes.size());
}

// Has to be asked before the project's rows are added; afterwards a project sent for the first
// time would look as if it had been held already.
std::optional<bool> projectHeld(QSqlDatabase& db, const QString& project, QString& problem) {
    QSqlQuery q(db);
    FailureKind kind = FailureKind::Failed;
    if (!run(q, "SELECT 1 FROM measurement_projects WHERE project = ? AND deleted IS NULL LIMIT 1",
             {project}, problem, kind))
        return std::nullopt;
    return q.next();
}

std::optional<int> addWithEvents(QSqlDatabase& db, const std::vector<HistoryRow>& rows,
                                 ProjectSend* send, QString& problem, FailureKind& kind) {
    // Set first so that a return which names no kind reads as a general failure. The recorder
    // splits a batch in search of bad rows on Rejected alone.
    kind = FailureKind::Failed;
    if (rows.empty()) return 0;
    auto chain = holdChain(db, problem, kind);
    if (!chain) return std::nullopt;
    const bool postgres = db.driverName() == "QPSQL";
    // Loading differs by database, but both fill `vexa_incoming`, where `ord` is the row's index
    // in `rows`. The statements below rely on that index to lead back to the row.
    const bool staged = postgres ? stageRowsInPostgres(db, rows, problem, kind)
                                 : stageRowsInSqlite(db, rows, problem, kind);
    if (!staged) return std::nullopt;
    QSqlQuery q(db);
    if (!run(q, "SELECT COALESCE(MAX(id), 0) FROM measurements", {}, problem, kind) || !q.next())
        return std::nullopt;
    const long long base = q.value(0).toLongLong();

    // The measurements the rows are, by who they are.
    std::vector<std::optional<Met>> met(rows.size());
    if (!run(q,
             QString("SELECT i.ord, m.id, m.sample, m.judgement FROM vexa_incoming i JOIN "
                     "measurements m ON ") +
                 QString(kSameMeasurement).arg("i"),
             {}, problem, kind))
        return std::nullopt;
    std::size_t found = 0;
    while (q.next()) {
        const auto ord = static_cast<std::size_t>(q.value(0).toLongLong());
        // The first match for a row stands, and `found` counts rows rather than matches, so that
        // comparing it with rows.size() tells whether any row is still unmatched.
        if (ord < met.size() && !met[ord]) {
            met[ord] = Met{q.value(1).toLongLong(), q.value(2).toString(), q.value(3).toString()};
            ++found;
        }
    }
    // A sample of a project the history holds, not found by its name: the project's sample of
    // the same date and X, Y, Z under another name, one the file no longer holds, was renamed.
    std::unordered_multimap<std::size_t, Met> renamedFrom;
    if (send && send->held && found < rows.size()) {
        if (!run(q,
                 QString("SELECT i.ord, m.id, m.sample, m.judgement FROM vexa_incoming i JOIN "
                         "measurement_projects p ON p.project = i.project AND p.measured = "
                         "i.measured AND p.x = i.x AND p.y = i.y AND p.z = i.z AND p.sample <> "
                         "i.sample AND p.deleted IS NULL JOIN measurements m ON ") +
                     QString(kSameMeasurement).arg("p") + " ORDER BY i.ord, m.id",
                 {}, problem, kind))
            return std::nullopt;
        while (q.next()) {
            // A multimap because one place and date can carry several old names, each a possible
            // source of the rename.
            renamedFrom.emplace(
                static_cast<std::size_t>(q.value(0).toLongLong()),
                Met{q.value(1).toLongLong(), q.value(2).toString(), q.value(3).toString()});
        }
    }

    std::vector<Event> events;
    struct Rename {
        long long id;
        QString from, to;
        const HistoryRow* row;
    };
    std::vector<Rename> renames;
    std::unordered_set<std::uint64_t> inChunk;
    int added = 0;
    std::size_t judgedAgain = 0;  // measurements there before whose judgement changed
    for (std::size_t ord = 0; ord < rows.size(); ++ord) {
        // `inChunk` covers this call alone. A repeat in a later batch is found by the first lookup
        // instead, since the earlier batch has already inserted it.
        const HistoryRow& r = rows[ord];
        // The same sample twice in one file is one measurement.
        if (!inChunk.insert(identityOf(r.sample, r.measured, r.X, r.Y, r.Z)).second) continue;
        std::optional<Met> was = met[ord];
        if (!was && send && send->held) {
            const auto [first, last] = renamedFrom.equal_range(ord);
            for (auto it = first; it != last && !was; ++it) {
                const Met& candidate = it->second;
                // An old name can be claimed when no row has met it and the file no longer has it.
                // Say the history holds A and the file now has B at the same date and X, Y, Z:
                // with A gone from the file, B is A renamed; with A still there, B is a new
                // measurement.
                if (send->met.contains(candidate.id) ||
                    send->inFile.contains(identityOf(candidate.sample, r.measured, r.X, r.Y, r.Z)))
                    continue;
                was = candidate;
                renames.push_back({candidate.id, candidate.sample, r.sample, &r});
                events.push_back(measurementEvent(
                    event_kind::kRenamed, candidate.id, r,
                    jsonText(QJsonObject{{"old", candidate.sample}, {"new", r.sample}})));
            }
        }
        if (was) {
            // Noting the id keeps finishProjectSend from marking it deleted, and keeps a later row
            // from claiming the same old name.
            if (send && send->held) send->met.insert(was->id);
            if (was->judgement != r.judgement) {
                events.push_back(measurementEvent(event_kind::kJudged, was->id, r, r.judgement));
                ++judgedAgain;
            }
            continue;
        }
        // Must agree with the id the INSERT below computes. With a highest id of 40, rows 0, 1 and
        // 2 get 41, 42 and 43; if row 1 was there before, 42 is simply left unused.
        const long long id = base + static_cast<long long>(ord) + 1;
        if (send && send->held) send->met.insert(id);
        events.push_back(measurementEvent(event_kind::kRecorded, id, r, recordedDetailOf(r)));
        events.push_back(measurementEvent(event_kind::kJudged, id, r, r.judgement));
        ++added;
    }
    // Linked in list order, and appendEvents is later given this same list, so the order must not
    // change in between.
    for (Event& e : events)
        chain->link(e);

    QSqlQuery change(db);
    // Renames go before the INSERT: the old measurement then already bears the new name, and the
    // incoming row conflicts with it instead of becoming a second measurement. The membership
    // update names no project, so other projects holding the sample follow the rename and still
    // join to it.
    for (const Rename& rename : renames) {
        const HistoryRow& r = *rename.row;
        if (!run(change, "UPDATE measurements SET sample = ? WHERE id = ?", {rename.to, rename.id},
                 problem, kind) ||
            !run(change,
                 "UPDATE measurement_projects SET sample = ? WHERE sample = ? AND measured = ? "
                 "AND x = ? AND y = ? AND z = ?",
                 {rename.to, rename.from, r.measured, r.X, r.Y, r.Z}, problem, kind))
            return std::nullopt;
    }
    const QString columns = columnNames();
    QStringList fromIncoming;
    for (const Column& column : kColumns)
        fromIncoming << QString("i.") + column.name;
    // `WHERE true` lets SQLite tell ON CONFLICT from a join's ON after a SELECT. Rows go in by
    // `ord`, so of two equal rows the first is kept, the same one the loop above made events for.
    if (!run(change,
             QString("INSERT INTO measurements (id, %1) SELECT %3 + i.ord + 1, %2 FROM "
                     "vexa_incoming i WHERE true ORDER BY i.ord ON CONFLICT DO NOTHING")
                 .arg(columns, fromIncoming.join(", "), QString::number(base)),
             {}, problem, kind) ||
        // A measurement judged again takes its new judgement; what was measured stays. (None
        // was judged again, as when a file is recorded once more unchanged: nothing to look up;
        // those just added hold their judgement already.)
        (judgedAgain > 0 &&
         !run(change,
              QString("UPDATE measurements SET %1 FROM vexa_incoming i WHERE ")
                      .arg(judgementAssignments()) +
                  QString(kSameMeasurement).arg("i").replace("m.", "measurements.") +
                  " AND measurements.judgement IS DISTINCT FROM i.judgement",
              {}, problem, kind)) ||
        !run(change,
             "INSERT INTO measurement_projects (sample, measured, x, y, z, project) SELECT "
             "sample, measured, x, y, z, project FROM vexa_incoming WHERE true ON CONFLICT DO "
             "NOTHING",
             {}, problem, kind))
        return std::nullopt;
    // A sample removed from the project and put back is held by it again.
    if (send && send->held &&
        !run(change,
             "UPDATE measurement_projects SET deleted = NULL WHERE deleted IS NOT NULL AND "
             "project = ? AND EXISTS (SELECT 1 FROM vexa_incoming i WHERE i.sample = "
             "measurement_projects.sample AND i.measured = measurement_projects.measured AND "
             "i.x = measurement_projects.x AND i.y = measurement_projects.y AND i.z = "
             "measurement_projects.z)",
             {send->project}, problem, kind))
        return std::nullopt;
    if (!appendEvents(db, events, problem, kind)) return std::nullopt;
    // New measurements alone are counted, not those renamed or judged again.
    return added;
}

bool recordSettings(QSqlDatabase& db, const QString& settings, const ProjectSend& send,
                    QString& problem, FailureKind& kind) {
    kind = FailureKind::Failed;
    const QString detail = jsonText(QJsonObject{{"settings", settings}});
    // Compared with the latest settings event of the whole history, not of this project: saves
    // under settings a, then b, then a again give three events.
    const auto last = latestDetail(db, event_kind::kSettings, problem);
    if (!last) return false;
    if (*last == detail) return true;
    auto chain = holdChain(db, problem, kind);
    if (!chain) return false;
    // No measurement or sample is filled in, as the event concerns the save as a whole.
    Event e;
    e.kind = event_kind::kSettings;
    e.time = send.time;
    e.operatorName = send.operatorName;
    e.workstation = send.workstation;
    e.project = send.project;
    e.detail = detail;
    chain->link(e);
    return appendEvents(db, {e}, problem, kind);
}

// Call it only after all the project's batches have gone through addWithEvents with this `send`; a
// sample not yet passed would count as removed.
bool finishProjectSend(QSqlDatabase& db, const ProjectSend& send, QString& problem,
                       FailureKind& kind) {
    kind = FailureKind::Failed;
    if (!send.held) return true;
    QSqlQuery q(db);
    if (!run(q,
             QString("SELECT p.sample, p.measured, p.x, p.y, p.z, m.id FROM measurement_projects "
                     "p JOIN measurements m ON ") +
                 QString(kSameMeasurement).arg("p") +
                 " WHERE p.project = ? AND p.deleted IS NULL ORDER BY m.id",
             {send.project}, problem, kind))
        return false;
    // One row reused for each removal, holding just what measurementEvent and the UPDATE below
    // read. Time, operator and workstation are those of the save that dropped the sample.
    HistoryRow gone;
    gone.project = send.project;
    gone.recorded = send.time;
    gone.operatorName = send.operatorName;
    gone.workstation = send.workstation;
    std::vector<Event> events;
    std::vector<HistoryRow> removed;
    while (q.next()) {
        const long long id = q.value(5).toLongLong();
        // If the project held 7, 8 and 9 and the send met 7 and 9, then 8 is the one removed.
        if (send.met.contains(id)) continue;
        gone.sample = q.value(0).toString();
        gone.measured = q.value(1).toString();
        gone.X = q.value(2).toDouble(), gone.Y = q.value(3).toDouble();
        gone.Z = q.value(4).toDouble();
        removed.push_back(gone);
        events.push_back(measurementEvent(event_kind::kDeleted, id, gone,
                                          jsonText(QJsonObject{{"project", send.project}})));
    }
    // Nothing removed: the chain is not taken and nothing is written.
    if (events.empty()) return true;
    auto chain = holdChain(db, problem, kind);
    if (!chain) return false;
    for (Event& e : events)
        chain->link(e);
    QSqlQuery mark(db);
    // Runs after the reading loop has ended, so the table is not changed while it is being read.
    // The membership row stays, stamped with the save's time, and the measurement is untouched;
    // addWithEvents clears the stamp if the sample comes back.
    for (const HistoryRow& r : removed) {
        if (!run(mark,
                 "UPDATE measurement_projects SET deleted = ? WHERE project = ? AND sample = ? "
                 "AND measured = ? AND x = ? AND y = ? AND z = ?",
                 {send.time, send.project, r.sample, r.measured, r.X, r.Y, r.Z}, problem, kind))
            return false;
    }
    return appendEvents(db, events, problem, kind);
}

}  // namespace history
