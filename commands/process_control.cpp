#include "commands/process_control.h"

#include <QCoreApplication>
#include <functional>

#include <QCompleter>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "color/formula.h"
#include "color/named_standard.h"
#include "color/settings_record.h"
#include "commands/history_recording.h"
#include "commands/history_view.h"
#include "commands/report_commands.h"
#include "history/history_database.h"
#include "history/history_statistics.h"
#include "history/standards_library.h"
#include "history/tiles_library.h"
#include "process/spc_analysis.h"
#include "report/process_control_report.h"
#include "runtime/callbacks.h"
#include "runtime/dialogs.h"
#include "runtime/graph_operations.h"
#include "runtime/graph_widget.h"
#include "runtime/long_action.h"
#include "runtime/printing.h"
#include "runtime/table_operations.h"
#include "runtime/user_interface.h"
#include "store/sample_table.h"
#include "text/core_words.h"
#include "text/text.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "usecases/chart_series.h"
#include "usecases/history_in_force.h"
#include "views/control_chart_view.h"
#include "views/view_area.h"

namespace commands {
namespace {

// The window's and its messages' title, in the reader's language.
QString processTitle() {
    return QCoreApplication::translate("process", "过程控制");
}

// A text of process control's in `w`: the window's in the program's language, the page's in the
// report's.
QString say(text::Wording w, const char* source) {
    return text::worded(w, "process", source);
}

// What is charted: the series, a name for each point, where each point came from, and the
// tolerances it is judged by.
struct Charted {
    process::Series series;
    std::vector<QString> names;
    std::vector<int> samples;              // the open table's sample (from 1) of each point
    std::string project;                   // the open project they belong to
    std::vector<history::SeriesRow> rows;  // or the history's row
    std::function<QString(text::Wording)> describe;  // the source in words
    QString nothingCharted;                          // why nothing is charted, where nothing is
    color::CtrlRecord ctrl{};
    process::Analysis analysis;
};
// Null until the first chart is shown. A compute that fails or is cancelled leaves the former
// result here, matching what the window still displays.
std::unique_ptr<Charted> charted;

int panel() {
    return ui::panel5Handle;
}

QString text(int control) {
    QString value;
    runtime::GetCtrlVal(panel(), control, value);
    return value.trimmed();
}

process::Quantity chosenQuantity() {
    int k = 0;
    runtime::GetCtrlVal(panel(), PANEL_5_QUANTITY, k);
    // The clamp keeps the index within the first four quantities whatever the control holds: -1
    // gives 0 and 7 gives 3.
    return process::kQuantities[static_cast<std::size_t>(std::clamp(k, 0, 3))];
}

QString quantityName(const Charted& c) {
    return QString::fromStdString(
        process::quantityName(c.analysis.quantity, color::formulaChoice(c.ctrl)));
}

// The open project's samples in their order; nothing (said) without one.
std::unique_ptr<Charted> projectSeries() {
    if (!store::Lsample || store::AllSample < 1) {
        runtime::MessagePopup(processTitle(),
                              QCoreApplication::translate("process", "请打开文件，或选择历史记录"));
        return nullptr;
    }
    auto c = std::make_unique<Charted>();
    c->ctrl = color::Ctrl;
    usecases::NamedSeries named = usecases::seriesOfProject(store::openSamples(), c->ctrl);
    c->series = std::move(named.series);
    c->names = std::move(named.names);
    for (int k = 1; k <= store::AllSample; ++k)
        c->samples.push_back(k);
    c->project = store::FileName;
    const QString path = QDir::toNativeSeparators(text::fromPath(store::FileName));
    const int samples = store::AllSample;
    c->describe = [path, samples](text::Wording w) {
        return say(w, QT_TRANSLATE_NOOP("process", "本工程 %1   %2 个样品")).arg(path).arg(samples);
    };
    return c;
}

// Why rows of the history chart nothing: none found, one alone (limits need two), or rows judged
// against more than one standard with none chosen (one chart holds one standard's samples).
QString emptyHistoryReason(const Charted& c, const QString& standard, const QString& from,
                           const QString& to) {
    if (c.rows.empty()) {
        return standard.isEmpty()
                   ? QCoreApplication::translate("process", "历史记录中 %1 至 %2 没有记录")
                         .arg(from, to)
                   : QCoreApplication::translate("process",
                                                 "历史记录中 %1 至 %2 没有按标准“%3”判定的记录")
                         .arg(from, to, standard);
    }
    if (standard.isEmpty()) {
        QStringList standards;
        for (const history::SeriesRow& row : c.rows) {
            const QString name = row.standard.isEmpty()
                                     ? QCoreApplication::translate("process", "（无名称的标准）")
                                     : row.standard;
            if (!standards.contains(name)) standards << name;
            if (standards.size() > 3) break;
        }
        if (standards.size() > 1) {
            return QCoreApplication::translate(
                       "process",
                       "这些记录按不同的标准判定（%1%"
                       "2）：一张控制图只画一个标准的样品，请在“标准”中选一个")
                .arg(standards.mid(0, 3).join(QCoreApplication::translate("process", "、")),
                     standards.size() > 3 ? "…" : "");
        }
    }
    if (c.rows.size() < 2)
        return QCoreApplication::translate("process", "只有 1 条记录：控制限至少要从 2 个点算出");
    return {};
}

// The history's rows of the standard named (any, when none is) between the dates, by date; the
// standard's own tolerances where the library has it. Nothing (said) when they cannot be read.
std::unique_ptr<Charted> historySeries() {
    history::Filter filter;
    filter.standard = text(PANEL_5_STANDARD);
    filter.from = text(PANEL_5_FROM);
    filter.to = text(PANEL_5_TO);
    for (const QString& date : {filter.from, filter.to}) {
        if (!date.isEmpty() && !QDate::fromString(date, "yyyy-MM-dd").isValid()) {
            runtime::MessagePopup(
                processTitle(), QCoreApplication::translate("process", "日期的写法是 2026-12-17"));
            return nullptr;
        }
    }
    const QString folder = QDir::currentPath();
    auto found = std::make_shared<std::optional<std::vector<history::SeriesRow>>>();
    auto problem = std::make_shared<QString>();
    if (!runtime::runLongAction(processTitle(),
                                QCoreApplication::translate("process", "正在读取历史记录…"), [=] {
                                    usecases::HistoryFailure failure;
                                    *found = usecases::findHistorySeries(folder, filter, failure);
                                    *problem = historyProblemText(failure);
                                })) {
        return nullptr;
    }
    if (!*found) {
        runtime::MessagePopup(
            processTitle(),
            QCoreApplication::translate("process", "历史记录无法读取：") + *problem);
        return nullptr;
    }
    auto c = std::make_unique<Charted>();
    c->ctrl = color::Ctrl;
    if (!filter.standard.isEmpty()) {
        if (const auto named = history::findStandard(folder, filter.standard, 0))
            c->ctrl = color::judgedBy(color::Ctrl, *named);
    }
    c->rows = std::move(**found);
    usecases::NamedSeries named = usecases::seriesOfHistory(c->rows, c->ctrl);
    c->series = std::move(named.series);
    c->names = std::move(named.names);
    const auto from = [filter](text::Wording w) {
        return filter.from.isEmpty() ? say(w, QT_TRANSLATE_NOOP("process", "最早")) : filter.from;
    };
    const auto to = [filter](text::Wording w) {
        return filter.to.isEmpty() ? say(w, QT_TRANSLATE_NOOP("process", "最新")) : filter.to;
    };
    const std::size_t rows = c->rows.size();
    c->describe = [filter, from, to, rows](text::Wording w) {
        return say(w, QT_TRANSLATE_NOOP("process", "历史记录   标准 %1   %2 至 %3   %4 条"))
            .arg(filter.standard.isEmpty() ? say(w, QT_TRANSLATE_NOOP("process", "（未选）"))
                                           : filter.standard,
                 from(w), to(w))
            .arg(rows);
    };
    const text::Wording shown = text::wordingInForce();
    c->nothingCharted = emptyHistoryReason(*c, filter.standard, from(shown), to(shown));
    return c;
}

// The figures as the window and the page give them: "CL  0.2300", then the caveat.
QStringList figureLines(const process::Analysis& analysis, text::Wording w) {
    QStringList lines;
    for (const process::Figure& figure : process::figuresOf(analysis)) {
        lines << QString("%1  %2").arg(text::coreTextIn(w, figure.label),
                                       QString::fromStdString(process::figureText(figure)));
    }
    if (const std::string caveat = process::capabilityCaveat(analysis); !caveat.empty())
        lines << text::coreTextIn(w, caveat);
    return lines;
}

// The quantity and what it is held to: "dL*   容差 ±0.10" or "CMC(2:1)   合格限 1.00".
QString quantityLine(const Charted& c, text::Wording w) {
    const double tolerance = process::toleranceOf(c.analysis.quantity, c.ctrl);
    return c.analysis.quantity == process::Quantity::Judged
               ? say(w, QT_TRANSLATE_NOOP("process", "量: %1   合格限 %2"))
                     .arg(quantityName(c))
                     .arg(tolerance, 0, 'f', 2)
               : say(w, QT_TRANSLATE_NOOP("process", "量: %1   容差 ±%2"))
                     .arg(quantityName(c))
                     .arg(tolerance, 0, 'f', 2);
}

// The checks of a check tile (the one named in 标准, or the only one there is) between the
// dates, oldest first: each check's ΔE*ab from the tile's certified values as the judged
// difference, held to the tile's tolerance, so a meter that drifts is seen before it fails.
std::unique_ptr<Charted> tileSeries() {
    const QString folder = QDir::currentPath();
    const auto tiles = history::libraryTiles(folder);
    if (!tiles) {
        runtime::MessagePopup(
            processTitle(),
            QCoreApplication::translate("process", "校验砖无法读取：") + tiles.message());
        return nullptr;
    }
    QString name = text(PANEL_5_STANDARD);
    if (name.isEmpty() && tiles->size() == 1) name = tiles->front().name;
    const auto tile = std::find_if(tiles->begin(), tiles->end(),
                                   [&](const history::Tile& t) { return t.name == name; });
    auto c = std::make_unique<Charted>();
    c->describe = [name](text::Wording w) {
        return say(w, QT_TRANSLATE_NOOP("process", "校验砖 %1"))
            .arg(name.isEmpty() ? say(w, QT_TRANSLATE_NOOP("process", "（未选）")) : name);
    };
    if (tile == tiles->end()) {
        c->nothingCharted =
            tiles->empty() ? QCoreApplication::translate("process", "库中没有校验砖")
                           : QCoreApplication::translate("process", "请在“标准”中写上校验砖的名称");
        return c;
    }
    const auto checks = history::tileChecks(folder, name, text(PANEL_5_FROM), text(PANEL_5_TO));
    if (!checks) {
        runtime::MessagePopup(
            processTitle(),
            QCoreApplication::translate("process", "校验记录无法读取：") + checks.message());
        return nullptr;
    }
    c->ctrl.dEPass = tile->tolerance;
    for (const history::TileCheck& check : *checks) {
        c->series.differences.push_back({check.reading.L - tile->certified.L,
                                         check.reading.a - tile->certified.a,
                                         check.reading.b - tile->certified.b});
        c->series.judged.push_back(check.dE);
        c->names.push_back(QDateTime::fromString(check.checkedAt, Qt::ISODate)
                               .toLocalTime()
                               .toString("MM-dd HH:mm"));
    }
    const std::size_t count = checks->size();
    c->describe = [tileOf = std::move(c->describe), count](text::Wording w) {
        return tileOf(w) + say(w, QT_TRANSLATE_NOOP("process", "   %1 次校验")).arg(count);
    };
    if (checks->empty())
        c->nothingCharted = QCoreApplication::translate("process", "这块校验砖还没有校验记录");
    return c;
}

void show(std::unique_ptr<Charted> c) {
    const int p = panel();
    if (!c) return;
    if (c->nothingCharted.isEmpty() && c->series.size() < 2)
        c->nothingCharted =
            QCoreApplication::translate("process", "只有 1 个样品：控制限至少要从 2 个点算出");
    if (!c->nothingCharted.isEmpty()) {
        // Nothing drawn that would read as a result, and the reason where the figures stand.
        runtime::SetCtrlVal(p, PANEL_5_SUMMARY,
                            c->describe(text::wordingInForce()) + "   " + c->nothingCharted);
        runtime::DeleteGraphPlot(p, PANEL_5_CHART, runtime::VAL_ALL_PLOTS);
        runtime::SetCtrlVal(p, PANEL_5_FIGURES, c->nothingCharted);
        runtime::SetTableModel(p, PANEL_5_VIOLATIONS, new views::ViolationTableModel({}), false);
        charted.reset();
        return;
    }
    c->analysis = process::analyse(c->series, chosenQuantity(), c->ctrl);
    std::vector<views::ViolationTableModel::Row> violations =
        views::violationRows(c->analysis, c->names);
    runtime::SetCtrlVal(p, PANEL_5_SUMMARY,
                        c->describe(text::wordingInForce()) + "   " +
                            quantityLine(*c, text::wordingInForce()) +
                            QCoreApplication::translate("process", "   违反判异规则的点 %1 个")
                                .arg(violations.size()));
    views::drawControlChart(p, PANEL_5_CHART, c->analysis, quantityName(*c));
    runtime::SetCtrlVal(p, PANEL_5_FIGURES,
                        figureLines(c->analysis, text::wordingInForce()).join('\n'));
    runtime::SetTableModel(p, PANEL_5_VIOLATIONS,
                           new views::ViolationTableModel(std::move(violations)), false);
    // 序号, 样品名称, 规则 as narrow as they read; 说明 takes the rest.
    const int widths[] = {48, 80, 56, 400};
    for (int column = 0; column < 4; ++column)
        runtime::SetTableColumnWidth(p, PANEL_5_VIOLATIONS, column + 1, widths[column]);
    charted = std::move(c);
}

void compute() {
    int source = 0;
    runtime::GetCtrlVal(panel(), PANEL_5_SOURCE, source);
    runtime::BusyCursor busy;
    show(source == 0 ? projectSeries() : source == 1 ? historySeries() : tileSeries());
}

const views::ViolationTableModel* shownViolations() {
    return qobject_cast<const views::ViolationTableModel*>(
        runtime::tableModel(panel(), PANEL_5_VIOLATIONS));
}

QStringList violationLines(const Charted& c, text::Wording w) {
    QStringList lines;
    for (const auto& row : views::violationRows(c.analysis, c.names)) {
        lines << say(w, QT_TRANSLATE_NOOP("process", "%1   %2   规则 %3   %4"))
                     .arg(row.position)
                     .arg(row.name, views::ViolationTableModel::rulesText(row),
                          views::ViolationTableModel::meaningText(row, w));
    }
    return lines;
}

}  // namespace

namespace {

// 标准 offers the library's standards as it is typed in, any part of a name finding it, as the
// main window's choice does (the local copy: no wait for a lab that is away).
void offerLibraryStandards() {
    auto* field = qobject_cast<QLineEdit*>(runtime::controlWidget(panel(), PANEL_5_STANDARD));
    if (!field) return;
    QStringList names;
    const auto standards = history::libraryStandards(QDir::currentPath(), false);
    for (const color::NamedStandard& s : standards.value_or(std::vector<color::NamedStandard>{}))
        names << QString::fromStdString(s.name);
    auto* completer = new QCompleter(names, field);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    if (QCompleter* old = field->completer()) old->deleteLater();
    field->setCompleter(completer);
    // A standard picked from the list charts at once.
    QObject::connect(completer, qOverload<const QString&>(&QCompleter::activated), field,
                     [] { compute(); });
}

}  // namespace

void ShowProcessControl(int, int, void*, int) {
    runtime::DisplayPanel(panel());
    offerLibraryStandards();
    compute();
}

int processControlShow(int, int, int event, void*, int, int) {
    if (event == runtime::EVENT_COMMIT) compute();
    return 0;
}

int processControlViolations(int, int, int event, void*, int row, int) {
    if (event != runtime::EVENT_LEFT_CLICK || !charted) return 0;
    const views::ViolationTableModel* model = shownViolations();
    if (!model || row < 0 || row >= static_cast<int>(model->rows().size())) return 0;
    const auto point =
        static_cast<std::size_t>(model->rows()[static_cast<std::size_t>(row)].position - 1);
    if (point < charted->samples.size()) {
        // Another project opened since, or samples deleted: only a sample still there.
        const int sample = charted->samples[point];
        if (store::FileName != charted->project || sample > store::AllSample) return 0;
        views::showView(views::View::Detail);
        views::chooseSample(sample);
        // The window is as large as the main one and stands above it: it steps aside so the
        // sample is seen, and 报表 > 过程控制 brings the chart back.
        runtime::HidePanel(panel());
        runtime::ShowStatusMessage(
            ui::panelHandle,
            QCoreApplication::translate("process",
                                        "过程控制第 %1 点：样品 %2（报表 > 过程控制 回到控制图）")
                .arg(point + 1)
                .arg(charted->names[point]),
            10000);
    } else if (point < charted->rows.size()) {
        const history::HistoryRow chosen = charted->rows[point].asHistoryRow();
        runtime::HidePanel(panel());  // steps aside for the project it opens
        showHistoryRow(chosen);
    }
    return 0;
}

int processControlPrint(int, int, int event, void*, int, int) {
    if (event != runtime::EVENT_COMMIT) return 0;
    if (!charted) {
        runtime::MessagePopup(processTitle(), QCoreApplication::translate("process", "请先计算"));
        return 0;
    }
    auto* graph =
        qobject_cast<runtime::GraphWidget*>(runtime::controlWidget(panel(), PANEL_5_CHART));
    const text::Wording w = text::reportWording(QDir::currentPath());
    const report::ProcessControlReport document(
        {charted->describe(w), quantityLine(*charted, w),
         say(w, QT_TRANSLATE_NOOP("process", "判定公式: %1"))
             .arg(QString::fromStdString(
                 color::formulaFactors(color::formulaChoice(charted->ctrl))))},
        figureLines(charted->analysis, w), violationLines(*charted, w), w,
        [graph](QPainter& painter, const QRect& area, int dpi) {
            if (graph) runtime::drawGraphOnPaper(*graph, painter, area, dpi);
        });
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QCoreApplication::translate("process", "过程控制报告"));
    const QString stem = charted->rows.empty() && store::Lsample
                             ? QFileInfo(text::fromPath(store::FileName)).completeBaseName()
                             : QCoreApplication::translate("process", "历史记录");
    printer.setOutputFileName(
        besideTheProject(stem + QCoreApplication::translate("process", "-过程控制")));
    if (!runtime::dialogService().printDialog(printer) || !mayPrintTo(printer, processTitle()))
        return 0;
    bool printed = false;
    {
        runtime::BusyCursor busy;
        printed = document.print(printer);
    }
    runtime::MessagePopup(processTitle(), printedMessage(printer, printed));
    return 0;
}

void forgetProcessControl() {
    // From here until the next compute, printing asks for one first and clicks on violations are
    // ignored. The window's contents are not cleared.
    charted.reset();
}

int processControlPanel(int p, int event, void*, int, int) {
    // Closing only hides the window; the stored result stays.
    if (event == runtime::EVENT_CLOSE) runtime::HidePanel(p);
    return 0;
}

}  // namespace commands
