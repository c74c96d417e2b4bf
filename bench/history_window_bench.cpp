// The history window at a lab's scale: 报表 > 历史记录 on a large history (the lab-scale
// benchmark's 4,000,000-row SQLite history unless VEXA_BENCH_HISTORY names another), from the
// menu to its first rows painted, beside a plain QSqlQueryModel in a QTableView on the same query
// (the same columns, order and first page), alternated, the median of five; then how long the
// count line takes to give the real total.
//   QT_QPA_PLATFORM=offscreen build/.../bench/history_window_bench
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/startup.h"
#include "commands/history_view.h"
#include "history/history_columns.h"
#include "history/location.h"
#include "runtime/user_interface.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"

namespace {

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The menu to the first page painted.
double openHistoryWindow() {
    QAction* action =
        runtime::menuItemAction(runtime::menuBarShown(ui::panelHandle), MAINBAR_REPORT_HISTORY);
    const auto start = std::chrono::steady_clock::now();
    action->trigger();
    QApplication::processEvents();
    runtime::panelWindow(ui::panel4Handle)->repaint();
    const double ms = since(start);
    runtime::HidePanel(ui::panel4Handle);
    return ms;
}

// Plain Qt: the same first page of the same query in a table, painted.
double plainFirstPage(const QString& sqlitePath) {
    const auto start = std::chrono::steady_clock::now();
    double ms = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "plain");
        db.setDatabaseName(sqlitePath);
        db.open();
        QStringList columns;
        for (const history::Column& c : history::kColumns)
            columns << c.name;
        QSqlQueryModel model;
        model.setQuery(QString("SELECT %1 FROM measurements ORDER BY measured, recorded, sample "
                               "LIMIT 500")
                           .arg(columns.join(", ")),
                       db);
        QTableView view;
        view.setModel(&model);
        view.resize(900, 300);
        view.show();
        QApplication::processEvents();
        view.repaint();
        ms = since(start);
        db.close();
    }
    QSqlDatabase::removeDatabase("plain");
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    const QString history = qEnvironmentVariableIsSet("VEXA_BENCH_HISTORY")
                                ? qEnvironmentVariable("VEXA_BENCH_HISTORY")
                                : QDir::temp().filePath("vexa_lab_scale/h4000000.sqlite");
    const auto location =
        history::parseLocation(history.contains("://") ? history : "sqlite://" + history);
    if (!location || location->kind != history::Location::Kind::Sqlite) {
        std::fprintf(stderr, "history_window_bench: an SQLite history is needed (%s)\n",
                     qPrintable(history));
        return 1;
    }
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    qputenv("VEXA_HISTORY", ("sqlite://" + location->sqlitePath).toUtf8());
    if (runtime::InitUserInterface(argc, argv) < 0 || app::startUp(VEXA_UIR_FILE) < 0) return 1;
    runtime::DisplayPanel(ui::panelHandle);
    openHistoryWindow();  // warm: the file's pages in the cache, as a lab's workstation has them
    commands::finishHistorySearch();
    std::vector<double> ours, plain;
    for (int i = 0; i < 5; ++i) {
        ours.push_back(openHistoryWindow());
        commands::finishHistorySearch();
        plain.push_back(plainFirstPage(location->sqlitePath));
    }
    const auto start = std::chrono::steady_clock::now();
    QAction* action =
        runtime::menuItemAction(runtime::menuBarShown(ui::panelHandle), MAINBAR_REPORT_HISTORY);
    action->trigger();
    commands::finishHistorySearch();
    const double counted = since(start);
    QString summary;
    runtime::GetCtrlVal(ui::panel4Handle, PANEL_4_SUMMARY, summary);
    std::printf(
        "history window, first rows painted   %8.1f ms   plain QSqlQueryModel %8.1f ms"
        "   %.2fx\n",
        median(ours), median(plain), median(ours) / median(plain));
    std::printf("the count line given                 %8.1f ms   (%s)\n", counted,
                qPrintable(summary));
    return 0;
}
