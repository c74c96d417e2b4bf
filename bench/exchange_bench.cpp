// Exporting a lab-sized project: `vexa-cli export --xlsx` of 100,000 samples against `export
// --csv` of the same samples and columns (the stored values, and a colour space's), whole
// commands alternated, the median of several runs each, with the files' sizes.
//   build/.../bench/exchange_bench [samples] [runs]
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/bench_project.h"
#include "bench/cli_timing.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int samples = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 100000;
    const int runs = argc > 2 ? std::max(3, std::atoi(argv[2])) : 5;
    QTemporaryDir folder;
    const QString project = QString::fromStdString(
        bench::writeProject(folder.filePath("lab.col").toStdString(), samples, 20, 90));
    std::printf("export of %d samples, median of %d runs each\n", samples, runs);
    for (const QStringList& columns : {QStringList{}, QStringList{"--space", "cie"}}) {
        std::vector<double> csv, xlsx;
        for (int run = 0; run < runs; ++run) {
            csv.push_back(bench::cliMilliseconds(
                QStringList{"export", project, "--csv", "out.csv"} + columns, folder.path()));
            xlsx.push_back(bench::cliMilliseconds(
                QStringList{"export", project, "--xlsx", "out.xlsx"} + columns, folder.path()));
        }
        if (*std::min_element(csv.begin(), csv.end()) < 0 ||
            *std::min_element(xlsx.begin(), xlsx.end()) < 0) {
            std::printf("a run failed\n");
            return 1;
        }
        const double ours = bench::median(xlsx), peer = bench::median(csv);
        std::printf("  %-12s  xlsx %8.1f ms (%5.1f MB)   csv %8.1f ms (%5.1f MB)   %.2fx\n",
                    columns.isEmpty() ? "stored" : columns.join(' ').toUtf8().constData(), ours,
                    QFileInfo(folder.filePath("out.xlsx")).size() / 1e6, peer,
                    QFileInfo(folder.filePath("out.csv")).size() / 1e6, ours / peer);
    }
    return 0;
}
