// Timings of 报表 > 过程控制 on 100,000 history rows of one standard (a drifting process),
// through the real callbacks on the offscreen platform: the whole of what the operator waits
// for (the rows read, the analysis, the chart and the list drawn), and its parts.
//   QT_QPA_PLATFORM=offscreen build/.../bench/process_control_bench
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "app/startup.h"
#include "bench/timing.h"
#include "color/formula.h"
#include "commands/process_control.h"
#include "history/history_database.h"
#include "history/history_row.h"
#include "history/history_statistics.h"
#include "history/location.h"
#include "process/spc_analysis.h"
#include "runtime/graph_widget.h"
#include "runtime/user_interface.h"
#include "store/project_survey.h"
#include "store/sample_table.h"
#include "tests/support/drift_project.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"

namespace {

constexpr int kRows = 100000;
constexpr const char* kStandard = "白布 W-3";

using bench::milliseconds;

// 100,000 measurements of one library standard in the working folder's history.
bool fillHistory() {
    testsupport::writeDriftProject("drift.col", kRows);
    store::ProjectSurvey survey;
    if (store::loadProjectFile("drift.col", survey) != store::ProjectLoad::Loaded) return false;
    color::CtrlRecord ctrl{};
    ctrl.dEPass = 1, ctrl.dECast = 2, ctrl.dLTol = ctrl.daTol = ctrl.dbTol = 0.5;
    std::vector<history::HistoryRow> rows = history::rowsOf(
        QDir::current().absoluteFilePath("drift.col"), store::openSamples(), {}, ctrl);
    // Names unique per row (the meter's four-digit names repeat over 100,000), one standard.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].sample = QString("S%1").arg(i, 6, 10, QChar('0'));
        rows[i].standard = kStandard;
        rows[i].standardVersion = 1;
    }
    store::releaseTable();
    QString problem;
    const auto location = history::locateHistory(QDir::currentPath());
    if (!location) return false;
    auto db = history::HistoryDatabase::open(*location);
    if (!db || !db->add(rows)) {
        std::printf("cannot fill the history: %s\n", qPrintable(problem));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QTemporaryDir folder;
    folder.setAutoRemove(qEnvironmentVariableIsEmpty("VEXA_BENCH_KEEP"));  // to look at after
    QDir::setCurrent(folder.path());
    std::printf("in %s\n", qPrintable(folder.path()));
    if (!fillHistory()) return 1;
    if (app::startUp(VEXA_UIR_FILE) < 0) return 1;
    runtime::DisplayPanel(ui::panelHandle);
    QApplication::processEvents();

    // The parts: reading the rows, the analysis, the drawing of the chart alone.
    history::Filter filter;
    filter.standard = kStandard;
    std::vector<history::SeriesRow> rows;
    QString problem;
    std::optional<history::HistoryDatabase> db;
    const double openMs = milliseconds([&] {
        auto opened = history::HistoryDatabase::open(*history::locateHistory("."));
        if (opened) db.emplace(std::move(*opened));
    });
    const double firstReadMs = milliseconds([&] {
        if (db) rows = db->findSeries(filter).value_or(std::vector<history::SeriesRow>{});
    });
    const double readMs = milliseconds([&] {
        if (db) rows = db->findSeries(filter).value_or(std::vector<history::SeriesRow>{});
    });
    std::printf("read the rows the first time  %8.1f ms\n", firstReadMs);
    process::Analysis analysis;
    const double analyseMs = milliseconds([&] {
        const process::Series series =
            history::seriesOfRows(rows, color::formulaChoice(color::Ctrl));
        analysis = process::analyse(series, process::Quantity::DL, color::Ctrl);
    });

    // The whole: 报表 > 过程控制 on the history's rows of the standard, until it is painted.
    runtime::SetCtrlVal(ui::panel5Handle, PANEL_5_SOURCE, 1);
    runtime::SetCtrlVal(ui::panel5Handle, PANEL_5_STANDARD, QString(kStandard));
    auto* graph = qobject_cast<runtime::GraphWidget*>(
        runtime::controlWidget(ui::panel5Handle, PANEL_5_CHART));
    const double wholeMs = milliseconds([&] {
        commands::ShowProcessControl(0, 0, nullptr, ui::panelHandle);
        runtime::panelWindow(ui::panel5Handle)->repaint();
        QApplication::processEvents();
    });
    QImage image(graph->size(), QImage::Format_RGB32);
    const double paintMs = milliseconds([&] {
        QPainter painter(&image);
        graph->render(painter, image.rect());
    });
    std::printf("%d rows of one standard, %zu read, %zu violations\n", kRows, rows.size(),
                analysis.chart.violations.size());
    std::printf("open the history              %8.1f ms\n", openMs);
    std::printf("read the rows                 %8.1f ms\n", readMs);
    std::printf("series and analysis           %8.1f ms\n", analyseMs);
    std::printf("paint the chart (3 panes)     %8.1f ms\n", paintMs);
    std::printf("报表 > 过程控制, painted       %8.1f ms  (target 300)\n", wholeMs);
    runtime::DiscardPanel(ui::panelHandle);
    return 0;
}
