// How the commands scale from 10,000 to 1,000,000 samples: wall time and peak resident memory of
// vexa-cli's recalc -o (history off and on), stats, show, export and history import (into a new
// history, against the shell's .import of the same rows, and again into the same), each size
// in one run with its peers (dd conv=fsync of the same file for saving, a plain streaming C++
// reader of the same lines for stats and show), and
// the exponents of time and memory between the smallest and the largest size.
// Each figure is the median of three runs; the peak memory is GNU time's (/usr/bin/time).
//   build/.../bench/scaling_bench [largest]      (largest: 1000000 unless given)
//   VEXA_BENCH_CLI=/path/to/an/earlier/vexa-cli  measures that one instead of this build's
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "bench/bench_project.h"
#include "bench/bulk_load_peers.h"
#include "bench/child_run.h"

using bench::Run;
using bench::run;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int largest = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vexa_scaling";
    std::filesystem::create_directories(folder);
    // VEXA_BENCH_CLI: a copy kept of an earlier build, for the figures before a change.
    const std::string cli =
        std::getenv("VEXA_BENCH_CLI") ? std::string(std::getenv("VEXA_BENCH_CLI")) : VEXA_CLI;
    std::vector<int> sizes;
    for (int n = 10000; n <= largest; n *= 10)
        sizes.push_back(n);
    // Rows: command -> size -> run.
    std::map<std::string, std::map<int, Run>> runs;
    std::vector<std::string> order;
    const auto note = [&](const std::string& what, int n, const Run& r) {
        if (runs.find(what) == runs.end()) order.push_back(what);
        runs[what][n] = r;
    };
    for (const int n : sizes) {
        const std::string project =
            bench::writeProject(folder / ("p" + std::to_string(n) + ".col"), n, 5.0, 95.0);
        const auto fresh = [&] {
            for (const char* file : {"h.sqlite", "history-queue.sqlite"})
                std::filesystem::remove(folder / file);
        };
        const std::string sqlite = "sqlite://h.sqlite";
        note("dd conv=fsync (peer of saving)", n,
             run({"dd", "if=" + project, "of=copy.col", "bs=1M", "conv=fsync"}, "off", folder));
        note("recalc -o, history off", n,
             run({cli, "recalc", project, "--std", "93", "-0.5", "2", "-o", "out.col"}, "off",
                 folder));
        note("recalc -o, history SQLite", n,
             run({cli, "recalc", project, "--std", "93", "-0.5", "2", "-o", "out.col"}, sqlite,
                 folder, fresh));
        note("streaming reader: stats", n,
             run({VEXA_STREAMING_READER, "stats", project}, "off", folder));
        note("streaming reader: show", n,
             run({VEXA_STREAMING_READER, "show", project}, "off", folder));
        note("stats", n, run({cli, "stats", project}, "off", folder));
        note("show", n, run({cli, "show", project}, "off", folder));
        note("export --csv", n, run({cli, "export", project, "--csv", "out.csv"}, "off", folder));
        fresh();
        note("history import (SQLite)", n,
             run({cli, "history", "import", project}, sqlite, folder, fresh));
        // Its peer: the shell's .import of the rows the import wrote, into a new history.
        std::vector<double> peers;
        for (int r = 0; r < 3; ++r) {
            std::filesystem::remove(folder / ("peer" + std::to_string(r) + ".sqlite"));
            peers.push_back(
                bench::sqliteImport(QString::fromStdString((folder / "h.sqlite").string()),
                                    QString::fromStdString(folder.string()), r));
        }
        std::sort(peers.begin(), peers.end());
        note("sqlite3 .import (peer of import)", n, Run{peers[1], 0});
        note("history import again (SQLite)", n,
             run({cli, "history", "import", project}, sqlite, folder));
        fresh();
    }
    std::printf("%-32s %9s %10s %10s %9s %9s\n", "", "samples", "ms", "peak MB", "B/sample",
                "x peer");
    for (const std::string& what : order) {
        for (const int n : sizes) {
            const Run& r = runs[what][n];
            double ratio = 0;
            if (what.rfind("recalc", 0) == 0)
                ratio = r.ms / runs["dd conv=fsync (peer of saving)"][n].ms;
            if (what == "history import (SQLite)")
                ratio = r.ms / runs["sqlite3 .import (peer of import)"][n].ms;
            if (what == "stats" || what == "show")
                ratio = r.ms / runs["streaming reader: " + what][n].ms;
            std::printf("%-32s %9d %10.0f %10.1f %9.0f", what.c_str(), n, r.ms, r.peakKb / 1024,
                        r.peakKb * 1024 / n);
            if (ratio > 0)
                std::printf(" %8.2fx\n", ratio);
            else
                std::printf(" %9s\n", "");
        }
        if (sizes.size() > 1) {
            const Run& small = runs[what][sizes.front()];
            const Run& large = runs[what][sizes.back()];
            const double decades = std::log10(double(sizes.back()) / sizes.front());
            std::printf("%-32s exponent: time %.2f, memory %.2f\n", "",
                        std::log10(large.ms / small.ms) / decades,
                        std::log10(large.peakKb / small.peakKb) / decades);
        }
    }
    // VEXA_BENCH_KEEP: the projects stay for a look at one command alone.
    if (!std::getenv("VEXA_BENCH_KEEP")) std::filesystem::remove_all(folder);
    return 0;
}
