// The lab's record through the program: thirty readings judged against a library standard by
// CMC(2:1), saved, saved as a copy and saved again; a sample renamed; the judgements signed
// (报表 > 签名…) and printed with their signatures; a measurement's log opened from the detail
// view and from the history window; an event changed behind the program's back named by the
// log window's check.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "color/batch_statistics.h"
#include "color/named_standard.h"
#include "commands/history_recording.h"
#include "commands/history_view.h"
#include "history/history_statistics.h"
#include "history/standards_library.h"
#include "runtime/table_operations.h"
#include "tests/support/app_fixture.h"
#include "tests/support/cli_run.h"
#include "tests/support/thirty_readings.h"
#include "usecases/history_in_force.h"
#include "usecases/report_attestation.h"
#include "views/history_table_model.h"

namespace {

class LabRecordCommandsTest : public testsupport::AppTest {
  protected:
    void SetUp() override {
        qunsetenv("VEXA_HISTORY");
        AppTest::SetUp();
    }
    QString folder() const { return QDir::currentPath(); }
    void choose(const QString& name) {
        auto* box = qobject_cast<QComboBox*>(
            runtime::controlWidget(ui::panelHandle, PANEL_STANDARD_CHOICE));
        const int at = box->findText(name);
        ASSERT_GE(at, 0) << name.toStdString();
        box->setCurrentIndex(at);
        emit box->activated(at);
    }
    std::vector<history::HistoryRow> historyRows(const QString& standard = {},
                                                 const QString& name = {}) {
        commands::finishHistoryRecording();
        history::Filter filter;
        filter.standard = standard;
        filter.namePattern = name;
        usecases::HistoryFailure failure;
        auto rows = usecases::findHistoryRows(folder(), filter, failure);
        EXPECT_TRUE(rows) << failure.problem.toStdString();
        return rows.value_or(std::vector<history::HistoryRow>{});
    }
    // The text of a printed report (报表 > 批量报告 into a PDF file).
    QString batchReportText() {
        const QString pdf = QString::fromStdString(dir.file("batch.pdf"));
        QFile::remove(pdf);
        dialogs.printAnswers = {pdf};
        menu(MAINBAR_REPORT_BATCH);
        QProcess text;
        text.start("pdftotext", {"-layout", pdf, "-"});
        text.waitForFinished(20000);
        // Runs of blanks are how the page lays words out, not what it says.
        return QString::fromUtf8(text.readAllStandardOutput()).simplified();
    }
    // The log window's table, row by row, its cells joined by tabs.
    QStringList logRows() {
        QStringList rows;
        const QAbstractItemModel* model = runtime::tableModel(ui::panel6Handle, PANEL_6_TABLE);
        if (!model) return rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->index(r, c).data().toString();
            rows << cells.join('\t');
        }
        return rows;
    }
    QString logLine(int control) {
        QString value;
        runtime::GetCtrlVal(ui::panel6Handle, control, value);
        return value;
    }
};

