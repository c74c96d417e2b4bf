// Starts the desktop program's user interface in this process, optionally opens a project and
// clicks through it, and saves a picture of the main window: for the README and for looking at
// the layout on a machine without a display (QT_QPA_PLATFORM=offscreen).
//   screenshot OUTPUT.png [--uir VEXA-cm.uir] [--open PROJECT.col] [--check 2,3] [--show K]
//              [--check-all] [--first-start] [--table] [--graph] [--history HISTORY.png]
//              [--reading-panel] [--size 1600x1000] [--standard L,a,b] [--formula K] [--space
//              cie|hunter|xy|white]
//              [--drift N] [--process-control SPC.png] [--quantity K] [--print-process-control
//              SPC.pdf] [--batch-report BATCH.pdf]
//   --drift N writes drift.col (N near-white samples with a drift and a step) in the working
//   folder and opens it.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app/startup.h"
#include "app/window_state.h"
#include "commands/agreement_command.h"
#include "commands/average_command.h"
#include "commands/history_view.h"
#include "commands/process_control.h"
#include "commands/project_commands.h"
#include "commands/report_commands.h"
#include "commands/selection_commands.h"
#include "runtime/callbacks.h"
#include "runtime/scripted_dialogs.h"
#include "runtime/tree_operations.h"
#include "runtime/user_interface.h"
#include "tests/support/drift_project.h"
#include "ui/handles.h"
#include "ui/resources.h"
#include "ui/ui_constants.h"
#include "views/graph_view.h"

namespace {

// The program's definition: the one given, else beside this tool, else the program's own in
// the same build tree (the tool is built in tools/, the program in app/).
QString definitionFile(const QString& given) {
    if (!given.isEmpty()) return given;
    if (QFileInfo::exists(ui::definitionPath())) return ui::definitionPath();
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QString("../app/") + ui::kDefinitionFileName);
}

void settle() {
    for (int i = 0; i < 20; ++i)
        runtime::ProcessSystemEvents();
}

