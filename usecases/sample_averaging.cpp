/*
 * Turns several readings of one sample into a single averaged sample, and reports and records how
 * it was made. readingsByName can supply the sets; averageSamples computes the figures and builds
 * the judged sample, whose figures averageJson and averageListing then print. noteAverages takes
 * finished averages with their readings and appends one event for each to the history in force.
 * Positions are 0-based inside the code and 1-based in both printed forms.
 */
#include "usecases/sample_averaging.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <map>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

#include "color/formula.h"
#include "color/standard.h"
#include "history/event_log.h"
#include "history/history_database.h"
#include "history/location.h"
#include "store/number_text.h"
#include "store/sample_date.h"
#include "text/text.h"
#include "usecases/history_in_force.h"

namespace usecases {
namespace {

// "-均值" in GBK.
constexpr const char* kAverageSuffix = "-\xBE\xF9\xD6\xB5";

// Shortest digits that read back as the same double, so the JSON loses nothing to rounding.
std::string shortest(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// Positions as a JSON array counted from 1: indices 0 and 3 give [1, 4], and an empty set gives
// [].
std::string positions(const std::vector<int>& indices) {
    std::string list = "[";
    for (std::size_t i = 0; i < indices.size(); ++i)
        list += (i ? ", " : "") + std::to_string(indices[i] + 1);
    return list + "]";
}

std::string fixed(double value, int decimals) {
    std::string text;
    store::appendFixed(text, value, decimals);
    return text;
}

// `value` as the project file writes it: two decimals.
double asWritten(double value) {
    // Goes through the text rather than rounding the number, so the result is the very double that
    // reading the file's two decimals gives: 45.678 becomes "45.68", then 45.68.
    return std::strtod(fixed(value, 2).c_str(), nullptr);
}

}  // namespace

std::optional<SampleAverage> averageSamples(std::span<const store::Sample> readings,
                                            const color::CtrlRecord& ctrl, double fraction,
                                            const std::string& name, std::string& problem) {
    std::vector<color::Xyz> xyz;
    for (const store::Sample& s : readings)
        xyz.push_back({s.X, s.Y, s.Z});
    // This comes before any use of readings.front(), which needs a set that is not empty; too few
    // readings end here with the problem filled in.
    auto figures = color::averageReadings(xyz, ctrl.dEPass, fraction, problem);
    if (!figures) return std::nullopt;
    std::string named = name;
    if (named.empty()) {
        const std::string first = readings.front().name;
        // Bytes left for the first reading's name: a name takes at most 31 and the suffix 5, so 26
        // remain.
        const std::size_t room = store::kNameBytes - 1 - std::strlen(kAverageSuffix);
        // Cut on a whole GBK character.
        const std::string cut =
            text::toGbk(text::fitToGbk(text::fromGbk(first), room)).value_or(std::string());
        named = cut + kAverageSuffix;
    }
    // Checked for given and built names alike, so a first reading's name with a blank in it is
    // refused too. The size must stay below kNameBytes to leave room for the terminating zero.
    if (named.size() >= static_cast<std::size_t>(store::kNameBytes) ||
        named.find_first_of(" \t\r\n") != std::string::npos) {
        problem = "the name is longer than 31 bytes or holds a blank";
        return std::nullopt;
    }
    // Starts as a copy of the first reading, which is how its date and standard carry over.
    SampleAverage average{*figures, readings.front()};
    store::Sample& s = average.sample;
    // Cleared first, or the tail of a longer copied name would remain behind a shorter new one.
    std::memset(s.name, 0, sizeof s.name);
    std::memcpy(s.name, named.data(), named.size());
    // Every value from the mean itself; the project file then keeps each to its decimals, as it
    // keeps a reading's.
    s.X = figures->xyz.X, s.Y = figures->xyz.Y, s.Z = figures->xyz.Z;
    // The standard is taken from the untouched first reading, not from s, whose X, Y, Z are
    // already the mean while its other values are still the reading's.
    const color::Lab standard = color::standardLab(readings.front());
    color::recalculate(s, color::CieStandard{standard.L, standard.a, standard.b});
    return average;
}

std::vector<std::vector<int>> readingsByName(std::span<const store::Sample> samples) {
    std::vector<std::vector<int>> sets;
    std::map<std::string, std::size_t> at;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // sets.size() is the index the new set is about to get; for a name already seen, emplace
        // changes nothing and returns the earlier index. Names A, B, A give {0, 2} and {1}, so a
        // name seen once still yields a set of one.
        const auto [place, added] = at.emplace(samples[i].name, sets.size());
        if (added) sets.emplace_back();
        sets[place->second].push_back(static_cast<int>(i));
    }
    return sets;
}

std::string averageJson(const color::Averaged& f, const std::string& name) {
    std::string json = "{";
    if (!name.empty()) {
        json += "\"name\": \"";
        for (const char c : name) {
            if (c == '"' || c == '\\') json += '\\';
            json += c;
        }
        json += "\", ";
    }
    json += "\"n\": " + std::to_string(f.n) + ", \"used\": " + std::to_string(f.used.size()) +
            ", \"outliers\": " + positions(f.outliers);
    const std::pair<const char*, double> values[] = {
        {"X", f.xyz.X}, {"Y", f.xyz.Y},   {"Z", f.xyz.Z}, {"L", f.lab.L}, {"a", f.lab.a},
        {"b", f.lab.b}, {"mcdm", f.mcdm}, {"s_L", f.sL},  {"s_a", f.sa},  {"s_b", f.sb},
    };
    for (const auto& [key, value] : values)
        json += ", \"" + std::string(key) + "\": " + shortest(value);
    return json + ", \"needed\": " + std::to_string(f.needed) + "}";
}

namespace {

// Who a sample is in the history: its name, date and X, Y, Z as its project file keeps them.
history::HistoryRow identityOf(const store::Sample& s) {
    // X, Y, Z are rounded as the file rounds them, because the history is searched by these values
    // and the unrounded mean or reading could differ from them.
    history::HistoryRow row;
    row.sample = text::fromGbk(s.name);
    row.measured = QString::fromStdString(store::sampleDate(s));
    row.X = asWritten(s.X), row.Y = asWritten(s.Y), row.Z = asWritten(s.Z);
    return row;
}

QJsonObject identityJson(const history::HistoryRow& row) {
    return QJsonObject{
        {"name", row.sample}, {"measured", row.measured}, {"X", row.X}, {"Y", row.Y}, {"Z", row.Z}};
}

}  // namespace

bool noteAverages(const QString& folder, const QString& project, std::span<const AverageNote> notes,
                  std::string& problem) {
    // With nothing to note or the history off this is a success. A location that cannot be
    // determined goes on to withHistoryInForce.
    if (const auto location = history::locateHistory(folder);
        notes.empty() || (location && location->kind == history::Location::Kind::Off))
        return true;
    HistoryFailure failure;
    const bool noted = withHistoryInForce(
        folder,
        [&](history::HistoryDatabase& db) -> history::Result<void> {
            // The readings of all notes in one flat list, so a single query looks them up
            // together.
            std::vector<history::HistoryRow> rows;
            for (const AverageNote& note : notes) {
                for (const store::Sample& s : note.readings)
                    rows.push_back(identityOf(s));
            }
            const auto held = db.judgementsOf(rows);
            if (!held) return held.failure();
            const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
            std::vector<history::Event> events;
            // Runs on across the notes in step with rows and held: after a note of 3 readings, the
            // next one's begin at 3. The loops here must visit readings in the same order as the
            // one that filled rows.
            std::size_t at = 0;
            for (const AverageNote& note : notes) {
                const std::vector<int>& outliers = note.average.figures.outliers;
                QJsonArray kept, setAside;
                for (std::size_t i = 0; i < note.readings.size(); ++i, ++at) {
                    QJsonObject reading = identityJson(rows[at]);
                    // A reading the history does not hold is still listed, just without a
                    // measurement number.
                    if ((*held)[at]) reading["measurement"] = (*held)[at]->first;
                    // Compares i, not at, since outliers are positions within this note's own
                    // readings.
                    const bool outlier = std::find(outliers.begin(), outliers.end(),
                                                   static_cast<int>(i)) != outliers.end();
                    (outlier ? setAside : kept).append(reading);
                }
                history::Event e;
                e.kind = history::event_kind::kAveraged;
                e.time = now;
                e.operatorName = history::operatorName(folder);
                e.workstation = QSysInfo::machineHostName();
                e.project = project;
                e.sample = text::fromGbk(note.average.sample.name);
                e.detail = QString::fromUtf8(
                    QJsonDocument(
                        QJsonObject{{"average", identityJson(identityOf(note.average.sample))},
                                    {"readings", kept},
                                    {"outliers", setAside},
                                    {"mcdm", note.average.figures.mcdm}})
                        .toJson(QJsonDocument::Compact));
                events.push_back(std::move(e));
            }
            // Handed over in one call after every event is built, so a failed lookup leaves
            // nothing appended.
            return db.appendOwnEvents(std::move(events));
        },
        failure);
    if (!noted) problem = failure.problem.toStdString();
    return noted;
}

std::string averageListing(const color::Averaged& f) {
    std::string out =
        "读数\t" + std::to_string(f.n) + "\n采用\t" + std::to_string(f.used.size()) + "\n剔除\t";
    for (std::size_t i = 0; i < f.outliers.size(); ++i)
        out += (i ? "," : "") + std::to_string(f.outliers[i] + 1);
    if (f.outliers.empty()) out += "无";
    // Colour values get two decimals and the spread figures four; a needed count of zero or less
    // shows as "-", whereas averageJson prints the number itself.
    out += "\nX\t" + fixed(f.xyz.X, 2) + "\nY\t" + fixed(f.xyz.Y, 2) + "\nZ\t" + fixed(f.xyz.Z, 2) +
           "\nL*\t" + fixed(f.lab.L, 2) + "\na*\t" + fixed(f.lab.a, 2) + "\nb*\t" +
           fixed(f.lab.b, 2) + "\nMCDM\t" + fixed(f.mcdm, 4) + "\ns(L*)\t" + fixed(f.sL, 4) +
           "\ns(a*)\t" + fixed(f.sa, 4) + "\ns(b*)\t" + fixed(f.sb, 4) + "\n所需读数\t" +
           (f.needed > 0 ? std::to_string(f.needed) : std::string("-")) + "\n";
    return out;
}

}  // namespace usecases
