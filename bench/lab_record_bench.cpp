// Timings of the lab's record, each against the database's own bulk load of the same rows in the
// same run: recording a 100,000-sample project into a new history (its measurements, project
// links and 200,000 events), saving it again unchanged, judging all of it again (100,000
// judged events), and walking a chain of 1,000,000 events (history verify). SQLite always;
// PostgreSQL too when VEXA_BENCH_POSTGRES names a database URL (its tables are emptied).
//   build/.../bench/lab_record_bench
//   VEXA_BENCH_POSTGRES=postgresql://vexa@127.0.0.1:5432/vexa_test build/.../bench/lab_record_bench
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/bench_project.h"
#include "bench/bulk_load_peers.h"
#include "bench/peer_program.h"
#include "bench/timing.h"
#include "color/settings_record.h"
#include "history/history_database.h"
#include "history/location.h"
#include "history/recorder.h"

namespace {

using bench::milliseconds;

double peer(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
    return bench::peerMilliseconds(program, arguments, input);
}

// Only the pass limit varies between calls: tolerances(1.0) passes up to 1.0 and casts up to 2.0,
// tolerances(1.5) moves those to 1.5 and 3.0, and the three per-axis tolerances stay at 0.5.
color::CtrlRecord tolerances(double pass) {
    color::CtrlRecord ctrl{};
    ctrl.dEPass = pass, ctrl.dECast = 2 * pass, ctrl.dLTol = 0.5, ctrl.daTol = 0.5,
    ctrl.dbTol = 0.5;
    return ctrl;
}

// Sorts its own copy, so the caller's runs keep their order. It needs at least one value; three
// runs give the element at index 1, and an even count gives the upper of the two middle ones.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Drops the tables instead of deleting their rows, so the next recording starts without a schema,
// as it does in a new SQLite file. IF EXISTS lets this pass on a database that has none of them
// yet.
void emptyHistory(const QString& url) {
    peer("psql", {url, "-q", "-c",
                  "DROP TABLE IF EXISTS measurements, measurement_projects, events, "
                  "schema_version, standards, standards_unsent"});
}

// Record, save unchanged, judge again: alternated runs, each in a new history, with the peer.
void recordingRuns(const QString& folder, const std::string& project, const QString& url) {
    // An empty url selects SQLite for the whole function.
    const bool postgres = !url.isEmpty();
    std::vector<double> record, unchanged, rejudge, peers;
    for (int run = 0; run < 3; ++run) {
        // One file per run (lab0.sqlite to lab2.sqlite), so no run meets the rows of the one
        // before.
        QString history = QDir(folder).filePath(QString("lab%1.sqlite").arg(run));
        if (postgres) {
            emptyHistory(url);
            qputenv("VEXA_HISTORY", url.toUtf8());
        } else {
            qputenv("VEXA_HISTORY", ("sqlite://" + history).toUtf8());
        }
        history::RecordResult r;
        record.push_back(milliseconds([&] {
            r = history::recordProjectFile(project, tolerances(1.0), {}, folder,
                                           history::Unchanged::RecordAgain);
        }));
        if (r.added != 100000)
            std::printf("recorded %d of 100,000: %s\n", r.added, qPrintable(r.problem));
        // The three timed steps build on each other: this one needs the history just filled and
        // the same limits as the first recording, or there would be something new to save.
        unchanged.push_back(milliseconds([&] {
            r = history::recordProjectFile(project, tolerances(1.0), {}, folder,
                                           history::Unchanged::Skip);
        }));
        // The limits go from 1.0 to 1.5 here, so the samples already held are judged under new
        // ones.
        rejudge.push_back(milliseconds([&] {
            r = history::recordProjectFile(project, tolerances(1.5), {}, folder,
                                           history::Unchanged::RecordAgain);
        }));
        // The peer loads inside the same loop, so a slow spell of the machine falls on both sides.
        peers.push_back(postgres ? bench::psqlCopy(url, folder)
                                 : bench::sqliteImport(history, folder, run));
    }
    qunsetenv("VEXA_HISTORY");
    const double p = median(peers);
    const char* name = postgres ? "PostgreSQL" : "SQLite";
    std::printf("%s, medians of 3 runs:\n", name);
    // Both ratios divide by the same peer median: 1,200 ms against 1,000 ms prints 1.20x. The bars
    // are only printed, not checked.
    std::printf("  record 100,000 new (200,000 events)  %7.0f ms  %.2fx the peer (bar 1.3)\n",
                median(record), median(record) / p);
    std::printf("  judge all 100,000 again              %7.0f ms  %.2fx the peer (bar 1.5)\n",
                median(rejudge), median(rejudge) / p);
    std::printf("  save unchanged                       %7.1f ms\n", median(unchanged));
    std::printf("  peer: %-29s %7.0f ms\n",
                postgres ? "psql \\copy of the rows" : "sqlite3 .import of the rows", p);
}

// A chain of 1,000,000 events (500,000 measurements recorded and judged), walked.
void verifyMillion(const QString& folder, const QString& url) {
    if (url.isEmpty()) {
        qputenv("VEXA_HISTORY", ("sqlite://" + QDir(folder).filePath("million.sqlite")).toUtf8());
    } else {
        emptyHistory(url);
        qputenv("VEXA_HISTORY", url.toUtf8());
    }
    // Each part has its own file and its own pair of bounds, 10 and 26, then 27 and 43, up to 78
    // and 94, so the ranges don't overlap. Filling is not timed.
    for (int part = 0; part < 5; ++part) {
        const std::string project = bench::writeProject(
            std::filesystem::path(folder.toStdString()) / ("part" + std::to_string(part) + ".col"),
            100000, 10.0 + part * 17, 26.0 + part * 17);
        history::recordProjectFile(project, tolerances(1.0), {}, folder,
                                   history::Unchanged::RecordAgain);
    }
    // VEXA_HISTORY must still be set here, since the history just filled is looked up again rather
    // than passed along.
    const auto location = history::locateHistory(folder);
    auto db = history::HistoryDatabase::open(*location);
    std::vector<double> runs;
    long long events = 0;
    for (int run = 0; run < 3; ++run) {
        runs.push_back(milliseconds([&] {
            const auto v = db->verify();
            // The count printed is the last run's; -1 means that verify gave no result.
            events = v ? v->events : -1;
        }));
    }
    qunsetenv("VEXA_HISTORY");
    std::printf("  verify %lld events                %7.0f ms (bar 2,000)\n", events, median(runs));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::string project = bench::writeProject(
        std::filesystem::path(dir.path().toStdString()) / "lot.col", 100000, 70.0, 95.0);
    // The empty url asks for SQLite. The same project file serves both databases, so their figures
    // are for the same samples.
    recordingRuns(dir.path(), project, {});
    verifyMillion(dir.path(), {});
    if (const QString url = qEnvironmentVariable("VEXA_BENCH_POSTGRES"); !url.isEmpty()) {
        recordingRuns(dir.path(), project, url);
        verifyMillion(dir.path(), url);
    }
    return 0;
}
