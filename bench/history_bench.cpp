// Timings of the measurement history: recording 100,000 samples in one go (SQLite, and
// PostgreSQL when VEXA_BENCH_POSTGRES names a database URL), and a query by a name's prefix and
// by a pattern inside names over 1,000,000 rows in SQLite.
//   build/.../bench/history_bench
//   VEXA_BENCH_POSTGRES=postgresql://vexa@127.0.0.1:5432/vexa_test build/.../bench/history_bench
#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "history/history_database.h"
#include "history/history_row.h"

namespace {

std::vector<history::HistoryRow> rowsOf(int count, const QString& project) {
    std::vector<store::Sample> table(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        store::Sample& s = table[static_cast<std::size_t>(i)];
        std::snprintf(s.name, sizeof s.name, "P%06d", i);
        s.year = 2020 + i % 7, s.month = 1 + i % 12, s.day = 1 + i % 28;
        s.X = 78.5 + 0.0001 * i, s.Y = 83.2, s.Z = 88.9;
        s.Lstar = 93.1, s.dEstar = (i % 5) * 0.1;
    }
    color::CtrlRecord ctrl{};
    ctrl.dEPass = 0.15, ctrl.dECast = 0.3;
    return history::rowsOf(project, table, {}, ctrl);
}

template <typename Step>
double milliseconds(Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void importInto(const history::Location& location, const char* what) {
    QString problem;
    auto db = history::HistoryDatabase::open(location, problem);
    if (!db) {
        std::printf("%s: %s\n", what, qPrintable(problem));
        return;
    }
    db->removeAll(problem);
    const auto rows = rowsOf(100000, "/lab/bench.col");
    int added = 0;
    const double ms = milliseconds([&] { added = db->add(rows, problem).value_or(-1); });
    std::printf("record 100,000 samples into %-10s %8.0f ms (%d added; bar %s)\n", what, ms, added,
                location.kind == history::Location::Kind::Sqlite ? "2,000" : "5,000");
    const double again = milliseconds([&] { added = db->add(rows, problem).value_or(-1); });
    std::printf("the same again (all already there)  %8.0f ms (%d added)\n", again, added);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    history::Location sqlite;
    sqlite.sqlitePath = QDir(dir.path()).filePath("bench.sqlite");
    importInto(sqlite, "SQLite");
    if (const QString url = qEnvironmentVariable("VEXA_BENCH_POSTGRES"); !url.isEmpty()) {
        QString problem;
        if (const auto location = history::parseLocation(url, problem)) {
            importInto(*location, "PostgreSQL");
        }
    }

    // 1,000,000 rows: ten projects of 100,000.
    QString problem;
    auto db = history::HistoryDatabase::open(sqlite, problem);
    const double fill = milliseconds([&] {
        for (int p = 1; p < 10; ++p)
            db->add(rowsOf(100000, QString("/lab/bench%1.col").arg(p)), problem);
    });
    std::printf("rows in the history                  %8lld (filled in %.0f ms)\n",
                db->count(problem).value_or(-1), fill);
    const struct {
        const char* pattern;
        const char* what;
    } queries[] = {{"P04213%", "name prefix P04213%"},
                   {"P0999__", "name P0999__"},
                   {"%4213%", "name containing 4213"}};
    for (const auto& q : queries) {
        history::Filter filter;
        filter.namePattern = q.pattern;
        std::size_t found = 0;
        const double ms = milliseconds([&] { found = db->find(filter, problem)->size(); });
        std::printf("query %-30s %8.1f ms (%zu rows; bar 100)\n", q.what, ms, found);
    }
    return 0;
}
