/*
 * Reads the laboratory's event log and puts it into words. labLog and measurementLog fetch events
 * while the history is open, then logOf walks them in order and pairs them with the values they
 * replaced; eventSummary, eventKindWord and localTime turn parts of an entry into text. The
 * particulars of an event are mostly JSON in its detail, so the wording depends on the key names
 * there. Reads report failure through HistoryFailure, while the text functions fall back to empty,
 * zero or unchanged text.
 */
#include "usecases/lab_record.h"
#include <QCoreApplication>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <map>

#include "history/history_database.h"
#include "store/number_text.h"
#include "text/core_words.h"
#include "usecases/signing.h"

namespace usecases {
namespace {

QJsonObject objectOf(const QString& json) {
    // Text that is not JSON, or whose top level is not an object, gives an empty object. Lookups
    // in it then yield empty strings, zeros and empty arrays, so callers read keys without
    // checking them first.
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

QString fixed(double value, int decimals) {
    std::string text;
    store::appendFixed(text, value, decimals);
    return QString::fromStdString(text);
}

}  // namespace

namespace {

// The events as a person reads them, each with the value its kind had before.
std::vector<LogEntry> logOf(std::vector<history::Event>& events) {
    // Needs the events oldest first, since an old value is simply the last one met on the way.
    // Only this list is looked at: judgements A then B of one measurement give (empty, A) and (A,
    // B), and if a filter leaves out A, B starts from empty. The events are moved into the log, so
    // the caller's vector is spent afterwards.
    std::vector<LogEntry> log;
    log.reserve(events.size());
    // The value each measurement's judgement (and the settings) had before, as the log goes.
    std::map<long long, QString> judged;
    std::map<QString, QString> standards;  // by name
    QString settings;
    for (history::Event& e : events) {
        LogEntry entry;
        if (e.kind == history::event_kind::kJudged && e.measurement) {
            // The map supplies an empty text for a measurement met for the first time. A judgement
            // without a measurement ends in the last branch instead, with a new value only.
            auto& before = judged[*e.measurement];
            entry.oldValue = before;
            entry.newValue = e.detail;
            before = e.detail;
        } else if (e.kind == history::event_kind::kRenamed) {
            const QJsonObject names = objectOf(e.detail);
            entry.oldValue = names["old"].toString();
            entry.newValue = names["new"].toString();
        } else if (e.kind == history::event_kind::kDeleted) {
            entry.oldValue = e.project;
        } else if (e.kind == history::event_kind::kStandard) {
            auto& before = standards[objectOf(e.detail)["name"].toString()];
            entry.oldValue = before;
            entry.newValue = e.detail;
            before = e.detail;
        } else if (e.kind == history::event_kind::kSettings) {
            entry.oldValue = settings;
            entry.newValue = e.detail;
            settings = e.detail;
        } else {
            entry.newValue = e.detail;
        }
        // The move comes last because the branches above still read the event's detail and
        // project.
        entry.event = std::move(e);
        log.push_back(std::move(entry));
    }
    return log;
}

// Whether a signature event signed measurement `id`.
bool signs(const history::Event& signature, long long id) {
    for (const QJsonValue& v : objectOf(signature.detail)["samples"].toArray()) {
        if (v.toObject()["measurement"].toInteger() == id) return true;
    }
    return false;
}

}  // namespace

std::optional<std::vector<LogEntry>> labLog(const QString& folder,
                                            const history::EventFilter& filter,
                                            HistoryFailure& failure) {
    std::optional<std::vector<history::Event>> events;
    if (!withHistoryInForce(
            folder,
            [&](history::HistoryDatabase& db) -> history::Result<void> {
                auto found = db.events(filter);
                if (!found) return found.failure();
                events = std::move(*found);
                return {};
            },
            failure))
        return std::nullopt;
    return logOf(*events);
}

std::optional<MeasurementLog> measurementLog(const QString& folder, const history::HistoryRow& row,
                                             HistoryFailure& failure) {
    std::optional<MeasurementLog> found;
    std::vector<history::Event> events;
    if (!withHistoryInForce(
            folder,
            [&](history::HistoryDatabase& db) -> history::Result<void> {
                const auto held = db.judgementsOf({row});
                if (!held) return held.failure();
                // Set before the test below, so that a row the history does not hold comes back as
                // a log without measurement or entries; nothing at all is returned only when a
                // step failed.
                found.emplace();
                if (!held->front()) return {};
                found->measurement = held->front()->first;
                history::EventFilter own;
                own.measurement = found->measurement;
                auto mine = db.events(own);
                if (!mine) return mine.failure();
                // A signature can cover several samples and names them in its detail, so all
                // signature events are read and signs picks those that list this measurement.
                history::EventFilter signatures;
                signatures.kind = history::event_kind::kSigned;
                const auto all = db.events(signatures);
                if (!all) return all.failure();
                events = std::move(*mine);
                for (const history::Event& e : *all) {
                    if (signs(e, *found->measurement)) events.push_back(e);
                }
                // The picked signatures were added at the end; sorting by id puts them back among
                // the other events, in the order logOf relies on.
                std::sort(events.begin(), events.end(),
                          [](const auto& a, const auto& b) { return a.id < b.id; });
                return {};
            },
            failure))
        return std::nullopt;
    found->entries = logOf(events);
    return found;
}

std::optional<history::Verification> verifyLabRecord(const QString& folder,
                                                     HistoryFailure& failure) {
    // A record that does not verify is a result, not a failure: it comes back with firstBroken
    // set. Nothing is returned only when the check could not be carried out.
    std::optional<history::Verification> found;
    if (!withHistoryInForce(
            folder,
            [&](history::HistoryDatabase& db) -> history::Result<void> {
                auto verified = db.verify();
                if (!verified) return verified.failure();
                found = std::move(*verified);
                return {};
            },
            failure))
        return std::nullopt;
    return found;
}

QString verificationText(const history::Verification& v) {
    if (!v.firstBroken)
        return QCoreApplication::translate("lab_record", "完整: %1 条事件").arg(v.events);
    return QCoreApplication::translate("lab_record", "第 %1 条事件不符: %2")
        .arg(*v.firstBroken)
        .arg(v.what);
}

QString eventKindWord(const QString& kind) {
    namespace k = history::event_kind;
    // Built at the first call and kept, so the words stay in the language in force at that moment;
    // a translator has to be installed before then.
    static const std::map<QString, QString> words = {
        {k::kRecorded, QCoreApplication::translate("lab_record", "记录")},
        {k::kJudged, QCoreApplication::translate("lab_record", "判定")},
        {k::kRenamed, QCoreApplication::translate("lab_record", "改名")},
        {k::kDeleted, QCoreApplication::translate("lab_record", "删除")},
        {k::kSigned, QCoreApplication::translate("lab_record", "签名")},
        {k::kSettings, QCoreApplication::translate("lab_record", "设置")},
        {k::kStandard, QCoreApplication::translate("lab_record", "标准")},
        {k::kAveraged, QCoreApplication::translate("lab_record", "平均")},
    };
    const auto it = words.find(kind);
    return it == words.end() ? kind : it->second;
}

// Picks the wording by the event's kind. A renaming uses the old and new values that logOf worked
// out, so the entry must come from there; a deletion uses the project, and the other known kinds
// read the JSON detail.
QString eventSummary(const LogEntry& entry) {
    namespace k = history::event_kind;
    const history::Event& e = entry.event;
    if (e.kind == k::kJudged) {
        const QJsonObject j = objectOf(e.detail);
        const QJsonObject standard = j["standard"].toObject();
        QString text = QString("%1 %2 %3")
                           .arg(j["formula"].toString(), text::coreText(j["verdict"].toString()),
                                fixed(j["difference"].toDouble(), 2));
        // A standard with a name is shown by it, with the version if there is one; without a name
        // its L*a*b* has to identify it.
        if (standard.contains("name")) {
            text +=
                QCoreApplication::translate("lab_record", " 标准 ") + standard["name"].toString();
            if (standard.contains("version"))
                text += QCoreApplication::translate("lab_record", " (第 %1 版)")
                            .arg(standard["version"].toInt());
        } else {
            text += QCoreApplication::translate("lab_record", " 标准 L* %1 a* %2 b* %3")
                        .arg(fixed(standard["L"].toDouble(), 2), fixed(standard["a"].toDouble(), 2),
                             fixed(standard["b"].toDouble(), 2));
        }
        return text;
    }
    if (e.kind == k::kRenamed) return entry.oldValue + " → " + entry.newValue;
    if (e.kind == k::kDeleted)
        return QCoreApplication::translate("lab_record", "从 %1 删除").arg(e.project);
    if (e.kind == k::kRecorded) {
        const QJsonObject r = objectOf(e.detail);
        return QString("X %1 Y %2 Z %3")
            .arg(fixed(r["X"].toDouble(), 2), fixed(r["Y"].toDouble(), 2),
                 fixed(r["Z"].toDouble(), 2));
    }
    if (e.kind == k::kSigned) {
        const QJsonObject s = objectOf(e.detail);
        return QCoreApplication::translate("lab_record", "%1 %2 个样品")
            .arg(signatureMeaningWord(s["meaning"].toString()))
            .arg(s["samples"].toArray().size());
    }
    if (e.kind == k::kSettings) return objectOf(e.detail)["settings"].toString().trimmed();
    if (e.kind == k::kStandard) {
        const QJsonObject s = objectOf(e.detail);
        // The first limit is printed as the bound for a pass, the second as the bound for
        // off-shade: [1, 2.5] shows as ≤1.00 and ≤2.50. If the array is short or absent, at()
        // gives an undefined value, which prints as 0.00.
        const QJsonArray dE = s["limits"].toObject()["dE"].toArray();
        return QCoreApplication::translate("lab_record",
                                           "%1 (第 %2 版) L* %3 a* %4 b* %5 %6 合格≤%7 偏色≤%8")
            .arg(s["name"].toString())
            .arg(s["version"].toInt())
            .arg(fixed(s["L"].toDouble(), 2), fixed(s["a"].toDouble(), 2),
                 fixed(s["b"].toDouble(), 2), s["formula"].toString(),
                 fixed(dE.at(0).toDouble(), 2), fixed(dE.at(1).toDouble(), 2));
    }
    if (e.kind == k::kAveraged) {
        const QJsonObject a = objectOf(e.detail);
        QStringList names;
        for (const QJsonValue& r : a["readings"].toArray())
            names << r.toObject()["name"].toString();
        QString text = QCoreApplication::translate("lab_record", "%1 个读数的平均：%2")
                           .arg(names.size())
                           .arg(names.join(QCoreApplication::translate("lab_record", "、")));
        // Rejected readings are mentioned only when there are some. Readings a, b, c with no
        // outliers and an mcdm of 0.12 read "3 个读数的平均：a、b、c MCDM 0.1200".
        const QJsonArray outliers = a["outliers"].toArray();
        if (!outliers.isEmpty()) {
            QStringList out;
            for (const QJsonValue& r : outliers)
                out << r.toObject()["name"].toString();
            text += QCoreApplication::translate("lab_record", "；剔除 ") +
                    out.join(QCoreApplication::translate("lab_record", "、"));
        }
        return text + " MCDM " + fixed(a["mcdm"].toDouble(), 4);
    }
    // A kind not handled above shows its detail as stored.
    return e.detail;
}

QString localTime(const QString& utc) {
    // The text must carry its zone, such as a trailing Z: Qt takes text without one as local time
    // already, and no shift would follow. Eight hours ahead of UTC, 20:30:00Z shows as 04:30:00 of
    // the next day. Text that cannot be parsed is returned unchanged.
    QDateTime time = QDateTime::fromString(utc, Qt::ISODate);
    if (!time.isValid()) return utc;
    return time.toLocalTime().toString("yyyy-MM-dd HH:mm:ss");
}

}  // namespace usecases
