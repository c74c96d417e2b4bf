// Timings of the desktop program on a project of 100,000 samples, through the real callbacks
// on the offscreen platform: opening the project with its tree, the table view of all samples
// checked, and 重新计算 with the detail view refreshed. Each figure includes the repaint.
//   QT_QPA_PLATFORM=offscreen build/.../bench/ui_bench
#include <QApplication>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "app/startup.h"
#include "commands/project_commands.h"
#include "commands/selection_commands.h"
#include "commands/standard_commands.h"
#include "instrument/record_parser.h"
#include "runtime/callbacks.h"
#include "runtime/tree_operations.h"
#include "runtime/user_interface.h"
#include "store/sample_table.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/table_view.h"
#include "views/tree_view.h"
#include "views/view_area.h"

namespace {

constexpr int kSamples = 100000;

std::string makeProject() {
    const auto path = std::filesystem::temp_directory_path() / "vexa_ui_bench.col";
    std::mt19937 random(4);
    std::uniform_real_distribution<double> tristimulus(5.0, 95.0);
    store::Lsample = store::allocateSampleBlock(kSamples + 1);
    store::LsampleCapacity = kSamples + 1;
    store::AllSample = kSamples;
    char line[256];
    for (int i = 0; i < kSamples; ++i) {
        std::snprintf(line, sizeof line,
                      "##%04d 2026-12-17 X=%.2f Y=%.2f Z=%.2f stdL=93 stdA=-0.5 stdB=2 stdl=91 "
                      "stda=-1 stdb=1.5 dE=1 dEh=1",
                      i % 10000, tristimulus(random), tristimulus(random), tristimulus(random));
        instrument::Get_sample(line, store::Lsample[i]);
    }
    store::SaveCacheToFile(path.string());
    store::releaseTable();
    return path.string();
}

template <typename Step>
double milliseconds(Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    QApplication::processEvents();  // the repaint belongs to what the operator waits for
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    if (runtime::InitUserInterface(argc, argv) < 0) return 1;
    if (app::startUp(VEXA_UIR_FILE) < 0) return 1;
    runtime::DisplayPanel(ui::panelHandle);
    QApplication::processEvents();
    const std::string project = makeProject();

    const double open = milliseconds([&] { commands::openProject(project); });
    for (int k = 1; k <= store::AllSample; ++k) {
        runtime::SetTreeItemMark(ui::panelHandle, PANEL_TREE, k, 1);
    }
    const double table = milliseconds([] {
        views::CheckTABLE(ui::panelHandle, PANEL_CHECKBOX_4, runtime::EVENT_COMMIT, nullptr, 0, 0);
    });
    const double selectNone = milliseconds([] { commands::SelectNone(0, 0, nullptr, 0); });
    const double selectAll = milliseconds([] { commands::SelectAll(0, 0, nullptr, 0); });
    views::chooseSample(1);
    const double recalculate = milliseconds([] {
        commands::RECACLE(ui::panelHandle, PANEL_COMMANDBUTTON, runtime::EVENT_COMMIT, nullptr, 0,
                          0);
    });
    int items = 0;
    runtime::GetNumTreeItems(ui::panelHandle, PANEL_TREE, items);
    std::printf("samples                           %d (tree items %d)\n", store::AllSample, items);
    std::printf("open project + tree + empty table %8.1f ms (target 500)\n", open);
    std::printf("table view of all samples checked %8.1f ms (target 500)\n", table);
    std::printf("RECACLE + detail view             %8.1f ms (target 200)\n", recalculate);
    std::printf("全不选 / 全选 of every sample       %8.1f / %.1f ms (target 50)\n", selectNone,
                selectAll);
    runtime::DiscardPanel(ui::panelHandle);
    std::filesystem::remove(project);
    return 0;
}
