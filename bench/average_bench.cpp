// Averaging at a lab's scale: one `vexa-cli average --by-name` over a project of 50,000 readings
// in sets of 5 (10,000 samples), against `vexa-cli stats` of the same project, alternating, the
// median of several runs each, the history off.
//   build/.../bench/average_bench [runs]
#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "bench/cli_timing.h"
#include "color/standard.h"
#include "store/sample_table.h"

namespace {

constexpr int kSets = 10000, kReadings = 5;

// The project: every sample measured five times, each reading a little apart.
bool writeProject(const std::string& path) {
    store::SampleTable table;
    const int count = kSets * kReadings;
    table.records = store::allocateSampleBlock(count + 1);
    table.capacity = count + 1;
    table.count = count;
    std::mt19937 random(20270104);
    std::normal_distribution<double> spread(0, 0.03);
    for (int i = 0; i < count; ++i) {
        store::Sample& s = table.records[i];
        s = store::Sample{};
        s.number = i + 1;
        std::snprintf(s.name, sizeof s.name, "L%05d", i / kReadings + 1);
        s.year = 2027, s.month = 1, s.day = 4;
        const double shift = 0.001 * (i / kReadings % 500);
        s.X = 78.5 + shift + spread(random), s.Y = 83.2 + shift + spread(random),
        s.Z = 88.9 + spread(random);
        color::recalculate(s, {93.1, -0.8, 0.3});
    }
    return store::SaveCacheToFile(table, path) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 7;
    QTemporaryDir folder;
    const QString project = folder.filePath("readings.col");
    if (!writeProject(project.toStdString())) {
        std::printf("cannot write the project\n");
        return 1;
    }
    std::vector<double> average, stats;
    for (int run = 0; run < runs; ++run) {
        average.push_back(bench::cliMilliseconds(
            {"average", project, "--by-name", "-o", "averages.col"}, folder.path()));
        stats.push_back(bench::cliMilliseconds({"stats", project}, folder.path()));
    }
    if (*std::min_element(average.begin(), average.end()) < 0 ||
        *std::min_element(stats.begin(), stats.end()) < 0) {
        std::printf("a run failed\n");
        return 1;
    }
    const double ours = bench::median(average), peer = bench::median(stats);
    std::printf(
        "average --by-name of %d readings in sets of %d (median of %d)   %7.1f ms   "
        "stats %7.1f ms   %.2fx\n",
        kSets * kReadings, kReadings, runs, ours, peer, ours / peer);
    return 0;
}
