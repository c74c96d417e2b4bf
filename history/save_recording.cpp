#include "history/save_recording.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QSysInfo>
#include <algorithm>
#include <span>

#include "color/settings_file.h"
#include "history/queue_file.h"
#include "store/file_write.h"
#include "store/sample_table.h"
#include "text/text.h"

namespace history {

Kept keepRecording(const std::string& path, std::string_view bytes, int samples,
                   const Recording& recording) {
    Kept kept;
    kept.folder = recording.folder;
    QString problem;
    const auto location = locateHistory(recording.folder, problem);
    // With the history off nothing is built or kept.
    if (location && location->kind == Location::Kind::Off) return kept;
    OutboxEntry& entry = kept.entry;
    entry.project = QFileInfo(text::fromPath(path)).absoluteFilePath();
    entry.history = location ? location->describe() : QString("");  // never NULL
    // Blake2b: a change of any byte is seen, at several times SHA-256's speed.
    entry.digest =
        QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                 QCryptographicHash::Blake2b_256)
            .toHex();
    entry.rowCount = samples;
    entry.settings = QByteArray::fromStdString(color::formatSettingsLine(recording.ctrl));
    entry.capture = recording.capture;
    entry.operatorName = operatorName(recording.folder);
    entry.workstation = QSysInfo::machineHostName();
    entry.recorded = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    auto queue = openQueue(recording.folder, problem, &kept.queueSetAside);
    if (queue && recording.unchanged == Unchanged::Skip &&
        queue->keptDigest(entry.project, entry.history) == entry.digest) {
        kept.state = Kept::State::Unchanged;
        return kept;
    }
    // The bytes are only read while the entry is written: no copy of a large project.
    entry.bytes = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const auto id = queue ? queue->keep(entry, problem) : std::nullopt;
    if (id) {
        entry.id = *id;
        entry.bytes.clear();
        kept.state = Kept::State::Kept;
    } else {
        entry.bytes = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
        kept.state = Kept::State::NotKept;
        kept.problem = problem;
    }
    return kept;
}

bool saveRecorded(const std::string& path, std::string_view bytes, int samples,
                  const Recording& recording, Kept& kept, int* handle) {
    kept = keepRecording(path, bytes, samples, recording);
    int unused = -1;
    if (store::replaceFile(path, bytes, handle ? *handle : unused)) return true;
    if (kept.state == Kept::State::Kept) {
        QString problem;  // left: its samples reach the history without harm
        if (auto queue = openQueue(recording.folder, problem))
            queue->takeBack(kept.entry.id, problem);
    }
    kept = Kept{};
    return false;
}

bool saveTableRecorded(const std::string& path, const store::SampleTable& table,
                       const Recording& recording, Kept& kept, int* handle) {
    QString problem;
    const auto location = locateHistory(recording.folder, problem);
    if (location && location->kind == Location::Kind::Off) {
        kept = Kept{};
        int unused = -1;
        return store::replaceFileWith(path, store::projectFilePieces(table),
                                      handle ? *handle : unused);
    }
    return saveRecorded(path, store::projectFileBytes(table), table.count, recording, kept, handle);
}

bool forEachRowChunk(const OutboxEntry& entry, int chunk,
                     const std::function<bool(const std::vector<HistoryRow>&)>& take) {
    store::SampleTable table;
    if (store::loadTableFromBytes(
            table, std::string_view(entry.bytes.constData(),
                                    static_cast<std::size_t>(entry.bytes.size()))) != 0) {
        return false;
    }
    color::CtrlRecord ctrl{};
    color::applyMissingFileDefaults(ctrl);
    color::readSettingsText(std::string_view(entry.settings.constData(),
                                             static_cast<std::size_t>(entry.settings.size())),
                            ctrl);
    const std::span<const store::Sample> samples(table.records.get(),
                                                 static_cast<std::size_t>(table.count));
    std::vector<int> records;
    for (int first = 0; first < table.count; first += chunk) {
        records.clear();
        for (int r = first; r < std::min(table.count, first + chunk); ++r)
            records.push_back(r);
        std::vector<HistoryRow> rows = rowsOf(entry.project, samples, records, ctrl, entry.capture);
        for (HistoryRow& row : rows) {
            row.operatorName = entry.operatorName;
            row.workstation = entry.workstation;
            row.recorded = entry.recorded;
        }
        if (!take(rows)) return false;
    }
    return true;
}

}  // namespace history
