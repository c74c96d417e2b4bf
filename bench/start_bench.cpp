// Start to first window: the program started with --quit-when-shown, against a Qt hello-world
// window started the same way, alternating, warm (the median of many runs), offscreen.
//   build/.../bench/start_bench [runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Milliseconds from starting `program` to its end; negative when it failed.
double startMilliseconds(const QString& program, const QStringList& arguments,
                         const QString& folder) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return -1;
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 21;
    QTemporaryDir folder;  // a working folder of its own: no settings, no history
    std::vector<double> program, hello;
    for (int run = 0; run < runs; ++run) {
        program.push_back(startMilliseconds(VEXA_PROGRAM, {"--quit-when-shown"}, folder.path()));
        hello.push_back(startMilliseconds(VEXA_HELLO_WINDOW, {}, folder.path()));
    }
    if (*std::min_element(program.begin(), program.end()) < 0 ||
        *std::min_element(hello.begin(), hello.end()) < 0) {
        std::printf("a start failed\n");
        return 1;
    }
    const double ours = median(program), peer = median(hello);
    std::printf(
        "start to first window (median of %d)   ours %6.1f ms   Qt hello-world %6.1f ms   "
        "%.2fx\n",
        runs, ours, peer, ours / peer);
    return 0;
}
