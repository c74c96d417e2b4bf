// Recording samples in the history, and the local queue that holds them while the history
// cannot be reached (server down, network gone, file locked). A save or a reading never waits
// on the history: whatever cannot be sent now waits in the queue, an SQLite file in the working
// folder, and goes with the next recording or `vexa-cli history sync`. The history's unique key
// makes sending again harmless: nothing is lost and nothing is there twice.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "color/settings_record.h"
#include "history/history_database.h"
#include "history/history_row.h"
#include "history/outbox.h"

namespace history {

enum class Outcome {
    Off,       // the history is off: nothing recorded
    Recorded,  // in the history (and the queue sent); some rows may have been refused
    Queued,    // the history could not be reached: the rows wait in the queue, to be sent again
    Failed,    // neither the history nor the queue could take them (`problem` says why)
};

// Rows the history reached but refused (a value it cannot store, a path too long for its
// index) are no reason to stop the others: they are set aside in the local queue file's table
// of refused rows with the database's reason, never sent again blindly.
struct RecordResult {
    Outcome outcome = Outcome::Off;
    int added = 0;            // rows new to the history (the queue's included)
    int waiting = 0;          // rows in the queue afterwards; -1 when the queue cannot be read
    int refused = 0;          // rows the history refused, now set aside
    QString refusedReason;    // the database's reason for the first of them
    QString problem;          // why the history was not reached
    QString queueSetAside;    // a damaged queue was kept under this name and a new one started
    int entriesSetAside = 0;  // saves kept in the queue that could not be read back, set aside
    QString entrySetAside;    // the first of them: its project, and why
};

// The rows set aside as refused in the working folder `folder`'s queue file.
Result<std::vector<RefusedRow>> refusedRows(const QString& folder);
// Saves kept in the queue that could not be read back, set aside in the same file, never sent.
Result<std::vector<EntrySetAside>> entriesSetAside(const QString& folder);
// How many rows wait in the queue; a failure when the queue cannot be read.
Result<int> queuedCount(const QString& folder);

// Records `rows` in the history of the working folder `folder`, sending the queue first.
RecordResult record(const std::vector<HistoryRow>& rows, const QString& folder);
// Sends the queue, if the history can be reached.
RecordResult sync(const QString& folder);

}  // namespace history

namespace history {

// Whether a project file whose bytes were recorded in this history before is read again: a
// save skips it (the common case sends nothing), an import asked for by name does not (the
// history may have been emptied since).
enum class Unchanged { Skip, RecordAgain };

// Records every sample of the project file at `path` (as it is on disk now), judged by `ctrl`,
// in the history of the working folder `folder`. Saving a project again adds nothing new.
RecordResult recordProjectFile(const std::string& path, const color::CtrlRecord& ctrl,
                               const QString& capture, const QString& folder,
                               Unchanged unchanged = Unchanged::Skip);
// Records the project files at `paths` (an import), each as recordProjectFile with
// RecordAgain would: straight from the disk, all in one transaction of the history's, with no
// copy of them in the queue; where the history cannot take them so, each is kept in the queue
// as recordProjectFile keeps it. One result a file, in their order.
std::vector<RecordResult> recordProjectFiles(const std::vector<std::string>& paths,
                                             const color::CtrlRecord& ctrl, const QString& folder);

}  // namespace history
