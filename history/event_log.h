// The lab's record of what was done to its measurements: an append-only table of events, each
// row holding a SHA-256 over its content and the hash of the event before it, so that a row
// changed, removed or put in behind the program's back breaks the chain where it stands.
#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <array>
#include <string_view>

#include <QStringList>
#include <optional>
#include <vector>
#include "history/failure.h"
#include "history/sha256.h"

namespace history {

// The kinds of event, as the table keeps them.
namespace event_kind {
inline constexpr const char* kRecorded = "recorded";  // a measurement first recorded
inline constexpr const char* kJudged = "judged";      // judged (first, or again differently)
inline constexpr const char* kRenamed = "renamed";    // its name changed in a project
inline constexpr const char* kDeleted = "deleted";    // removed from a project, kept here
inline constexpr const char* kSigned = "signed";      // judgements signed
inline constexpr const char* kSettings = "settings";  // the tolerance settings changed
inline constexpr const char* kStandard = "standard";  // a library standard's version added
inline constexpr const char* kAveraged = "averaged";  // readings averaged into a sample
}  // namespace event_kind

struct Event {
    long long id = 0;
    std::optional<long long> measurement;  // none for an event of no one measurement
    QString kind;
    QString time;  // ISO 8601 UTC
    QString operatorName, workstation, project, sample;
    QString reason;             // the operator's, where one was given
    QString detail;             // what changed, a JSON object (old and new values)
    QByteArray previous, hash;  // 64 hex digits each
};

// "id, measurement, kind, ...": the columns in the order of every insert and select.
inline constexpr const char* kEventColumns =
    "id, measurement, kind, time, operator, workstation, project, sample, reason, detail, "
    "previous, hash";

// The hash before the first event.
QByteArray chainStart();
// SHA-256 of the event's content and `previous`, as 64 lower-case hex digits.
QByteArray eventHash(const Event& event);

// The statements that make the events table and its indexes (part of the history's schema).
QStringList eventsSchema(bool postgres);

// Events numbered and linked after the last one found, as a transaction appends them.
class EventChain {
  public:
    EventChain(long long lastId, QByteArray lastHash)
        : lastId_(lastId), lastHash_(std::move(lastHash)) {}
    // `event` given the next number, linked to the one before and hashed.
    void link(Event& event);
    long long lastId() const { return lastId_; }

  private:
    long long lastId_;
    QByteArray lastHash_;
};

// Holds the chain for the transaction open on `db` (PostgreSQL: an advisory lock of the
// transaction, which a role that may only insert and read can take; SQLite: the file's write
// lock), then reads its last event. Nothing with `problem` (`kind` Busy when another held it) on
// failure.
std::optional<EventChain> holdChain(QSqlDatabase& db, QString& problem, FailureKind& kind);

// Appends the linked events within the transaction open on `db`. False with `problem` and
// `kind` on failure; the caller then undoes the transaction.
bool appendEvents(QSqlDatabase& db, const std::vector<Event>& events, QString& problem,
                  FailureKind& kind);

// What `history verify` found.
struct Verification {
    long long events = 0;                  // events read
    std::optional<long long> firstBroken;  // the first event whose content or link is wrong
    QString what;                          // how it is wrong
};

// An event as its row stores it: the texts as UTF-8 bytes (kind, time, operator, workstation,
// project, sample, reason, detail), the hashes as hex.
struct StoredEvent {
    long long id = 0;
    std::optional<long long> measurement;
    std::array<std::string_view, 8> texts;
    std::string_view previous, hash;
};

// The chain checked event by event, in order, from the stored bytes (no text is converted).
class ChainCheck {
  public:
    void next(const StoredEvent& event);
    const Verification& found() const { return found_; }

  private:
    Verification found_;
    QByteArray before_ = chainStart();
    Sha256 sha_;
};
std::optional<Verification> verifyChain(const QSqlDatabase& db, QString& problem);

// Which events to list: all when empty; oldest first.
struct EventFilter {
    QString sample;     // events of measurements named so now or at the event
    QString project;    // LIKE pattern over the project
    QString projectIs;  // the project's full path, exactly
    QString kind;       // one kind only
    QString from, to;   // dates YYYY-MM-DD of the event (UTC), inclusive
    std::optional<long long> measurement;
};
std::optional<std::vector<Event>> findEvents(const QSqlDatabase& db, const EventFilter& filter,
                                             QString& problem);

// The detail of the latest event of `kind` (the settings or the standards), or empty.
std::optional<QString> latestDetail(const QSqlDatabase& db, const QString& kind, QString& problem);

}  // namespace history
