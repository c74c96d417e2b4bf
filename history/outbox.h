// The workstation's local queue file (history-queue.sqlite in the working folder) as a unit of
// its own: the rows waiting for a history that was away, each save's recording kept before its
// project file replaced the old one (the outbox), the digests of the projects already recorded,
// and the rows a history refused, set aside with its reason. A queue damaged beyond reading is
// kept under another name when it is opened and a new one started, so it never stops a save.
#pragma once

#include <QString>
#include <functional>
#include <string_view>
#include <vector>

#include "history/failure.h"
#include "history/history_database.h"

namespace history {

inline constexpr const char* kQueueFileName = "history-queue.sqlite";

// An outbox entry that could not be read back, moved out of the sends' way.
struct EntrySetAside {
    long long entry = 0;
    QString project;
    QString reason;
    QString setAsideAt;  // ISO 8601 UTC
};

class Outbox {
  public:
    // The queue of the working folder `folder`, opened (made where there is none). `repair`
    // false: a damaged queue is only said to be so (what is only read leaves it as it is).
    static Result<Outbox> open(const QString& folder, bool repair = true);
    // Whether `folder` has a queue file at all (nothing waits where it has none).
    static bool existsIn(const QString& folder);
    static Location location(const QString& folder);
    // Where a damaged queue was set aside when this one was opened; empty when none was.
    const QString& setAsideAs() const { return setAsideAs_; }

    // Rows waiting for the history: added (a sample already waiting is kept once, its project
    // beside it); read, one for each project that holds a waiting measurement; and removed once
    // sent, exactly those (rows queued meanwhile by another program stay).
    Result<int> add(const std::vector<HistoryRow>& rows);
    Result<std::vector<HistoryRow>> queuedRows();
    Result<void> removeSent(const std::vector<HistoryRow>& rows);
    // Every row waiting: queued rows and the rows of the outbox's entries.
    Result<int> waiting();
    // Whether the queue still answers: after a failed add, a refusal of the rows.
    bool answers() { return db_.answers(); }

    // Rows a history refused, kept with its reason; listed oldest first.
    Result<void> setAside(const std::vector<HistoryRow>& rows, const QString& reason);
    Result<std::vector<RefusedRow>> refused();

    // The outbox: an entry kept whole in one transaction, its id. A large project's entry kept
    // piece by piece in one transaction of the queue's (never held whole): begun (its bytes,
    // digest and samples still to come), each piece of whole lines kept in turn, then finished:
    // made lasting with its digest and samples (`keep`), or undone.
    Result<long long> keep(const OutboxEntry& entry);
    Result<long long> beginEntry(const OutboxEntry& entry);
    Result<void> keepPiece(long long id, int piece, std::string_view bytes);
    Result<void> finishEntry(long long id, const QByteArray& digest, int rowCount, bool keep);
    // The entries waiting, oldest first; one of them (gone: sent meanwhile by another program).
    Result<std::vector<long long>> entryIds();
    Result<OutboxEntry> entry(long long id);
    // An entry's project file in turn to `take` (false: stop): its bytes, else its pieces in
    // order. A failure when they cannot be read; false inside when `take` stopped.
    Result<bool> forEachPiece(const OutboxEntry& entry,
                              const std::function<bool(std::string_view)>& take);
    // An entry sent: removed, and its digest remembered as recorded in `history`
    // (Location::describe()), in one transaction. An entry taken back (its save failed).
    Result<void> sent(const OutboxEntry& entry, const QString& history);
    Result<void> takeBack(long long id);
    // An entry that cannot be read back (`reason`), set aside: no longer sent or counted as
    // waiting, listed by entriesSetAside(). Its rows are left as they are.
    Result<void> setEntryAside(const OutboxEntry& entry, const QString& reason);
    Result<std::vector<EntrySetAside>> entriesSetAside();
    // The digest of `project`'s bytes last kept for `history`: the newest waiting entry's, else
    // the one last recorded there. Nothing when there is none or it cannot be read.
    std::optional<QByteArray> keptDigest(const QString& project, const QString& history);

  private:
    explicit Outbox(HistoryDatabase db) : db_(std::move(db)) {}
    QSqlDatabase db() const { return db_.connection(); }
    std::optional<QByteArray> recordedDigest(const QString& project, const QString& history);
    Result<void> rememberDigest(const QString& project, const QString& history,
                                const QByteArray& digest);

    HistoryDatabase db_;
    QString setAsideAs_;
};

}  // namespace history
