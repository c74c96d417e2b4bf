// A connection to a history database (SQLite or PostgreSQL through Qt SQL): the schema made or
// brought up to date on opening, rows added without duplicates, rows found by filters.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "color/named_standard.h"
#include "history/event_log.h"
#include "history/failure.h"
#include "history/history_row.h"
#include "history/history_statistics.h"
#include "history/location.h"
#include "history/record_events.h"

namespace history {

struct Filter {
    QString namePattern;      // LIKE pattern over the sample's name (% and _)
    QString projectPattern;   // LIKE pattern over the full path of a project that holds it
    QString operatorPattern;  // LIKE pattern over who measured
    QString standard;         // the library standard's name (any version) the rows name
    QString from, to;         // dates YYYY-MM-DD, inclusive
    QString verdict;          // a total verdict's word (color::verdictUtf8)
    int limit = 0;            // 0: no limit
    long long offset = 0;     // with a limit: the rows before skipped (the next page)
};

// 1: one row a sample of a project. 2: one row a measurement (name, date, X, Y, Z) with the
// projects that hold it beside it, and who measured. 3: the same, with every index made when
// the schema is (a connection to an up-to-date database makes nothing). 4: the standards
// library beside them. 5: the lab's record: each measurement numbered, with its latest
// judgement's whole text, the projects' samples removed kept and marked, and the append-only,
// hash-linked table of events. 6 to 8: standards retired, where a version was made, the check
// tiles. 9: indexes of what the history is filtered by (standard and date, verdict, operator).
inline constexpr int kSchemaVersion = 11;

// A PostgreSQL login the operator typed (a signer's): used for one connection and kept nowhere.
struct Login {
    QString user;
    QString password;
};

// A save's recording waiting in the local queue's outbox: the project file's bytes as they were
// written and what judges them, kept before the file replaced the old one. Rows are made from
// it when it is sent, so a save costs one write to the queue, whatever the project's size.
struct OutboxEntry {
    long long id = 0;
    QString project;  // the project file's full path
    QString history;  // the history in force when it was kept (Location::describe())
    QByteArray digest;
    QByteArray bytes;      // the project file
    int rowCount = 0;      // its samples
    QByteArray settings;   // the tolerances' settings line
    QString capture;       // the capture it came from, if from the meter
    QString operatorName;  // who measured
    QString workstation;
    QString recorded;  // when it was saved, ISO 8601 UTC
};

// A row the history refused, kept aside with the database's reason.
struct RefusedRow {
    HistoryRow row;
    QString reason;
    QString refusedAt;  // ISO 8601 UTC
};

// The connection to a history and the lab's record it keeps: the measurements, each once, with
// the append-only chain of events of what was done to them. The local queue (outbox.h) and the
// standards library (standards_table.h) are units of their own over such a connection. Every
// operation answers with its value or a typed failure (failure.h).
class HistoryDatabase {
  public:
    // Opens the database and makes or upgrades its schema; Unreachable when it cannot be
    // reached. `login`: on PostgreSQL, connect as that login (the server checks its password;
    // the connection forgets the password once open).
    static Result<HistoryDatabase> open(const Location& location, const Login* login = nullptr);
    // The login the server says this connection is (PostgreSQL's current_user); on SQLite,
    // none.
    Result<std::optional<QString>> serverLogin();
    // How many connections were opened so far in this program (what one operation costs).
    static long long opened();
    HistoryDatabase(HistoryDatabase&& other) noexcept;
    HistoryDatabase& operator=(HistoryDatabase&&) = delete;
    ~HistoryDatabase();

    // Adds the rows in one transaction; a measurement already there (same sample name, date and
    // X, Y, Z) is recorded once, its project noted beside it. In a history (not a queue) every
    // row also makes the events it implies (recorded, judged, renamed; see record_events.h).
    // The number of measurements added; on failure none is added (Busy: waiting on another,
    // the rows were not refused).
    Result<int> add(const std::vector<HistoryRow>& rows);
    // The whole project the adds until finishProject belong to (rows of one saved file), so
    // that renames and removals are found; `send` must outlive them. finishProject marks what
    // the project no longer holds, within the transaction of beginRows.
    void beginProject(ProjectSend* send) { send_ = send; }
    Result<void> finishProject();
    // Events of no one measurement (a signature, a change of settings), linked and appended in
    // one transaction.
    Result<void> appendOwnEvents(std::vector<Event> events);
    // The number and latest judgement of the measurement each row is (by its name, date and
    // X, Y, Z); none for a row the history does not hold.
    Result<std::vector<std::optional<std::pair<long long, QString>>>> judgementsOf(
        const std::vector<HistoryRow>& rows);
    // The chain of events walked; the events a filter finds, oldest first.
    Result<Verification> verify();
    Result<std::vector<Event>> events(const EventFilter& filter);
    QSqlDatabase connection() const { return db(); }
    // Every add from beginRows to finishRows in one transaction (each add then a savepoint of
    // it, undone alone when it fails): a large save's index pages are written once, not once
    // an add. finishRows makes them lasting (`keep`) or undoes them all.
    Result<void> beginRows();
    Result<void> finishRows(bool keep);
    // The rows the filter matches, by date then recording time.
    Result<std::vector<HistoryRow>> find(const Filter& filter);
    // The same rows, in the same order, as process control reads them (the filter's limit
    // aside). Read as they lie and sorted here: SQLite's sorter carrying the columns took
    // longer than the reading.
    Result<std::vector<SeriesRow>> findSeries(const Filter& filter);
    Result<long long> count();
    // The statistics and verdict counts of the rows the filter matches (its limit aside), each
    // one aggregate of the database's: nothing is read row by row.
    Result<HistoryStatistics> statistics(const Filter& filter);
    Result<color::VerdictCounts> verdictCounts(const Filter& filter);
    // Whether the database still answers: after a failed add, a refusal of the rows rather than
    // a connection lost.
    bool answers();
    int schemaVersion();
    // Removes rows from the database (the local queue once they are sent).
    Result<void> removeAll();

  private:
    explicit HistoryDatabase(const QString& connection) : connection_(connection) {}
    QSqlDatabase db() const;
    bool upgradeSchema(QString& problem);
    // One step of the schema: `statements` and the stamp of `version`, in one transaction.
    bool migrated(int version, const QStringList& statements,
                  bool (*after)(QSqlDatabase&, QString&), QString& problem);
    // Whether a measurements table found without this program's stamp has exactly its columns
    // and its unique key.
    bool trustedTable(QString& problem);

    QString connection_;   // empty once moved from
    bool inRows_ = false;  // between beginRows and finishRows
    bool queue_ = false;   // a local queue: rows only, no events
    ProjectSend* send_ = nullptr;
};

}  // namespace history
