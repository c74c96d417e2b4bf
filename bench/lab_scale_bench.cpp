// The history at a lab's scale (10 workstations x 100 samples a day x 10 years, over 40
// standards): histories of 1,000,000 and 4,000,000 measurements in SQLite (and in PostgreSQL
// when VEXA_BENCH_POSTGRES names a database URL: a database of its own is made beside it for
// each size), each figure a whole vexa-cli command against its peer in the same run — the same
// SQL typed into the sqlite3 shell or psql (for history stats the program's own statements) —
// with the command's peak memory and the growth from
// the smaller history to the larger. Each figure is the median of three runs.
//   build/.../bench/lab_scale_bench [rows,rows...]      (default 1000000,4000000)
//   VEXA_BENCH_POSTGRES=postgresql://vexa@127.0.0.1:PORT/vexa_test build/.../bench/lab_scale_bench
//   VEXA_BENCH_CLI=/path/to/an/earlier/vexa-cli   measures that one instead of this build's
// The histories are kept under /tmp/vexa_lab_scale between runs (made once: a 4,000,000-row
// history takes minutes to make).
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QUrl>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/child_run.h"
#include "bench/history_csv.h"
#include "bench/peer_program.h"
#include "history/history_aggregates.h"
#include "history/history_columns.h"
#include "history/history_row.h"
#include "history/location.h"
#include "store/sample.h"

