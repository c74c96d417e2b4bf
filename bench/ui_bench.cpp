// Timings of the desktop program on a project of 100,000 samples, through the real callbacks
// on the offscreen platform, each beside what plain Qt takes for the same picture in the same
// run: opening the project (tree and detail view), the tree alone, the table view of all
// samples with its statistics rows, the statistics graph of all seven quantities, 全选/全不选,
// 重新计算, and the memory the open project costs per sample. Each figure includes the repaint.
//   QT_QPA_PLATFORM=offscreen build/.../bench/ui_bench
#include <QAbstractTableModel>
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTableView>
#include <QTreeWidget>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/startup.h"
#include "bench/bench_project.h"
#include "commands/project_commands.h"
#include "commands/selection_commands.h"
#include "commands/standard_commands.h"
#include "runtime/callbacks.h"
#include "runtime/tree_operations.h"
#include "runtime/user_interface.h"
#include "store/sample_table.h"
#include "text/text.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/graph_view.h"
#include "views/table_view.h"
#include "views/tree_view.h"
#include "views/view_area.h"

namespace {

// The bars in main() are meant for this size. The loops and the memory figure below count with
// store::AllSample instead, so they follow the project that is open.
constexpr int kSamples = 100000;

std::string makeProject() {
    // A fixed name in the temporary folder. The path is handed back because main() opens the file,
    // names the plain tree's root after it and removes it at the end.
    return bench::writeProject(std::filesystem::temp_directory_path() / "vexa_ui_bench.col",
                               kSamples, 5.0, 95.0);
}

// Runs the step once, with no averaging and no warm-up. What the step does first, such as building
// a cache, is therefore in its figure, and the order of the calls in main() matters.
template <typename Step>
double milliseconds(Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    QApplication::processEvents();  // the repaint belongs to what the operator waits for
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Resident memory of this process, in bytes.
long residentBytes() {
    // statm is one line of numbers split by blanks, counted in pages. The second is the resident
    // set, so 25,600 pages at 4096 bytes come out as 104,857,600 bytes. An unreadable file or a
    // short line gives 0.
    QFile status("/proc/self/statm");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4096 : 0;
}

// QWidget::repaint() paints before it returns, where update() would only queue the work. A hidden
// widget is not painted at all, so the view that holds the control has to be showing first.
void repaint(int control) {
    runtime::controlWidget(ui::panelHandle, control)->repaint();
}

// Plain Qt: a table model that reads the sample table on demand, nine columns.
class PlainModel final : public QAbstractTableModel {
  public:
    int rowCount(const QModelIndex& = {}) const override { return store::AllSample; }
    int columnCount(const QModelIndex& = {}) const override { return 9; }
    // Called by the view for the cells it needs, so nothing is formatted ahead. Roles other than
    // the display text get an empty QVariant, which leaves fonts, colours and alignment to Qt's
    // defaults.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        const store::Sample& s = store::Lsample[index.row()];
        if (index.column() == 0) return text::fromGbk(s.name);
        // Indexed by column. Entry 0 is only a filler, as column 0 has already returned the name,
        // and column 1 shows 0.00. Column 2 is thus Lstar and column 8 dEstar, which must agree
        // with columnCount().
        const double values[] = {0,        0,        s.Lstar,  s.astar, s.bstar,
                                 s.dLstar, s.dastar, s.dbstar, s.dEstar};
        return QString::number(values[index.column()], 'f', 2);
    }
};

// One line of the printed report. The bar is text because it is only printed beside the figures
// and never compared with them.
struct Row {
    const char* what;
    double ours;
    double plain;  // < 0: no plain-Qt counterpart
    const char* bar;
};

}  // namespace

