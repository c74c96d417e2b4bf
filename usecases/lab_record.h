// The lab's record read back: the events of its measurements with the old and new values of what
// each changed, in the words the program and vexa-cli both show them in, and the chain checked.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "history/event_log.h"
#include "history/history_row.h"
#include "usecases/history_in_force.h"

namespace usecases {

// An event as a person reads it: what it changed from and to (empty where it has no before).
struct LogEntry {
    history::Event event;
    QString oldValue, newValue;  // JSON texts, or plain names for a rename
};

// The events `filter` picks of the history in force, oldest first, each with its old value: the
// one its kind had before for that measurement (or, for the settings, before at all).
std::optional<std::vector<LogEntry>> labLog(const QString& folder,
                                            const history::EventFilter& filter,
                                            HistoryFailure& failure);

// The log of the measurement a project's sample is (its name now, date and X, Y, Z): its own
// events and the signatures that signed it, oldest first. No measurement where the history does
// not hold the sample (not saved yet).
struct MeasurementLog {
    std::optional<long long> measurement;
    std::vector<LogEntry> entries;
};
std::optional<MeasurementLog> measurementLog(const QString& folder, const history::HistoryRow& row,
                                             HistoryFailure& failure);

// The chain of the history in force walked.
std::optional<history::Verification> verifyLabRecord(const QString& folder,
                                                     HistoryFailure& failure);

// "完整: N 条事件", or "第 K 条事件不符: how" for a broken chain.
QString verificationText(const history::Verification& verification);

// The word of an event's kind: 记录, 判定, 改名, 删除, 签名, 设置, 标准.
QString eventKindWord(const QString& kind);
// What the event says in one line: a judgement's formula, verdict, difference and standard; a
// rename's old and new names; the project a sample was removed from; a signature's meaning.
QString eventSummary(const LogEntry& entry);
// The event's time (UTC as kept) in the local time of this computer, "yyyy-MM-dd HH:mm:ss".
QString localTime(const QString& utc);

}  // namespace usecases
