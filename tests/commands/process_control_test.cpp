// 报表 > 过程控制 through the real window: the open project's samples and the history's rows
// charted with the same figures vexa-cli gives, the point that breaks a rule marked and listed,
// a click on it showing its sample, the page printed; and 编辑 > 分档块大小… cutting the table's
// shade codes.
#include <QComboBox>
#include <QCompleter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>

#include "color/shade_sort.h"
#include "commands/process_control.h"
#include "runtime/graph_widget.h"
#include "runtime/table_operations.h"
#include "store/key_value_settings.h"
#include "tests/support/app_fixture.h"
#include "tests/support/stored_project.h"
#include "views/control_chart_view.h"
#include "views/sample_table_model.h"
#include "views/table_view.h"

namespace {

class ProcessControlTest : public testsupport::AppTest {
  protected:
    QString panelText(int control) {
        QString value;
        runtime::GetCtrlVal(ui::panel5Handle, control, value);
        return value;
    }
    void setRing(int control, int value) { runtime::SetCtrlVal(ui::panel5Handle, control, value); }
    void clickButton(int control) {
        QTest::mouseClick(runtime::controlWidget(ui::panel5Handle, control), Qt::LeftButton);
    }
    runtime::GraphWidget* chart() {
        return qobject_cast<runtime::GraphWidget*>(
            runtime::controlWidget(ui::panel5Handle, PANEL_5_CHART));
    }
    const views::ViolationTableModel* violations() {
        return qobject_cast<const views::ViolationTableModel*>(
            runtime::tableModel(ui::panel5Handle, PANEL_5_VIOLATIONS));
    }
    void clickViolation(int row) {
        auto* table =
            qobject_cast<QTableView*>(runtime::controlWidget(ui::panel5Handle, PANEL_5_VIOLATIONS));
        ASSERT_TRUE(table);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(row, 1)).center());
    }
    // vexa-cli in the same working folder.
    QString cli(const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(QDir::currentPath());
        process.start(VEXA_CLI, arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

// The figures as vexa-cli gives them, each as the window's line "CL  0.2300".
QStringList cliFigureLines(const QString& json) {
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    const struct {
        const char* key;
        const char* label;
        int decimals;
    } figures[] = {{"cl", "CL", 4},         {"sigma", "σ̂", 4}, {"ucl", "UCL", 4}, {"lcl", "LCL", 4},
                   {"mr_ucl", "MR UCL", 4}, {"cp", "Cp", 2},   {"cpk", "Cpk", 2}};
    QStringList lines;
    for (const auto& f : figures)
        lines << QString("%1  %2").arg(f.label).arg(o[f.key].toDouble(), 0, 'f', f.decimals);
    return lines;
}

// The moving ranges' and T²'s own breaks are listed beside the rules' points, as vexa-cli's
// listing names them.
TEST_F(ProcessControlTest, TheRangeAndTSquaredBreaksAreListed) {
    std::vector<testsupport::Stored> samples;
    for (int i = 0; i < 12; ++i) {
        const double far = i == 7 ? 1.2 : 0.0;
        samples.push_back({93.0, -0.5, 2.0, 0.05 * (i % 3) - 0.05 + far,
                           0.04 * (i % 4) - 0.06 + far, 0.03 * ((i + 1) % 5) - 0.06 - far});
    }
    const std::string project = testsupport::writeProject(dir, samples);
    open(project);
    menu(MAINBAR_REPORT_SPC);
    ASSERT_TRUE(violations());
    QStringList rows;
    for (int r = 0; r < violations()->rowCount(); ++r)
        rows << violations()->index(r, 0).data().toString() + " " +
                    violations()->index(r, 2).data().toString() + " " +
                    violations()->index(r, 3).data().toString();
    // The eighth is far off in all three: beyond 3σ̂, its range from the seventh and its T²;
    // the ninth's range back from it.
    EXPECT_EQ(rows, (QStringList{"8 1, MR, T² 1 点超出 3σ̂；移动极差超出其上限；T² 超出其上限",
                                 "9 MR 移动极差超出其上限"}));
    const QString listing = cli({"spc", QString::fromStdString(project)});
    EXPECT_TRUE(listing.contains("MR\t9\tS009\t移动极差超出其上限\n")) << listing.toStdString();
    EXPECT_TRUE(listing.contains("T²\t8\tS008\tT² 超出其上限\n")) << listing.toStdString();
}

// Choosing another quantity (or source, or a date) charts it at once, without 计算.
TEST_F(ProcessControlTest, ChoosingTheQuantityChartsItAtOnce) {
    open(testsupport::writeProject(dir, testsupport::stepSamples()));
    menu(MAINBAR_REPORT_SPC);
    ASSERT_TRUE(panelText(PANEL_5_SUMMARY).contains("量: dL*"))
        << panelText(PANEL_5_SUMMARY).toStdString();
    auto* ring =
        qobject_cast<QComboBox*>(runtime::controlWidget(ui::panel5Handle, PANEL_5_QUANTITY));
    ASSERT_TRUE(ring);
    const int da = ring->findText("da*");
    ASSERT_GE(da, 0);
    ring->setCurrentIndex(da);
    emit ring->activated(da);
    EXPECT_TRUE(panelText(PANEL_5_SUMMARY).contains("量: da*"))
        << panelText(PANEL_5_SUMMARY).toStdString();
}

TEST_F(ProcessControlTest, TheOpenProjectIsChartedAsTheCommandLineComputesIt) {
    const std::string project = testsupport::writeProject(dir, testsupport::stepSamples());
    open(project);
    menu(MAINBAR_REPORT_SPC);
    EXPECT_TRUE(runtime::panelWindow(ui::panel5Handle)->isVisible());
    EXPECT_TRUE(panelText(PANEL_5_SUMMARY).contains("14 个样品"));
    EXPECT_TRUE(panelText(PANEL_5_SUMMARY).contains("违反判异规则的点 1 个"));
    const QString figures = panelText(PANEL_5_FIGURES);
    for (const QString& line :
         cliFigureLines(cli({"spc", QString::fromStdString(project), "--json"})))
        EXPECT_TRUE(figures.contains(line)) << line.toStdString() << "\n" << figures.toStdString();
    EXPECT_TRUE(figures.contains("少于 20 个数值"));

    // The chart: the values in the first pane with CL and its limits, the moving ranges and T²
    // below; the 14th point (rule 4) marked where it is drawn.
    runtime::GraphWidget* graph = chart();
    ASSERT_TRUE(graph);
    ASSERT_FALSE(graph->plots().empty());
    const runtime::GraphWidget::Plot& values = graph->plots().begin()->second;
    EXPECT_EQ(values.y, testsupport::kStepSeries);
    EXPECT_EQ(values.pane, 0);
    QStringList labels;
    for (const auto& level : graph->levels())
        labels << level.label;
    EXPECT_TRUE(labels.contains("CL 0.2300")) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.contains("UCL 0.7190"));
    ASSERT_EQ(graph->pointSets().size(), 1u);
    ASSERT_EQ(graph->pointSets()[0].points.size(), 1u);
    EXPECT_EQ(graph->pointSets()[0].points[0], QPointF(14, 0.33));

    // The list names the point, its sample and the rule; a click shows that sample.
    ASSERT_TRUE(violations());
    ASSERT_EQ(violations()->rowCount(), 1);
    EXPECT_EQ(violations()->index(0, 1).data().toString(), "S014");
    EXPECT_EQ(violations()->index(0, 2).data().toString(), "4");
    EXPECT_EQ(violations()->index(0, 3).data().toString(), "连续 8 点在中心线同侧");
    clickViolation(0);
    EXPECT_EQ(views::currentSample(), 14);
    // The window as large as the main one steps aside: the sample shown is seen.
    EXPECT_FALSE(runtime::panelWindow(ui::panel5Handle)->isVisible());
    EXPECT_TRUE(visible(PANEL_TEXTMSG_5)) << "the detail view";
    EXPECT_TRUE(runtime::statusMessage(ui::panelHandle).contains("样品 S014"));

    // The judged difference: its own figures, again as vexa-cli computes them.
    setRing(PANEL_5_QUANTITY, 3);
    clickButton(PANEL_5_SHOW);
    const QString judged = panelText(PANEL_5_FIGURES);
    for (const QString& line :
         cliFigureLines(cli({"spc", QString::fromStdString(project), "--json", "--quantity", "de"}))
             .mid(0, 4))
        EXPECT_TRUE(judged.contains(line)) << line.toStdString() << "\n" << judged.toStdString();
    EXPECT_TRUE(panelText(PANEL_5_SUMMARY).contains("合格限"));
}

TEST_F(ProcessControlTest, TheHistorysRowsAreChartedAndAClickOpensTheirProject) {
    const std::string project = testsupport::writeProject(dir, testsupport::stepSamples());
    cli({"history", "import", QString::fromStdString(project)});
    menu(MAINBAR_REPORT_SPC);  // no project open: said, nothing charted
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_TRUE(dialogs.shown.back().text.contains("请打开文件"));
    setRing(PANEL_5_SOURCE, 1);
    clickButton(PANEL_5_SHOW);
    EXPECT_TRUE(panelText(PANEL_5_SUMMARY).contains("14 条"))
        << panelText(PANEL_5_SUMMARY).toStdString();
    const QString figures = panelText(PANEL_5_FIGURES);
    for (const QString& line : cliFigureLines(cli({"spc", "--history", "--json"})))
        EXPECT_TRUE(figures.contains(line)) << line.toStdString();
    ASSERT_TRUE(violations());
    ASSERT_EQ(violations()->rowCount(), 1);
    clickViolation(0);  // opens the project the row came from, at that sample
    EXPECT_EQ(text::fromPath(store::FileName), QString::fromStdString(project));
    EXPECT_EQ(views::currentSample(), 14);

    // A date that is no date is said, not searched for.
    runtime::SetCtrlVal(ui::panel5Handle, PANEL_5_FROM, QString("12/10"));
    clickButton(PANEL_5_SHOW);
    EXPECT_TRUE(dialogs.shown.back().text.contains("日期的写法"));
}

// 标准 offers the library's standards as it is typed in and a pick charts it; rows of two
// standards with none chosen, a standard with no rows and a single point each chart nothing and
// say why.
TEST_F(ProcessControlTest, TheStandardComesFromTheLibraryAndAnEmptyResultSaysWhy) {
    const std::string project = testsupport::writeProject(dir, testsupport::stepSamples());
    cli({"standards", "add", "漂白棉 A-12", "--lab", "93", "-0.5", "2"});
    cli({"standards", "add", "纸 B-7", "--lab", "94.8", "0.6", "-3.8"});
    // Another lot of the same values (its samples named T001…), judged against the other.
    const std::string lot = dir.file("lot.col");
    testsupport::writeBytes(lot, QString::fromLatin1(testsupport::readBytes(project))
                                     .replace(" S0", " T0")
                                     .toLatin1()
                                     .toStdString());
    for (const auto& [name, from, file] :
         {std::tuple{"漂白棉 A-12", project, "a12.col"}, std::tuple{"纸 B-7", lot, "b7.col"}}) {
        const QString copy = QString::fromStdString(dir.file(file));
        cli({"recalc", QString::fromStdString(from), "--standard", name, "-o", copy});
        cli({"history", "import", copy});
    }
    menu(MAINBAR_REPORT_SPC);
    setRing(PANEL_5_SOURCE, 1);

    // Both standards with none chosen: one chart holds one standard's samples.
    clickButton(PANEL_5_SHOW);
    EXPECT_TRUE(panelText(PANEL_5_SUMMARY).contains("按不同的标准判定"))
        << panelText(PANEL_5_SUMMARY).toStdString();
    EXPECT_TRUE(chart()->plots().empty());
    EXPECT_EQ(violations()->rowCount(), 0);

    // Typing part of a name offers the standard; picking it charts its rows at once.
    auto* field =
        qobject_cast<QLineEdit*>(runtime::controlWidget(ui::panel5Handle, PANEL_5_STANDARD));
    ASSERT_TRUE(field && field->completer());
    field->setFocus();
    QTest::keyClicks(field, "A-1");
    QCompleter* offered = field->completer();
    ASSERT_EQ(offered->completionCount(), 1);
    EXPECT_EQ(offered->currentCompletion(), "漂白棉 A-12");
    field->setText(offered->currentCompletion());
    emit offered->activated(offered->currentCompletion());
    EXPECT_TRUE(panelText(PANEL_5_SUMMARY).contains("14 条"))
        << panelText(PANEL_5_SUMMARY).toStdString();
    EXPECT_FALSE(chart()->plots().empty());

    // A date range with nothing in it.
    runtime::SetCtrlVal(ui::panel5Handle, PANEL_5_FROM, QString("2030-01-01"));
    clickButton(PANEL_5_SHOW);
    EXPECT_TRUE(panelText(PANEL_5_SUMMARY).contains("没有按标准“漂白棉 A-12”判定的记录"))
        << panelText(PANEL_5_SUMMARY).toStdString();
    EXPECT_TRUE(chart()->plots().empty()) << "no chart of the rows before";
}

// Escape closes the window wherever the focus is, as its close button does.
// 校验砖: a tile's checks charted by their ΔE*ab, held to the tile's tolerance: a meter that
// drifts off is marked where it breaks a rule; a tile never checked says so.
TEST_F(ProcessControlTest, ATilesChecksAreCharted) {
    cli({"tiles", "add", "绿砖 G-1", "--lab", "93.0", "-0.8", "0.3"});
    for (const char* X : {"78.50", "78.51", "78.50", "78.51", "78.50", "78.51", "78.50", "79.40"})
        cli({"tiles", "check", "绿砖 G-1", "--xyz", X, "83.20", "88.90"});
    cli({"tiles", "add", "白砖", "--lab", "95", "0", "2"});
    menu(MAINBAR_REPORT_SPC);
    setRing(PANEL_5_SOURCE, 2);
    setRing(PANEL_5_QUANTITY, 3);  // the judged difference: ΔE*ab
    runtime::SetCtrlVal(ui::panel5Handle, PANEL_5_STANDARD, QString("绿砖 G-1"));
    clickButton(PANEL_5_SHOW);
    const QString summary = panelText(PANEL_5_SUMMARY);
    EXPECT_TRUE(summary.startsWith("校验砖 绿砖 G-1   8 次校验   量: dE*   合格限 0.20"))
        << summary.toStdString();
    EXPECT_FALSE(chart()->plots().empty());
    bool lastBreaksRuleOne = false;
    for (int r = 0; r < violations()->rowCount(); ++r) {
        lastBreaksRuleOne |= violations()->index(r, 0).data().toString() == "8" &&
                             violations()->index(r, 2).data().toString().contains("1");
    }
    EXPECT_TRUE(lastBreaksRuleOne);
    runtime::SetCtrlVal(ui::panel5Handle, PANEL_5_STANDARD, QString("白砖"));
    clickButton(PANEL_5_SHOW);
    EXPECT_TRUE(panelText(PANEL_5_SUMMARY).contains("这块校验砖还没有校验记录"))
        << panelText(PANEL_5_SUMMARY).toStdString();
    EXPECT_TRUE(chart()->plots().empty());
}

TEST_F(ProcessControlTest, EscapeClosesTheWindow) {
    open(testsupport::writeProject(dir, testsupport::stepSamples()));
    menu(MAINBAR_REPORT_SPC);
    QWidget* window = runtime::panelWindow(ui::panel5Handle);
    ASSERT_TRUE(window->isVisible());
    for (const int focused : {PANEL_5_STANDARD, PANEL_5_VIOLATIONS}) {
        SCOPED_TRACE(focused);
        runtime::DisplayPanel(ui::panel5Handle);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* field = runtime::controlWidget(ui::panel5Handle, focused);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(ProcessControlTest, ThePagePrintsTheChartFiguresAndViolations) {
    const std::string project = testsupport::writeProject(dir, testsupport::stepSamples());
    open(project);
    menu(MAINBAR_REPORT_SPC);
    const QString pdf = QString::fromStdString(dir.file("spc.pdf"));
    dialogs.printAnswers = {pdf};
    clickButton(PANEL_5_PRINT);
    EXPECT_TRUE(dialogs.shown.back().text.contains("已写入"))
        << dialogs.shown.back().text.toStdString();
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    text.waitForFinished(30000);
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains("过程控制报告"));
    EXPECT_TRUE(printed.contains(QRegularExpression(R"(CL\s+0\.2300)"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains("S014")) << "the violation with its sample";
    EXPECT_TRUE(printed.contains("连续 8 点在中心线同侧"));
}

// 报表 > 报告语言 words the printed page (its captions, lines, figures and rules) while the window
// stays in the program's language; in both languages each caption is Chinese first.
TEST_F(ProcessControlTest, ThePagePrintsInTheReportsLanguage) {
    const std::string project = testsupport::writeProject(dir, testsupport::stepSamples());
    open(project);
    menu(MAINBAR_REPORT_SPC);
    const auto printed = [&](const char* wording) {
        testsupport::writeBytes(dir.file("vexa-cm.ini"),
                                std::string("report_language=") + wording + "\n");
        const QString pdf = QString::fromStdString(dir.file("spc.pdf"));
        dialogs.printAnswers = {pdf};
        clickButton(PANEL_5_PRINT);
        QProcess text;
        text.start("pdftotext", {"-layout", pdf, "-"});
        text.waitForFinished(30000);
        return QString::fromUtf8(text.readAllStandardOutput());
    };
    const QString english = printed("en");
    for (const char* expected : {"Process Control Report", "This project ", "Page 1",
                                 "Points that break a rule", "8 in a row on one side"})
        EXPECT_TRUE(english.contains(expected)) << expected << "\n" << english.toStdString();
    EXPECT_TRUE(english.contains(QRegularExpression(R"(CL\s+0\.2300)")));
    EXPECT_FALSE(english.contains(QRegularExpression("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]")))
        << english.toStdString();
    const QString both = printed("zh+en");
    for (const char* expected : {"过程控制报告 Process Control Report", "第 1 页 Page 1",
                                 "连续 8 点在中心线同侧 8 in a row"})
        EXPECT_TRUE(both.contains(expected)) << expected << "\n" << both.toStdString();
    // The window is still the program's.
    QString summary;
    runtime::GetCtrlVal(ui::panel5Handle, PANEL_5_SUMMARY, summary);
    EXPECT_TRUE(summary.startsWith("本工程")) << summary.toStdString();
}

// The tolerance plot shows where 99.73 % of the checked samples' process falls: the ellipse
// of their da*, db*, from four checked samples on.
TEST_F(ProcessControlTest, TheTolerancePlotShowsTheCheckedSamplesEllipse) {
    std::vector<testsupport::Stored> samples;
    const double da[] = {0.02, -0.03, 0.05, -0.01, 0.04, -0.05, 0.00, 0.03};
    const double db[] = {0.06, 0.01, -0.02, 0.04, -0.05, 0.02, -0.01, 0.03};
    for (int i = 0; i < 8; ++i)
        samples.push_back({93, -0.5 + da[i], 2 + db[i], 0, da[i], db[i]});
    open(testsupport::writeProject(dir, samples));
    const auto ellipses = [] {
        auto* plot = qobject_cast<runtime::GraphWidget*>(
            runtime::controlWidget(ui::panelHandle, PANEL_TOLERANCE_PLOT));
        int found = 0;
        for (const auto& shape : plot->shapes())
            found += shape.colour == QColor(0x7A4FB5) && shape.outline.size() == 120;
        return found;
    };
    for (int k = 1; k <= 3; ++k)
        check(k);
    showSample(1);
    EXPECT_EQ(ellipses(), 0) << "three samples have no ellipse";
    check(4);
    showSample(2);
    EXPECT_EQ(ellipses(), 1);
}

// 编辑 > 分档块大小…: refused replies asked again; the size set cuts the table's codes at once,
// is kept across starts, and an empty reply goes back to two thirds of the pass limit.
TEST_F(ProcessControlTest, TheShadeBlockSetCutsTheTablesCodes) {
    // Against L* 50, a* 0, b* 20 with a pass limit of 1, in CMC(2:1): 2.5 darker is −1.72
    // blocks of two thirds (355), and −2.87 blocks of 0.4 (255).
    testsupport::writeBytes(dir.file("vexa60.ini"),
                            "0 1.000000 2.000000 0.100000 0.200000 0.100000 0.300000 0.100000 "
                            "0.300000 0 0 0 0 0 50 0 20\r\n");
    TearDown();
    SetUp();
    open(testsupport::writeProject(dir, {{50, 0, 20, 0, 0, 0}, {47.5, 0, 20, -2.5, 0, 0}}));
    check(1);
    check(2);
    clickBox(PANEL_CHECKBOX_4);
    const auto code = [](int row) {
        views::SampleTableModel* table = views::shownTable();
        return table ? table->index(row, table->shadeColumn()).data().toString() : QString();
    };
    ASSERT_TRUE(views::shownTable());
    EXPECT_EQ(views::shownTable()->headerData(views::shownTable()->shadeColumn(), Qt::Horizontal,
                                              Qt::DisplayRole),
              "555分档");
    EXPECT_EQ(code(0), "555");
    EXPECT_EQ(code(1), "355");
    dialogs.promptAnswers = {"0", "x", "0.4"};  // refused twice, then taken
    menu(MAINBAR_MEDIT_SHADEBLOCK);
    EXPECT_EQ(color::ShadeBlock, 0.4);
    EXPECT_EQ(code(1), "255") << "the table follows at once";
    EXPECT_EQ(store::readSetting(dir.file("vexa-cm.ini"), color::kShadeBlockSetting), "0.4000");
    TearDown();
    SetUp();
    EXPECT_EQ(color::ShadeBlock, 0.4) << "kept across starts";
    dialogs.promptAnswers = {""};
    menu(MAINBAR_MEDIT_SHADEBLOCK);
    EXPECT_EQ(color::ShadeBlock, 0.0);
    EXPECT_FALSE(store::readSetting(dir.file("vexa-cm.ini"), color::kShadeBlockSetting));
}

}  // namespace
