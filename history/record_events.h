// Recording into the lab's record: rows of saved projects become measurements (each recorded
// once) and the events their saves imply: recorded and judged for a new measurement, judged
// again where its judgement differs from its latest, renamed where a project's sample took
// another name, deleted where a project no longer holds it.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "history/event_log.h"
#include "history/failure.h"
#include "history/history_row.h"

namespace history {

// Who a sample is, as a number: its name, date and X, Y, Z.
std::uint64_t identityOf(const QString& sample, const QString& measured, double x, double y,
                         double z);

// What a send knows of one whole project file, for the renames and removals its save implies.
struct ProjectSend {
    QString project;                           // the project file's full path
    bool held = false;                         // the history held samples of it before this send
    std::unordered_set<std::uint64_t> inFile;  // every sample of the file (where held)
    std::unordered_set<long long> met;         // the measurements this send met (where held)
    QString time, operatorName, workstation;   // of the save
};

// The detail of a *recorded* event: what was measured (name, date, X, Y, Z) and its capture.
QString recordedDetailOf(const HistoryRow& row);

// An event of `kind` about measurement `measurement`, said by the row's save (its time,
// operator, workstation, project and sample name), with `detail`; not yet linked.
Event measurementEvent(const char* kind, long long measurement, const HistoryRow& row,
                       QString detail);

// Whether the history holds samples of `project` (none removed); nothing when it cannot say.
std::optional<bool> projectHeld(QSqlDatabase& db, const QString& project, QString& problem);

// Adds `rows` with their events within the transaction open on `db`. `send`: the whole
// project they are part of, where known. The measurements added, or nothing with `problem`
// and `kind` (Rejected only when a row's own value was refused) set; the caller then undoes the
// transaction.
std::optional<int> addWithEvents(QSqlDatabase& db, const std::vector<HistoryRow>& rows,
                                 ProjectSend* send, QString& problem, FailureKind& kind);

// The tolerance settings a save was judged by (the settings line and the whiteness limits), an
// event of their own where they differ from the last ones recorded.
bool recordSettings(QSqlDatabase& db, const QString& settings, const ProjectSend& send,
                    QString& problem, FailureKind& kind);

// Once every row of `send`'s project has passed: the measurements it held that the file no
// longer holds are marked deleted from it, each with its event.
bool finishProjectSend(QSqlDatabase& db, const ProjectSend& send, QString& problem,
                       FailureKind& kind);

}  // namespace history