int main(int argc, char** argv) {
    if (runtime::InitUserInterface(argc, argv) < 0) return 1;
    if (app::startUp(VEXA_UIR_FILE) < 0) return 1;
    // The panel is shown and its first events are handled before any clock starts, so the window's
    // first appearance is not charged to opening the project.
    runtime::DisplayPanel(ui::panelHandle);
    QApplication::processEvents();
    const std::string project = makeProject();
    QApplication::processEvents();
    // Taken after the project file is written, so that what the writing leaves in memory is not
    // counted as the cost of the open project.
    const long before = residentBytes();

    // Sample 1 is chosen inside the step, because the figure covers the detail view as well as the
    // tree. Both controls are then painted at once.
    const double open = milliseconds([&] {
        commands::openProject(project);
        views::chooseSample(1);
        repaint(PANEL_TREE);
        repaint(PANEL_TOLERANCE_PLOT);
    });
    // Read before the other views are timed and before the plain widgets exist, otherwise their
    // memory would be divided among the samples too.
    const long after = residentBytes();
    // The project is already open here, so this is the tree's share alone, comparable with the
    // plain tree built below.
    const double tree = milliseconds([] {
        views::MapTree(store::FileName);
        repaint(PANEL_TREE);
    });
    // None comes before all, so that the timing of 全选 starts from a tree without checks, as the
    // plain one does.
    const double selectNone = milliseconds([] { commands::SelectNone(0, 0, nullptr, 0); });
    const double selectAll = milliseconds([] { commands::SelectAll(0, 0, nullptr, 0); });
    const double table = milliseconds([] {
        views::CheckTABLE(ui::panelHandle, PANEL_CHECKBOX_4, runtime::EVENT_COMMIT, nullptr, 0, 0);
        repaint(PANEL_TABLE);
    });
    // Back to the table with nothing changed: its statistics are kept.
    views::showView(views::View::Detail);
    // The same call as before, so the difference between the two figures is what the first showing
    // had to work out.
    const double tableAgain = milliseconds([] {
        views::CheckTABLE(ui::panelHandle, PANEL_CHECKBOX_4, runtime::EVENT_COMMIT, nullptr, 0, 0);
        repaint(PANEL_TABLE);
    });
    views::showView(views::View::Graph);
    runtime::HidePanel(ui::panel2Handle);
    // Every quantity is switched on before the clock starts, so the drawing covers seven curves,
    // as many as the plain graph draws.
    for (int box : {PANEL_2_CHECKBOX, PANEL_2_CHECKBOX_2, PANEL_2_CHECKBOX_3, PANEL_2_CHECKBOX_4,
                    PANEL_2_CHECKBOX_5, PANEL_2_CHECKBOX_6, PANEL_2_CHECKBOX_7}) {
        runtime::SetCtrlVal(ui::panel2Handle, box, 1);
    }
    const double graph = milliseconds([] {
        views::Display_Graph2(1);
        repaint(PANEL_GRAPH_2);
    });
    // Read while the graph view is up. The plain canvas takes this size, so both pictures have the
    // same number of pixels.
    const QSize graphSize = runtime::controlWidget(ui::panelHandle, PANEL_GRAPH_2)->size();
    views::showView(views::View::Detail);
    // Back to the detail view with a sample chosen, outside the clock, since the recalculation
    // figure includes that view but not the switch to it.
    views::chooseSample(1);
    const double recalculate = milliseconds([] {
        commands::RECACLE(ui::panelHandle, PANEL_COMMANDBUTTON, runtime::EVENT_COMMIT, nullptr, 0,
                          0);
    });

    // The same pictures in plain Qt, in this run.
    QTreeWidget plainTree;
    plainTree.resize(runtime::controlWidget(ui::panelHandle, PANEL_TREE)->size());
    plainTree.show();
    // The items are collected under a root that is not yet in the tree, so the widget hears of
    // them once and not 100,000 times. The root owns its children and the tree owns the root,
    // which is why nothing is deleted here.
    const double plainTreeBuilt = milliseconds([&] {
        auto* root = new QTreeWidgetItem(QStringList{QString::fromStdString(project)});
        QList<QTreeWidgetItem*> items;
        items.reserve(store::AllSample);
        for (int k = 0; k < store::AllSample; ++k) {
            auto* item = new QTreeWidgetItem(QStringList{text::fromGbk(store::Lsample[k].name)});
            item->setCheckState(0, Qt::Unchecked);
            items.append(item);
        }
        root->addChildren(items);
        plainTree.addTopLevelItem(root);
        root->setExpanded(true);
        plainTree.repaint();
    });
    // Each box was created unchecked above, so each call is a real change and the tree is told of
    // it item by item.
    const double plainCheckAll = milliseconds([&] {
        QTreeWidgetItem* root = plainTree.topLevelItem(0);
        for (int k = 0; k < root->childCount(); ++k)
            root->child(k)->setCheckState(0, Qt::Checked);
        plainTree.repaint();
    });
    // Declared before the table, so it is destroyed after it; the view does not own its model.
    PlainModel plainModel;
    QTableView plainTable;
    plainTable.resize(runtime::controlWidget(ui::panelHandle, PANEL_TABLE)->size());
    plainTable.show();
    // Setting the model is inside the clock because the view lays out its rows and headers for it
    // then.
    const double plainTableShown = milliseconds([&] {
        plainTable.setModel(&plainModel);
        plainTable.repaint();
    });
    QImage canvas(graphSize, QImage::Format_RGB32);
    const double plainGraph = milliseconds([&] {
        QPainter painter(&canvas);
        painter.fillRect(canvas.rect(), Qt::black);
        QPen pen(Qt::red, 1);
        pen.setCosmetic(true);
        painter.setPen(pen);
        // One polygon with room for all samples, overwritten for each quantity, so the seven
        // curves cost a single allocation.
        QPolygonF line(store::AllSample);
        // Pointers to members, so one loop can read a different quantity on each pass.
        double store::Sample::*const fields[] = {&store::Sample::Lstar,  &store::Sample::astar,
                                                 &store::Sample::bstar,  &store::Sample::dLstar,
                                                 &store::Sample::dastar, &store::Sample::dbstar,
                                                 &store::Sample::dEstar};
        for (auto field : fields) {
            for (int k = 0; k < store::AllSample; ++k) {
                // The samples are spread over the width: on 800 pixels, sample 50,000 of 100,000
                // lands at x = 400. Zero lies at mid-height and y grows downwards, so a value of
                // 60 on a canvas 400 high is drawn at 200 - 60 = 140.
                line[k] = QPointF(k * canvas.width() / double(store::AllSample),
                                  canvas.height() / 2.0 - store::Lsample[k].*field);
            }
            painter.drawPolyline(line);
        }
    });

    int items = 0;
    // Printed in the heading, so a reader can see that the tree really held the samples when the
    // figures were taken.
    runtime::GetNumTreeItems(ui::panelHandle, PANEL_TREE, items);
    std::printf("samples %d (tree items %d)\n\n", store::AllSample, items);
    std::printf("%-44s %10s %10s %8s\n", "", "ours ms", "plain Qt", "bar");
    // Both table lines are set against the one plain figure, since plain Qt has no statistics to
    // keep.
    const Row rows[] = {
        {"open -> tree and detail view shown", open, -1, "250"},
        {"tree built", tree, plainTreeBuilt, "100"},
        {"全选 (check every sample)", selectAll, plainCheckAll, "50"},
        {"全不选", selectNone, -1, "50"},
        {"table of all samples, with statistics rows", table, plainTableShown, "50"},
        {"the same table again (statistics kept)", tableAgain, plainTableShown, "50"},
        {"statistics graph, all samples, 7 quantities", graph, plainGraph, "50"},
        {"重新计算 + detail view", recalculate, -1, "200"},
    };
    for (const Row& row : rows) {
        // The negative mark is printed as a dash, in a text column as wide as the numeric one, so
        // the columns stay aligned.
        if (row.plain < 0) {
            std::printf("%-44s %10.1f %10s %8s\n", row.what, row.ours, "-", row.bar);
        } else {
            std::printf("%-44s %10.1f %10.1f %8s\n", row.what, row.ours, row.plain, row.bar);
        }
    }
    // The cast makes this a floating-point division: 45,000,000 bytes more over 100,000 samples is
    // 450 B.
    std::printf("\nmemory with the project open: %.0f B per sample (bar 600)\n",
                static_cast<double>(after - before) / store::AllSample);
    runtime::DiscardPanel(ui::panelHandle);
    std::filesystem::remove(project);
    return 0;
}