namespace {

// The vexa-cli measured: VEXA_BENCH_CLI (a copy kept of an earlier build, for the figures
// before a change), else this build's.
std::string cliProgram() {
    const QByteArray given = qgetenv("VEXA_BENCH_CLI");
    return given.isEmpty() ? std::string(VEXA_CLI) : given.toStdString();
}

constexpr int kStandards = 40;
constexpr int kWorkstations = 10;
constexpr int kDays = 3650;
// The standard whose series process control charts: a fortieth of the rows.
constexpr const char* kChartedStandard = "STD07";

// The measurements of a lab, written as the measurements table's CSV a piece at a time: sample
// i measured at workstation i % 10 on day i / (rows / 3650), judged against standard i % 40.
bool writeLabCsv(long long rows, const QString& path) {
    QFile csv(path);
    if (!csv.open(QIODevice::WriteOnly)) return false;
    constexpr int kPiece = 10000;
    color::CtrlRecord ctrl{};
    ctrl.dEPass = 0.15, ctrl.dECast = 0.3;
    ctrl.dLTol = ctrl.daTol = ctrl.dbTol = 0.1;
    const QDate first(2017, 1, 1);
    for (long long start = 0; start < rows; start += kPiece) {
        const int n = static_cast<int>(std::min<long long>(kPiece, rows - start));
        std::vector<store::Sample> table(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            const long long i = start + k;
            store::Sample& s = table[static_cast<std::size_t>(k)];
            std::snprintf(s.name, sizeof s.name, "W%lld-%07lld", i % kWorkstations,
                          i / kWorkstations);
            const QDate day = first.addDays(i * kDays / rows);
            s.year = day.year(), s.month = day.month(), s.day = day.day();
            const double wobble = static_cast<double>((i * 7919) % 1000) / 1000.0;
            s.X = 78.5 + wobble, s.Y = 83.2 + wobble * 0.5, s.Z = 88.9 - wobble * 0.3;
            s.Lstar = 93.1 + wobble * 0.2, s.astar = -0.8 + wobble * 0.1, s.bstar = 0.3;
            s.dLstar = wobble * 0.2 - 0.1, s.dastar = wobble * 0.1 - 0.05, s.dbstar = 0.02;
            s.dEstar = wobble * 0.4;
        }
        const QString project =
            QString("/lab/ws%1/%2.col").arg(start / kPiece % kWorkstations).arg(start / kPiece);
        std::vector<history::HistoryRow> piece = history::rowsOf(project, table, {}, ctrl);
        QByteArray lines;
        for (int k = 0; k < n; ++k) {
            history::HistoryRow& row = piece[static_cast<std::size_t>(k)];
            const long long i = start + k;
            row.standard = QString("STD%1").arg(i % kStandards, 2, 10, QChar('0'));
            row.standardVersion = 1;
            row.formulaDE = row.dE;
            row.operatorName = QString("op%1").arg(i % kWorkstations);
            row.workstation = QString("WS%1").arg(i % kWorkstations);
            lines += bench::measurementLine(i + 1, row);
        }
        if (csv.write(lines) != lines.size()) return false;
    }
    return true;
}

// The URL of the benchmark's own PostgreSQL database for `rows`, beside the one given.
QString postgresUrl(const QString& given, long long rows) {
    QUrl url(given);
    url.setPath(QString("/vexa_lab_%1").arg(rows));
    return url.toString();
}

// Loads `rows` measurements into the empty history at `location` through the shell.
bool loadRows(const history::Location& location, const QString& url, long long rows,
              const std::filesystem::path& folder) {
    std::printf("making a history of %lld rows (%s)…\n", rows,
                location.kind == history::Location::Kind::Sqlite ? "SQLite" : "PostgreSQL");
    std::fflush(stdout);
    const QString csv = QString::fromStdString((folder / "lab.csv").string());
    if (!writeLabCsv(rows, csv)) return false;
    QStringList columns = {"id"};
    for (const history::Column& column : history::kColumns)
        columns << column.name;
    bool made = false;
    if (location.kind == history::Location::Kind::Sqlite) {
        made = bench::peerMilliseconds(
                   "sqlite3", {location.sqlitePath},
                   ".mode csv\n.import " + csv.toUtf8() + " measurements\nANALYZE;\n") >= 0;
    } else {
        made = bench::peerMilliseconds(
                   "psql",
                   {url, "-q", "-v", "ON_ERROR_STOP=1", "-c",
                    QString("\\copy measurements (%1) FROM '%2' CSV").arg(columns.join(", "), csv),
                    "-c", "ANALYZE measurements"}) >= 0;
    }
    std::filesystem::remove(csv.toStdString());
    return made;
}

// What the shell answers to one SQL statement on the history (sqlite3 or psql).
QString shellAnswer(const history::Location& location, const QString& url, const QString& sql) {
    QProcess shell;
    if (location.kind == history::Location::Kind::Sqlite)
        shell.start("sqlite3", {location.sqlitePath, sql});
    else
        shell.start("psql", {url, "-tA", "-c", sql});
    shell.waitForFinished(-1);
    return QString::fromUtf8(shell.readAllStandardOutput()).trimmed();
}

// Makes the history of `rows` at `where` unless it holds them already, and its library's
// standards (an add of one already there is refused, and changes nothing); false when it cannot.
// The schema is the measured vexa-cli's own (an earlier one's for the figures before a change),
// made or brought up to date by a first command, untimed.
bool makeHistory(const history::Location& location, const QString& url, long long rows,
                 const std::filesystem::path& folder) {
    const std::string history = location.kind == history::Location::Kind::Sqlite
                                    ? "sqlite://" + location.sqlitePath.toStdString()
                                    : url.toStdString();
    bench::runOnce({cliProgram(), "history", "stats"}, history, folder);
    if (shellAnswer(location, url, "SELECT count(*) FROM measurements").toLongLong() != rows) {
        shellAnswer(location, url, "DELETE FROM measurements");
        if (!loadRows(location, url, rows, folder)) return false;
    }
    // As the server's autovacuum leaves a table some time after it was loaded: its pages marked
    // visible, so an index is read without the table.
    if (location.kind == history::Location::Kind::Postgres)
        shellAnswer(location, url, "VACUUM ANALYZE measurements");
    // The standards in the history's library, as a lab keeps them.
    for (int k = 0; k < kStandards; ++k) {
        const std::string name = QString("STD%1").arg(k, 2, 10, QChar('0')).toStdString();
        bench::runOnce({cliProgram(), "standards", "add", name, "--lab", "93.1", "-0.8", "0.3"},
                       history, folder);
    }
    return true;
}

// A figure: the command and its peer at each size.
struct Figure {
    std::string what;
    std::map<long long, bench::Run> command, peer;
};

void printTable(const std::vector<Figure>& figures, const std::vector<long long>& sizes) {
    std::printf("\n%-44s", "");
    for (const long long n : sizes)
        std::printf(" | %9lld rows: ms  peer ms   x peer  MB", n);
    std::printf(" | growth\n");
    for (const Figure& f : figures) {
        std::printf("%-44s", f.what.c_str());
        for (const long long n : sizes) {
            const bench::Run& c = f.command.at(n);
            const bench::Run& p = f.peer.at(n);
            std::printf(" | %15.0f %8.0f %7.2fx %4.0f", c.ms, p.ms, p.ms > 0 ? c.ms / p.ms : 0,
                        c.peakKb / 1024);
        }
        if (sizes.size() > 1) {
            const double first = f.command.at(sizes.front()).ms;
            const double last = f.command.at(sizes.back()).ms;
            std::printf(" | %5.2fx for %.0fx rows", last / first,
                        double(sizes.back()) / double(sizes.front()));
        }
        std::printf("\n");
    }
}

// The SQL the shell runs as the peer of `history stats`: the program's own statements over every
// row (the first row's values, which the sums are taken from, found beforehand, untimed).
std::string statisticsSql(const history::Location& location, const QString& url) {
    const QStringList first =
        shellAnswer(location, url, history::firstValuesStatement({})).split('|');
    std::array<double, history::kHistoryQuantities> shifts{};
    for (std::size_t q = 0; q < shifts.size() && q < static_cast<std::size_t>(first.size()); ++q)
        shifts[q] = first[static_cast<int>(q)].toDouble();
    return (history::shiftedSumsStatement(shifts, {}) + ";\n" + history::verdictsStatement({}) +
            ";\n")
        .toStdString();
}

// The columns process control reads, of one standard, in the chart's order.
std::string seriesSql() {
    return std::string("SELECT ") + history::kSeriesColumns +
           " FROM measurements WHERE standard = '" + kChartedStandard +
           "' ORDER BY measured, recorded, sample;\n";
}

bool writeFile(const std::filesystem::path& path, const std::string& text) {
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::WriteOnly) &&
           file.write(text.data(), static_cast<qint64>(text.size())) ==
               static_cast<qint64>(text.size());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<long long> sizes = {1000000, 4000000};
    if (argc > 1) {
        sizes.clear();
        for (const QString& n : QString(argv[1]).split(','))
            sizes.push_back(n.toLongLong());
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vexa_lab_scale";
    std::filesystem::create_directories(folder);
    const std::string cli = cliProgram();
    const QString postgres = qEnvironmentVariable("VEXA_BENCH_POSTGRES");
    writeFile(folder / "series.sql", seriesSql());
    const std::string statsSql = (folder / "stats.sql").string();
    const std::string seriesSqlFile = (folder / "series.sql").string();

    std::vector<Figure> figures;
    const auto figure = [&](const std::string& what) -> Figure& {
        for (Figure& f : figures)
            if (f.what == what) return f;
        figures.push_back({what, {}, {}});
        return figures.back();
    };
    for (const long long rows : sizes) {
        // SQLite.
        history::Location sqlite;
        sqlite.sqlitePath =
            QString::fromStdString((folder / ("h" + std::to_string(rows) + ".sqlite")).string());
        if (!makeHistory(sqlite, {}, rows, folder)) return 1;
        const std::string sqliteHistory = "sqlite://" + sqlite.sqlitePath.toStdString();
        const std::string path = sqlite.sqlitePath.toStdString();
        writeFile(folder / "stats.sql", statisticsSql(sqlite, {}));
        Figure& stats = figure("history stats, SQLite (peer: sqlite3 shell)");
        stats.command[rows] = bench::run({cli, "history", "stats"}, sqliteHistory, folder);
        stats.peer[rows] = bench::run({"sqlite3", path}, "off", folder, statsSql);
        Figure& series = figure(std::string("spc --history --standard, SQLite"));
        series.command[rows] = bench::run({cli, "spc", "--history", "--standard", kChartedStandard},
                                          sqliteHistory, folder);
        series.peer[rows] = bench::run({"sqlite3", path}, "off", folder, seriesSqlFile);
        // PostgreSQL.
        if (postgres.isEmpty()) continue;
        const QString url = postgresUrl(postgres, rows);
        bench::peerMilliseconds(
            "psql", {postgres, "-q", "-c", QString("CREATE DATABASE vexa_lab_%1").arg(rows)});
        const auto pg = history::parseLocation(url);
        if (!pg) {
            std::printf("%s: %s\n", qPrintable(url), qPrintable(pg.message()));
            return 1;
        }
        if (!makeHistory(*pg, url, rows, folder)) return 1;
        writeFile(folder / "stats.sql", statisticsSql(*pg, url));
        Figure& pgStats = figure("history stats, PostgreSQL (peer: psql)");
        pgStats.command[rows] = bench::run({cli, "history", "stats"}, url.toStdString(), folder);
        pgStats.peer[rows] =
            bench::run({"psql", url.toStdString(), "-q", "-f", statsSql}, "off", folder);
        Figure& pgSeries = figure("spc --history --standard, PostgreSQL");
        pgSeries.command[rows] = bench::run(
            {cli, "spc", "--history", "--standard", kChartedStandard}, url.toStdString(), folder);
        pgSeries.peer[rows] =
            bench::run({"psql", url.toStdString(), "-q", "-f", seriesSqlFile}, "off", folder);
    }
    printTable(figures, sizes);
    return 0;
}
