// How long 保存 keeps the operator waiting, through the real callback on the offscreen platform,
// for projects of 20,000 and 100,000 samples: with the history off, on a local SQLite file, and
// at an address that takes the connection and never answers. "returns" is the callback's time
// (what the operator waits for); "recorded" adds the wait for the recording on its own thread.
//   QT_QPA_PLATFORM=offscreen build/.../bench/save_bench
#include <QApplication>
#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include "app/startup.h"
#include "bench/bench_project.h"
#include "commands/history_recording.h"
#include "commands/project_commands.h"
#include "commands/save_commands.h"
#include "runtime/user_interface.h"
#include "store/sample_table.h"
#include "ui/handles.h"

namespace {

std::string makeProject(const std::filesystem::path& folder, int samples) {
    return bench::writeProject(folder / ("bench" + std::to_string(samples) + ".col"), samples, 70.0,
                               95.0);
}

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    if (runtime::InitUserInterface(argc, argv) < 0) return 1;
    const auto folder = std::filesystem::temp_directory_path() / "vexa_save_bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    QDir::setCurrent(QString::fromStdString(folder.string()));
    if (app::startUp(VEXA_UIR_FILE) < 0) return 1;

    QTcpServer silent;  // takes connections, never answers
    std::vector<QTcpSocket*> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = silent.nextPendingConnection())
            held.push_back(socket);
    });
    if (!silent.listen(QHostAddress::LocalHost)) return 1;
    const QByteArray silentUrl =
        QString("postgresql://vexa@127.0.0.1:%1/lab").arg(silent.serverPort()).toUtf8();

    std::printf("%-9s %-22s %12s %12s\n", "samples", "history", "returns ms", "recorded ms");
    for (const int samples : {20000, 100000}) {
        const std::string project = makeProject(folder, samples);
        commands::openProject(project);
        // The first save after opening reads every line of the file once: not what a save costs.
        qputenv("VEXA_HISTORY", "off");
        store::Edit = 1;
        commands::saveProject();
        const struct {
            const char* name;
            QByteArray url;
            int runs;  // a history's first save can only be timed once
        } histories[] = {{"off", "off", 5},
                         {"sqlite, first save", "sqlite://history.sqlite", 1},
                         {"sqlite, unchanged", "sqlite://history.sqlite", 5},
                         {"never answers", silentUrl, 1}};
        for (const auto& history : histories) {
            qputenv("VEXA_HISTORY", history.url);
            std::vector<std::pair<double, double>> times;
            for (int run = 0; run < history.runs; ++run) {
                store::Edit = 1;
                const auto start = std::chrono::steady_clock::now();
                commands::saveProject();
                const double returns = since(start);
                commands::finishHistoryRecording();
                times.emplace_back(returns, since(start));
            }
            std::sort(times.begin(), times.end());
            const auto& [returns, recorded] = times[times.size() / 2];  // the median
            std::printf("%-9d %-22s %12.1f %12.1f\n", samples, history.name, returns, recorded);
        }
        std::filesystem::remove(folder / "history.sqlite");
        std::filesystem::remove(folder / "history-queue.sqlite");
    }
    qunsetenv("VEXA_HISTORY");
    runtime::DiscardPanel(ui::panelHandle);
    return 0;
}