TEST_F(LabRecordCommandsTest, HistoryTableAndReportAgreeThroughRenamesSignaturesAndATamperedRow) {
    testsupport::writeBytes(dir.file("p.dat"), testsupport::thirtyReadings());
    ASSERT_EQ(testsupport::cli({"convert", "p.dat", "P.col"}, dir.path().string()).status, 0);
    color::NamedStandard a12;
    a12.name = "漂白棉 A-12";
    a12.lab = {93.0, -0.7, 0.4};
    a12.dEPass = 0.5, a12.dECast = 1.0, a12.dLTol = 0.4, a12.daTol = 0.4, a12.dbTol = 0.4;
    a12.formula = {color::Formula::Cmc, 2, 1};
    QString problem;
    ASSERT_TRUE(history::keepStandard(folder(), a12, history::StandardChange::New))
        << problem.toStdString();
    TearDown();
    SetUp();  // the choice lists the library as the program starts

    open(dir.file("P.col"));
    ASSERT_EQ(store::AllSample, 30);
    dialogs.confirmAnswers = {true};  // judge the open project against it
    choose("漂白棉 A-12");
    ASSERT_EQ(color::formulaChoice(color::Ctrl).formula, color::Formula::Cmc);
    menu(MAINBAR_MENU1_SAVE);
    dialogs.fileAnswers = {QString::fromStdString(dir.file("P-copy.col"))};
    menu(MAINBAR_MENU1_SAVEAS);
    store::Edit = 1;
    menu(MAINBAR_MENU1_SAVE);

    // The history by the standard finds all thirty, with the table's and the paper's verdicts.
    const auto byStandard = historyRows("漂白棉 A-12");
    ASSERT_EQ(byStandard.size(), 30u);
    for (const auto& row : byStandard)
        EXPECT_EQ(row.formula, "CMC(2:1)") << row.sample.toStdString();
    std::vector<int> all(30);
    for (int k = 0; k < 30; ++k)
        all[static_cast<std::size_t>(k)] = k;
    const color::BatchStatistics table =
        color::batchStatistics(store::openSamples(), all, color::Ctrl, color::ColourSpace::Cie1976);
    const std::string counts = color::verdictCountsLine(table.verdicts);
    EXPECT_EQ(color::verdictCountsLine(history::verdictCountsOf(byStandard)), counts);
    QString paper = batchReportText();
    EXPECT_TRUE(paper.contains(QString::fromStdString(counts).simplified())) << paper.toStdString();
    EXPECT_TRUE(paper.contains("测试人: " + history::operatorName(folder())));
    EXPECT_FALSE(paper.contains("签名:")) << "nothing signed yet";

    // Renamed and saved: still thirty measurements, the new name, the old one in its log.
    showSample(2);
    const QString oldName = text::fromGbk(store::Lsample[1].name);
    dialogs.promptAnswers = {"改后"};
    menu(MAINBAR_MEDIT_RENAME);
    menu(MAINBAR_MENU1_SAVE);
    EXPECT_EQ(historyRows().size(), 30u);
    EXPECT_EQ(historyRows({}, "改后").size(), 1u);
    EXPECT_TRUE(historyRows({}, oldName).empty());
    clickButton(PANEL_SAMPLE_LOG);  // 历史记录 of the current sample
    EXPECT_TRUE(runtime::panelWindow(ui::panel6Handle)->isVisible());
    QStringList log = logRows();
    ASSERT_EQ(log.size(), 4) << log.join('\n').toStdString();
    EXPECT_TRUE(log[0].contains("\t记录\t"));
    EXPECT_TRUE(log[1].contains("\t判定\t"));
    EXPECT_TRUE(log[2].contains("CMC(2:1)") && log[2].contains("漂白棉 A-12 (第 1 版)"))
        << log[2].toStdString();
    EXPECT_TRUE(log[3].contains("\t改名\t") && log[3].contains(oldName + " → 改后"))
        << log[3].toStdString();
    EXPECT_TRUE(logLine(PANEL_6_CHAIN).startsWith("记录校验 完整: "))
        << logLine(PANEL_6_CHAIN).toStdString();

    // Signed as 审核 with a reason: the report names the signature; a change after it is marked.
    dialogs.shown.clear();
    dialogs.choiceAnswers = {"审核"};
    dialogs.promptAnswers = {"日检"};
    menu(MAINBAR_REPORT_SIGN);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_TRUE(dialogs.shown.back().text.startsWith("已签名（审核）：30 个样品"))
        << dialogs.shown.back().text.toStdString();
    EXPECT_EQ(dialogs.unexpected, 0);
    paper = batchReportText();
    EXPECT_TRUE(paper.contains("签名:"));
    EXPECT_TRUE(paper.contains("审核 " + history::operatorName(folder())));
    EXPECT_FALSE(paper.contains("签名后已修改"));
    showSample(5);
    dialogs.promptAnswers = {"再改"};
    menu(MAINBAR_MEDIT_RENAME);
    dialogs.shown.clear();
    menu(MAINBAR_REPORT_SIGN);
    ASSERT_EQ(dialogs.shown.size(), 1u) << "an unsaved project is not signed";
    EXPECT_EQ(dialogs.shown[0].text, "工程已修改：请先保存，再签名");
    menu(MAINBAR_MENU1_SAVE);
    commands::finishHistoryRecording();
    paper = batchReportText();
    EXPECT_TRUE(paper.contains("签名后已修改")) << paper.toStdString();

    // The history window's row opens the same measurement's log.
    menu(MAINBAR_REPORT_HISTORY);
    commands::finishHistorySearch();
    const auto* rows = qobject_cast<views::HistoryTableModel*>(
        runtime::tableModel(ui::panel4Handle, PANEL_4_TABLE));
    ASSERT_TRUE(rows);
    int renamed = -1;
    for (std::size_t i = 0; i < rows->rows().size(); ++i) {
        if (rows->rows()[i].sample == "改后") renamed = static_cast<int>(i);
    }
    ASSERT_GE(renamed, 0);
    runtime::SelectTableRow(ui::panel4Handle, PANEL_4_TABLE, renamed);
    QTest::mouseClick(runtime::controlWidget(ui::panel4Handle, PANEL_4_LOG), Qt::LeftButton);
    log = logRows();
    ASSERT_EQ(log.size(), 5) << "its four events and the signature";
    EXPECT_TRUE(log[4].contains("\t签名\t") && log[4].contains("日检")) << log[4].toStdString();

    // One event changed behind the program's back: the log window's check names it.
    QProcess sqlite;
    sqlite.setWorkingDirectory(folder());
    sqlite.start("sqlite3", {"history.sqlite", "UPDATE events SET detail = '{}' WHERE id = 7"});
    ASSERT_TRUE(sqlite.waitForFinished(10000));
    ASSERT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
    clickButton(PANEL_SAMPLE_LOG);
    EXPECT_TRUE(logLine(PANEL_6_CHAIN).contains("第 7 条事件不符"))
        << logLine(PANEL_6_CHAIN).toStdString();
}

}  // namespace
