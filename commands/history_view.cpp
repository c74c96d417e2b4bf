#include "commands/history_view.h"

#include <QCoreApplication>

#include <QDate>
#include <QDir>
#include <QThreadPool>
#include <cmath>
#include <memory>

#include "color/formula.h"
#include "color/settings_record.h"
#include "color/verdicts.h"
#include "commands/history_recording.h"
#include "commands/project_commands.h"
#include "history/history_database.h"
#include "history/history_statistics.h"
#include "runtime/callbacks.h"
#include "runtime/dialogs.h"
#include "runtime/graph_operations.h"
#include "runtime/long_action.h"
#include "runtime/table_operations.h"
#include "runtime/user_interface.h"
#include "runtime/window_inbox.h"
#include "store/sample_date.h"
#include "store/sample_table.h"
#include "text/core_words.h"
#include "text/text.h"
#include "text/verdict_word.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "usecases/history_in_force.h"
#include "views/history_table_model.h"
#include "views/view_area.h"

namespace commands {
namespace {

// More rows than anyone reads in a table; the trend shows them all the same.
// The rows a page of the list reads as it is scrolled.
constexpr std::size_t kPage = 5000;

views::HistoryTableModel* shownRows() {
    return qobject_cast<views::HistoryTableModel*>(
        runtime::tableModel(ui::panel4Handle, PANEL_4_TABLE));
}

QString text(int control) {
    QString value;
    runtime::GetCtrlVal(ui::panel4Handle, control, value);
    return value.trimmed();
}

void drawTrend(const std::vector<history::HistoryRow>& rows) {
    const int panel = ui::panel4Handle;
    runtime::DeleteGraphPlot(panel, PANEL_4_TREND, runtime::VAL_ALL_PLOTS);
    if (rows.empty()) return;
    std::vector<double> values;
    values.reserve(rows.size());
    // One quantity for every row: the formula chosen now, against its limits.
    const color::FormulaChoice choice = color::formulaChoice(color::Ctrl);
    for (const history::HistoryRow& row : rows)
        values.push_back(history::differenceByFormula(row, choice));
    // Against the date measured (as days), rows of one day one above the other.
    std::vector<double> days;
    days.reserve(rows.size());
    for (const history::HistoryRow& row : rows)
        days.push_back(
            static_cast<double>(QDate::fromString(row.measured, "yyyy-MM-dd").toJulianDay()));
    const int plot = runtime::PlotXYInPane(
        panel, PANEL_4_TREND, days, values, 0xFFFFFF, 0,
        [](double day) { return QDate::fromJulianDay(std::llround(day)).toString("yyyy-MM-dd"); });
    runtime::SetPlotLabel(panel, PANEL_4_TREND, plot,
                          QString::fromStdString(color::formulaName(choice)));
    runtime::PlotLevel(panel, PANEL_4_TREND, color::Ctrl.dEPass, 0x5BD75B, 0, false,
                       QString("%1 %2")
                           .arg(text::verdictWord(color::Verdict::Pass))
                           .arg(color::Ctrl.dEPass, 0, 'f', 2));
    runtime::PlotLevel(panel, PANEL_4_TREND, color::Ctrl.dECast, 0xFFB040, 0, true,
                       QString("%1 %2")
                           .arg(text::verdictWord(color::Verdict::Cast))
                           .arg(color::Ctrl.dECast, 0, 'f', 2));
    runtime::SetGraphPointNames(panel, PANEL_4_TREND, [](std::size_t i) {
        const auto* model = shownRows();
        if (!model || i >= model->rows().size()) return QString();
        const history::HistoryRow& row = model->rows()[i];
        return QString("%1 %2").arg(row.sample, row.measured);
    });
}

// What a query found, or why it found nothing.
struct Found {
    QString problem;
    std::optional<std::vector<history::HistoryRow>> rows;
};

// The first rows shown at once; the rest follow.
constexpr std::size_t kFirstPage = 500;
// The newest search: results of an older one are dropped.
int searchGeneration = 0;

// The rest of a search's rows, on their way to the window's thread.
runtime::WindowInbox& results() {
    static auto* inbox = new runtime::WindowInbox();
    return *inbox;
}

QThreadPool& searches() {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool();
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

// Runs on a thread of its own, with its own connection.
void fetch(Found& found, const history::Filter& filter, const QString& folder) {
    usecases::HistoryFailure failure;
    found.rows = usecases::findHistoryRows(folder, filter, failure);
    found.problem = historyProblemText(failure);
}

// The count line: how many rows the search finds (all of them, however many are listed) and
// their verdicts, counted by the database.
void showCount(const std::optional<color::VerdictCounts>& counts, const QString& problem) {
    runtime::SetCtrlVal(
        ui::panel4Handle, PANEL_4_SUMMARY,
        counts ? QCoreApplication::translate("history", "共 %1 条   %2")
                     .arg(counts->total)
                     .arg(text::coreText(color::verdictCountsLine(*counts)))
               : QCoreApplication::translate("history", "历史记录无法读取：") + problem);
}

// Counts the search's rows beside the window.
void countRows(const history::Filter& filter, const QString& folder, int generation) {
    searches().start([filter, folder, generation] {
        usecases::HistoryFailure failure;
        auto counts = std::make_shared<std::optional<color::VerdictCounts>>(
            usecases::findHistoryVerdicts(folder, filter, failure));
        const QString problem = historyProblemText(failure);
        results().post([counts, problem, generation] {
            if (generation == searchGeneration) showCount(*counts, problem);
        });
    });
}

// The next page of the search's rows, after the `have` listed, read beside the window and
// added to the list (and the trend) when it comes.
void fetchPage(history::Filter filter, const QString& folder, int generation, std::size_t have) {
    filter.limit = kPage;
    filter.offset = static_cast<long long>(have);
    searches().start([filter, folder, generation] {
        const auto page = std::make_shared<Found>();
        fetch(*page, filter, folder);
        results().post([page, generation] {
            auto* model = shownRows();
            if (generation != searchGeneration || !model) return;
            if (!page->rows) {
                model->appendRows({}, true);
                runtime::SetCtrlVal(
                    ui::panel4Handle, PANEL_4_SUMMARY,
                    QCoreApplication::translate("history", "历史记录无法读取：") + page->problem);
                return;
            }
            const bool last = page->rows->size() < kPage;
            model->appendRows(std::move(*page->rows), last);
            drawTrend(model->rows());
        });
    });
}

// The first rows in the table and the trend; more as the list is scrolled.
void showFirstPage(Found& found, const history::Filter& filter, const QString& folder,
                   int generation) {
    const int panel = ui::panel4Handle;
    if (!found.rows) {
        runtime::SetTableModel(panel, PANEL_4_TABLE, new views::HistoryTableModel({}), false);
        drawTrend({});
        runtime::SetCtrlVal(
            panel, PANEL_4_SUMMARY,
            QCoreApplication::translate("history", "历史记录无法读取：") + found.problem);
        return;
    }
    const std::size_t n = found.rows->size();
    // A first page that is not full holds every row: counted here.
    const bool whole = n < kFirstPage;
    if (whole)
        showCount(history::verdictCountsOf(*found.rows), {});
    else
        runtime::SetCtrlVal(
            panel, PANEL_4_SUMMARY,
            QCoreApplication::translate("history", "已列出前 %1 条，正在计数…").arg(n));
    drawTrend(*found.rows);
    auto* model = new views::HistoryTableModel(std::move(*found.rows));
    if (!whole) {
        model->setFetcher([filter, folder, generation](std::size_t have) {
            fetchPage(filter, folder, generation, have);
        });
    }
    runtime::SetTableModel(panel, PANEL_4_TABLE, model, false);
    if (!whole) countRows(filter, folder, generation);
}

void search() {
    const int panel = ui::panel4Handle;
    history::Filter filter;
    // A name without wildcards is looked for anywhere in the sample's name.
    filter.namePattern = text(PANEL_4_NAME);
    if (!filter.namePattern.isEmpty() && !filter.namePattern.contains('%') &&
        !filter.namePattern.contains('_')) {
        filter.namePattern = "%" + filter.namePattern + "%";
    }
    // Who measured: a name without wildcards is that name.
    filter.operatorPattern = text(PANEL_4_OPERATOR);
    // The rows judged against that library standard (any version).
    filter.standard = text(PANEL_4_STANDARD).trimmed();
    filter.from = text(PANEL_4_FROM);
    filter.to = text(PANEL_4_TO);
    for (const QString& date : {filter.from, filter.to}) {
        if (!date.isEmpty() && !QDate::fromString(date, "yyyy-MM-dd").isValid()) {
            runtime::MessagePopup(
                QCoreApplication::translate("history", "历史记录"),
                QCoreApplication::translate("history", "日期的写法是 2026-12-17"));
            return;
        }
    }
    // The ring lists 全部, then the total verdicts in their order.
    int verdict = 0;
    runtime::GetCtrlVal(panel, PANEL_4_VERDICT, verdict);
    if (verdict > 0 && verdict <= static_cast<int>(color::kTotalVerdicts.size())) {
        filter.verdict = text::fromUtf8(
            color::verdictUtf8(color::kTotalVerdicts[static_cast<std::size_t>(verdict - 1)]));
    }
    const int generation = ++searchGeneration;
    const QString folder = QDir::currentPath();

    // The first page comes at once (the search runs beside the window, and the operator may give
    // up on it); the count follows from another thread, and the rest page by page as the list
    // is scrolled.
    filter.limit = kFirstPage;
    const auto first = std::make_shared<Found>();
    if (!runtime::runLongAction(QCoreApplication::translate("history", "历史记录"),
                                QCoreApplication::translate("history", "正在查询历史记录…"),
                                [first, filter, folder] { fetch(*first, filter, folder); })) {
        runtime::SetCtrlVal(panel, PANEL_4_SUMMARY,
                            QCoreApplication::translate("history", "查询已取消"));
        return;
    }
    filter.limit = 0;
    showFirstPage(*first, filter, folder, generation);
}

}  // namespace

void finishHistorySearch() {
    searches().waitForDone();
    results().deliverPending();
}

void ShowHistory(int, int, void*, int) {
    runtime::DisplayPanel(ui::panel4Handle);
    search();
}

int historySearch(int, int, int event, void*, int, int) {
    if (event == runtime::EVENT_COMMIT) search();
    return 0;
}

void showHistoryRow(const history::HistoryRow& chosen) {
    if (store::FileName != text::toPath(chosen.project)) openProject(text::toPath(chosen.project));
    if (store::FileName != text::toPath(chosen.project)) return;  // not opened (said)
    // The sample of that row shown: the same name, date and X, Y, Z.
    for (int k = 1; k <= store::AllSample; ++k) {
        const store::Sample& s = store::Lsample[k - 1];
        if (text::fromGbk(s.name) == chosen.sample &&
            QString::fromStdString(store::sampleDate(s)) == chosen.measured && s.X == chosen.X &&
            s.Y == chosen.Y && s.Z == chosen.Z) {
            views::showView(views::View::Detail);
            views::chooseSample(k);
            break;
        }
    }
}

int historyTable(int, int, int event, void*, int row, int) {
    if (event != runtime::EVENT_LEFT_DOUBLE_CLICK) return 0;
    const views::HistoryTableModel* model = shownRows();
    if (!model || row < 0 || row >= static_cast<int>(model->rows().size())) return 0;
    const history::HistoryRow chosen = model->rows()[static_cast<std::size_t>(row)];
    // The history window steps aside for the project it opens.
    runtime::HidePanel(ui::panel4Handle);
    showHistoryRow(chosen);
    return 0;
}

int historyPanel(int panel, int event, void*, int, int) {
    if (event == runtime::EVENT_CLOSE) runtime::HidePanel(panel);
    return 0;
}

}  // namespace commands