// A real click, as the operator would make it.
void click(int control, QPoint at = {}) {
    QWidget* widget = runtime::controlWidget(ui::panelHandle, control);
    if (auto* tree = qobject_cast<QAbstractScrollArea*>(widget)) {
        at = tree->viewport()->mapFrom(tree->parentWidget(), at);  // panel to viewport
        widget = tree->viewport();
    }
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? QPoint(8, 10) : at);
    settle();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: screenshot OUTPUT.png [--uir F] [--open P] [--check LIST] "
                     "[--show K] [--table]\n");
        return 2;
    }
    if (runtime::InitUserInterface(argc, argv) < 0) return 1;
    const QStringList args = QApplication::arguments();
    const auto option = [&](const QString& name) {
        const int at = static_cast<int>(args.indexOf(name));
        return at > 0 && at + 1 < args.size() ? args[at + 1] : QString();
    };
    const QString definition = definitionFile(option("--uir"));
    if (app::startUp(definition) < 0) {
        std::fprintf(stderr, "start-up failed\n");
        return 1;
    }
    runtime::DisplayPanel(ui::panelHandle);
    settle();
    if (args.contains("--first-start")) {  // the size the program opens at on this screen
        app::restoreWindowState();
        settle();
    }
    if (!option("--size").isEmpty()) {  // the window's content, WxH
        const QStringList size = option("--size").split('x');
        QWidget* window = runtime::panelWindow(ui::panelHandle);
        QWidget* content = runtime::controlFrame(ui::panelHandle, PANEL_TREE)->parentWidget();
        window->resize(window->size() + QSize(size.value(0).toInt() - content->width(),
                                              size.value(1).toInt() - content->height()));
        settle();
    }
    if (!option("--drift").isEmpty()) {
        testsupport::writeDriftProject("drift.col", option("--drift").toInt());
        commands::openProject("drift.col");
    }
    if (!option("--open").isEmpty()) commands::openProject(option("--open").toStdString());
    settle();
    if (!option("--standard").isEmpty()) {  // L,a,b typed into the box, then 重新计算
        const QStringList lab = option("--standard").split(',');
        const int fields[] = {PANEL_NUMERIC_7, PANEL_NUMERIC_8, PANEL_NUMERIC_9};
        for (int i = 0; i < 3 && i < lab.size(); ++i)
            runtime::SetCtrlVal(ui::panelHandle, fields[i], lab[i].toDouble());
        click(PANEL_COMMANDBUTTON);
    }
    if (!option("--formula").isEmpty()) {  // the entry of 判定公式, counted from 0
        auto* ring =
            qobject_cast<QComboBox*>(runtime::controlWidget(ui::panelHandle, PANEL_FORMULA));
        const int entry = option("--formula").toInt();
        ring->setCurrentIndex(entry);
        emit ring->activated(entry);
        settle();
    }
    if (!option("--space").isEmpty()) {  // a box of 色度空间选择, clicked
        const QStringList keys = {"cie", "hunter", "xy", "white"};
        const int boxes[] = {PANEL_CHECKBOX, PANEL_CHECKBOX_2, PANEL_CHECKBOX_3, PANEL_CHECKBOX_5};
        const int k = static_cast<int>(keys.indexOf(option("--space")));
        if (k >= 0) click(boxes[k]);
    }
    for (const QString& k : option("--check").split(',', Qt::SkipEmptyParts)) {
        click(PANEL_TREE, runtime::treeItemPoint(ui::panelHandle, PANEL_TREE, k.toInt(),
                                                 runtime::VAL_MARK_AREA));
    }
    if (!option("--average").isEmpty()) {  // 编辑 > 合并平均… of the checked samples
        // Its question, as the operator sees it, grabbed and then answered with the name it
        // offers.
        const QString picture = option("--average");
        QTimer::singleShot(500, [picture] {
            if (QWidget* asked = QApplication::activeModalWidget()) {
                asked->grab().save(picture);
                if (auto* dialog = qobject_cast<QDialog*>(asked)) dialog->accept();
            }
        });
        commands::AverageReadings(0, 0, nullptr, 0);
        settle();
    }
    if (!option("--agreement").isEmpty()) {  // A.col,B.col,PICTURE.png: 报表 > 仪器一致性…
        const QStringList parts = option("--agreement").split(',');
        QTimer::singleShot(500, [picture = parts.value(2)] {
            if (QWidget* shown = QApplication::activeModalWidget()) {
                shown->grab().save(picture);
                if (auto* dialog = qobject_cast<QDialog*>(shown)) dialog->accept();
            }
        });
        runtime::ScriptedDialogs files;  // the two projects picked; the answer shown for real
        files.fileAnswers = {parts.value(0), parts.value(1)};
        files.showMessages = true;
        commands::ShowMeterAgreement(0, 0, nullptr, 0);
        settle();
    }
    if (!option("--show").isEmpty()) {
        const int k = option("--show").toInt();
        click(PANEL_TREE,
              runtime::treeItemPoint(ui::panelHandle, PANEL_TREE, k, runtime::VAL_ITEM_LABEL_AREA));
        click(PANEL_CHECKBOX_7);
    }
    if (!option("--report").isEmpty()) {  // the current sample's report into a PDF file
        runtime::ScriptedDialogs answers;
        answers.printAnswers = {option("--report")};
        commands::Report(0, 0, nullptr, ui::panelHandle);
    }
    if (args.contains("--check-all")) {
        commands::SelectAll(0, 0, nullptr, 0);
        settle();
    }
    if (!option("--batch-report").isEmpty()) {  // the checked samples' batch report, to a PDF
        runtime::ScriptedDialogs answers;
        answers.printAnswers = {option("--batch-report")};
        commands::BatchReport(0, 0, nullptr, ui::panelHandle);
    }
    if (args.contains("--table")) click(PANEL_CHECKBOX_4);
    if (args.contains("--graph")) {
        click(PANEL_CHECKBOX_6);
        for (int box :
             {PANEL_2_CHECKBOX, PANEL_2_CHECKBOX_2, PANEL_2_CHECKBOX_3, PANEL_2_CHECKBOX_6,
              PANEL_2_CHECKBOX_5, PANEL_2_CHECKBOX_4, PANEL_2_CHECKBOX_7}) {
            runtime::SetCtrlVal(ui::panel2Handle, box, 1);
        }
        if (args.contains("--graph-panel")) {
            settle();
            runtime::panelWindow(ui::panel2Handle)->grab().save("/tmp/panel2.png");
        }
        QTest::mouseClick(runtime::controlWidget(ui::panel2Handle, PANEL_2_COMMANDBUTTON),
                          Qt::LeftButton);
    }
    settle();
    if (!option("--print-graph").isEmpty()) {
        runtime::ScriptedDialogs answers;
        answers.printAnswers = {option("--print-graph")};
        views::PrintGraph(ui::panelHandle, PANEL_COMMANDBUTTON_2, runtime::EVENT_COMMIT, nullptr, 0,
                          0);
    }
    if (!option("--history").isEmpty()) {  // 报表 > 历史记录, grabbed
        commands::ShowHistory(0, 0, nullptr, ui::panelHandle);
        settle();
        runtime::panelWindow(ui::panel4Handle)->grab().save(option("--history"));
    }
    if (!option("--process-control").isEmpty() || !option("--print-process-control").isEmpty()) {
        // 报表 > 过程控制 on the open project, for the quantity counted from 0 (dL*, da*, db*,
        // the judged difference)
        runtime::SetCtrlVal(ui::panel5Handle, PANEL_5_QUANTITY, option("--quantity").toInt());
        // --source 2: a check tile's checks (--tile NAME, else the only tile)
        runtime::SetCtrlVal(ui::panel5Handle, PANEL_5_SOURCE, option("--source").toInt());
        if (!option("--tile").isEmpty())
            runtime::SetCtrlVal(ui::panel5Handle, PANEL_5_STANDARD, option("--tile"));
        commands::ShowProcessControl(0, 0, nullptr, ui::panelHandle);
        settle();
        if (!option("--process-control").isEmpty())
            runtime::panelWindow(ui::panel5Handle)->grab().save(option("--process-control"));
        if (!option("--print-process-control").isEmpty()) {
            runtime::ScriptedDialogs answers;
            answers.printAnswers = {option("--print-process-control")};
            commands::processControlPrint(ui::panel5Handle, PANEL_5_PRINT, runtime::EVENT_COMMIT,
                                          nullptr, 0, 0);
        }
    }
    QWidget* window = runtime::panelWindow(ui::panelHandle);
    if (!option("--question").isEmpty()) {  // the append question of 另存为, grabbed, then closed
        const QString file = option("--question");
        QTimer::singleShot(500, [file] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                box->window()->grab().save(file);
                box->close();
            }
        });
        runtime::ChoicePopup("另存为",
                             "追加到已有的工程？\n" + QDir::current().absoluteFilePath("批次.col") +
                                 "\n（其中原有的样品保留，这些样品加在后面）",
                             {"追加(&A)", "取消"}, 1);
    }
    if (args.contains("--reading-panel")) {
        runtime::SetCtrlVal(ui::panel3Handle, PANEL_3_NUMERICSLIDE, 33);
        runtime::SetCtrlVal(ui::panel3Handle, PANEL_3_TEXTMSG, QString("正在读取第 2 条，共 3 条"));
        runtime::DisplayPanel(ui::panel3Handle);
        settle();
        window = runtime::panelWindow(ui::panel3Handle);
    }
    const bool saved = window->grab().save(QString::fromLocal8Bit(argv[1]));
    runtime::DiscardPanel(ui::panelHandle);
    return saved ? 0 : 1;
}
