// The history from the program: a save that goes on without the history, each measurement
// counted once through 保存, 另存为 and 导出, and the history window (报表 > 历史记录) that finds,
// trends and opens what was recorded.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpServer>
#include <QTcpSocket>
#include <cmath>
#include <map>

#include "commands/history_recording.h"
#include "commands/history_view.h"
#include "history/event_log.h"
#include "history/history_database.h"
#include "history/history_statistics.h"
#include "history/location.h"
#include "history/recorder.h"
#include "history/save_recording.h"
#include "runtime/graph_widget.h"
#include "store/sample_table.h"
#include "store/save_faults.h"
#include "tests/history/history_support.h"
#include "tests/support/app_fixture.h"
#include "usecases/project_saving.h"
#include "views/history_table_model.h"
#include "views/view_area.h"
namespace {

// In the program: a save whose history cannot be written still writes the project file, and
// the operator gets one line on the status bar, not a dialog.
using HistorySaveTest = testsupport::AppTest;

// An average added in the program: once the project is saved, the lab's record notes which of
// its measurements the average was made of; an average dropped with its project notes nothing.
TEST_F(HistorySaveTest, TheRecordNotesWhatAnAverageWasMadeOfAtTheSave) {
    qputenv("VEXA_HISTORY", "sqlite://history.sqlite");
    openCopy("ten_samples.col");
    menu(MAINBAR_MENU1_SAVE);  // the readings recorded first
    commands::finishHistoryRecording();
    for (const int k : {1, 2})
        check(k);
    dialogs.promptAnswers = {"A001-均值"};
    menu(MAINBAR_MEDIT_AVERAGE);
    ASSERT_EQ(store::AllSample, 11);
    history::Location lab;
    lab.sqlitePath = QDir::current().filePath("history.sqlite");
    const auto averagedEvents = [&] {
        history::EventFilter filter;
        filter.kind = history::event_kind::kAveraged;
        return *history::HistoryDatabase::open(lab)->events(filter);
    };
    EXPECT_TRUE(averagedEvents().empty()) << "nothing noted before the save";
    menu(MAINBAR_MENU1_SAVE);
    commands::finishHistoryRecording();
    const auto noted = averagedEvents();
    ASSERT_EQ(noted.size(), 1u);
    EXPECT_EQ(noted[0].sample, "A001-均值");
    EXPECT_TRUE(noted[0].detail.contains("\"measurement\":1")) << noted[0].detail.toStdString();
    EXPECT_TRUE(noted[0].detail.contains("\"measurement\":2")) << noted[0].detail.toStdString();
    menu(MAINBAR_MENU1_SAVE);
    commands::finishHistoryRecording();
    EXPECT_EQ(averagedEvents().size(), 1u) << "noted once";
    qunsetenv("VEXA_HISTORY");
}

TEST_F(HistorySaveTest, ASaveGoesOnWithoutTheHistory) {
    qputenv("VEXA_HISTORY", "postgresql://vexa@127.0.0.1:1/nowhere");
    const std::string path = openCopy("ten_samples.col");
    std::snprintf(store::Lsample[0].name, sizeof store::Lsample[0].name, "RENAMED");
    store::Edit = 1;
    dialogs.shown.clear();
    menu(MAINBAR_MENU1_SAVE);
    EXPECT_NE(testsupport::readBytes(path).find("RENAMED"), std::string::npos) << "saved";
    commands::finishHistoryRecording();
    EXPECT_TRUE(dialogs.shown.empty()) << "no dialog for the history";
    EXPECT_TRUE(runtime::statusMessage(ui::panelHandle).contains("暂存本地"));
    QString problem;
    EXPECT_EQ(history::queuedCount(QDir::currentPath()).value_or(-1), 10);

    qputenv("VEXA_HISTORY", "sqlite://history.sqlite");
    store::Edit = 1;
    menu(MAINBAR_MENU1_SAVE);  // the next save sends the queue with it
    commands::finishHistoryRecording();
    history::Location lab;
    lab.sqlitePath = QDir::current().filePath("history.sqlite");
    EXPECT_EQ(*history::HistoryDatabase::open(lab)->count(), 10);
    EXPECT_EQ(runtime::statusMessage(ui::panelHandle), "历史记录已补发");

    // Neither the history nor the queue (a folder stands where it would be made): the file is
    // saved, and the operator is told in a dialog that its samples are in the file only.
    qputenv("VEXA_HISTORY", "postgresql://vexa@127.0.0.1:1/nowhere");
    QFile::remove(QDir::current().filePath(history::kQueueFileName));
    ASSERT_TRUE(QDir::current().mkdir(history::kQueueFileName));
    std::snprintf(store::Lsample[1].name, sizeof store::Lsample[1].name, "AGAIN");
    store::Edit = 1;
    dialogs.shown.clear();
    menu(MAINBAR_MENU1_SAVE);
    commands::finishHistoryRecording();
    EXPECT_NE(testsupport::readBytes(path).find("AGAIN"), std::string::npos) << "saved";
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "历史记录");
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("历史记录未能写入，本地暂存也无法保存"))
        << dialogs.shown[0].text.toStdString();
    qunsetenv("VEXA_HISTORY");
}

// A history server that takes the connection and then never says a word: the save returns
// with the file written while the recording still waits for the server; the rows reach the
// queue once the connection gives up.
TEST_F(HistorySaveTest, ASaveDoesNotWaitForAHistoryThatNeverAnswers) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    std::vector<QTcpSocket*> held;  // accepted and kept open, never read or answered
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = silent.nextPendingConnection())
            held.push_back(socket);
    });
    qputenv("VEXA_HISTORY",
            QString("postgresql://vexa@127.0.0.1:%1/lab").arg(silent.serverPort()).toUtf8());
    const std::string path = openCopy("ten_samples.col");
    std::snprintf(store::Lsample[0].name, sizeof store::Lsample[0].name, "RENAMED");
    store::Edit = 1;
    menu(MAINBAR_MENU1_SAVE);
    EXPECT_NE(testsupport::readBytes(path).find("RENAMED"), std::string::npos) << "saved";
    EXPECT_EQ(store::Edit, 0);
    EXPECT_TRUE(runtime::statusMessage(ui::panelHandle).startsWith("已保存"));
    // The samples wait in the local queue before the file is replaced; the server is asked
    // while the window goes on.
    QString problem;
    EXPECT_EQ(history::queuedCount(QDir::currentPath()).value_or(-1), 10);
    EXPECT_TRUE(held.empty()) << "the save came back before the history was asked";
    for (int i = 0; i < 100 && held.empty(); ++i)
        QTest::qWait(20);
    EXPECT_FALSE(held.empty()) << "the recording did reach the server";
    commands::finishHistoryRecording();
    EXPECT_TRUE(runtime::statusMessage(ui::panelHandle).contains("暂存本地"));
    EXPECT_EQ(history::queuedCount(QDir::currentPath()).value_or(-1), 10);
    qunsetenv("VEXA_HISTORY");
}

}  // namespace

namespace {

// 保存, 保存 again, 另存为 and 导出 of one project: the history counts each measurement once, and
// every file that holds it is kept beside it.
TEST_F(HistorySaveTest, SavesCopiesAndExportsCountEachMeasurementOnce) {
    qunsetenv("VEXA_HISTORY");
    openCopy("ten_samples.col");
    store::Edit = 1;
    menu(MAINBAR_MENU1_SAVE);
    store::Edit = 1;
    menu(MAINBAR_MENU1_SAVE);
    const std::string copy = dir.file("copy.col"), exported = dir.file("exported.col");
    dialogs.fileAnswers = {QString::fromStdString(copy)};
    menu(MAINBAR_MENU1_SAVEAS);
    check(2);
    check(5);
    dialogs.fileAnswers = {QString::fromStdString(exported)};
    menu(MAINBAR_MENU1_EXPROT);
    commands::finishHistoryRecording();
    QString problem;
    history::Location lab;
    lab.sqlitePath = QDir::current().filePath("history.sqlite");
    auto db = history::HistoryDatabase::open(lab);
    ASSERT_TRUE(db) << db.message().toStdString();
    const auto rows = db->find(testsupport::filterOf());
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 10u) << "ten measurements, however often written";
    EXPECT_EQ(history::statisticsOf(*rows).verdicts.total, 10u);
    for (const auto& [project, held] :
         {std::pair{"%ten_samples.col", 10u}, std::pair{"%copy.col", 10u},
          std::pair{"%exported.col", 2u}}) {
        EXPECT_EQ(db->find(testsupport::filterOf("", project))->size(), held) << project;
    }
}

// A long history shows its first page at once; the count line gives every row the search finds
// (counted by the database, not from the rows listed), and the list reads more as it is
// scrolled to its end, page after page, until none is left.
TEST_F(HistorySaveTest, TheHistoryWindowShowsTheFirstPageAtOnceAndMoreAsItScrolls) {
    qunsetenv("VEXA_HISTORY");
    std::vector<history::HistoryRow> rows = testsupport::rowsFor("/lab/long.col", 6200);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].verdict = QString::fromUtf8(i % 4 == 0 ? "超差" : "合格");
    ASSERT_EQ(history::record(rows, QDir::currentPath()).added, 6200);
    menu(MAINBAR_REPORT_HISTORY);
    auto* view =
        qobject_cast<QAbstractItemView*>(runtime::controlWidget(ui::panel4Handle, PANEL_4_TABLE));
    ASSERT_TRUE(view);
    QString summary;
    runtime::GetCtrlVal(ui::panel4Handle, PANEL_4_SUMMARY, summary);
    EXPECT_EQ(view->model()->rowCount(), 500) << "the first page";
    EXPECT_EQ(summary, "已列出前 500 条，正在计数…");
    commands::finishHistorySearch();
    runtime::GetCtrlVal(ui::panel4Handle, PANEL_4_SUMMARY, summary);
    EXPECT_TRUE(summary.startsWith("共 6200 条   合格 4650   偏色 0   超差 1550"))
        << summary.toStdString();
    EXPECT_EQ(view->model()->rowCount(), 500) << "nothing more read before it is wanted";
    // Scrolled to the end, three times: a page of 5000 more, then the 700 left, then no more.
    std::vector<int> listed;
    for (int k = 0; k < 3; ++k) {
        view->scrollToBottom();
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        commands::finishHistorySearch();
        listed.push_back(view->model()->rowCount());
    }
    EXPECT_EQ(listed, (std::vector<int>{5500, 6200, 6200}));
    EXPECT_FALSE(view->model()->canFetchMore({}));
    // Every row once, in the order of their measurement.
    const auto* model = qobject_cast<const views::HistoryTableModel*>(view->model());
    ASSERT_TRUE(model);
    QSet<QString> names;
    for (const history::HistoryRow& row : model->rows())
        names.insert(row.sample);
    EXPECT_EQ(names.size(), 6200);
    EXPECT_TRUE(std::is_sorted(model->rows().begin(), model->rows().end(),
                               [](const history::HistoryRow& a, const history::HistoryRow& b) {
                                   return a.measured < b.measured;
                               }));
}

// 报表 > 历史记录: what was saved is found by name, dates and verdict; the trend has one point
// a row and the limits; a double click opens the project the row came from.
TEST_F(HistorySaveTest, TheHistoryViewFindsAndOpens) {
    qunsetenv("VEXA_HISTORY");
    const std::string first = openCopy("ten_samples.col");
    store::Edit = 1;
    menu(MAINBAR_MENU1_SAVE);
    const std::string second = dir.file("second.col");
    // Another project with the same names, measured again (every X ten lower): other rows.
    std::string again = testsupport::readBytes(first);
    for (std::size_t line = again.find('\n'); line != std::string::npos && line + 1 < again.size();
         line = again.find('\n', line + 1)) {
        std::size_t x = line + 1;  // past the number, the name and the date
        for (int field = 0; field < 3 && x != std::string::npos; ++field)
            x = again.find(' ', x + 1);
        if (x != std::string::npos && x + 1 < again.size() && again[x + 1] > '1' &&
            again[x + 1] <= '9')
            --again[x + 1];
    }
    ASSERT_TRUE(commands::saveAndRecord(second, again, 10));
    commands::finishHistoryRecording();
    menu(MAINBAR_REPORT_HISTORY);
    EXPECT_TRUE(runtime::panelWindow(ui::panel4Handle)->isVisible());
    auto* view =
        qobject_cast<QAbstractItemView*>(runtime::controlWidget(ui::panel4Handle, PANEL_4_TABLE));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->model()->rowCount(), 20) << "ten samples in each of two projects";

    const auto search = [](const QString& name, int verdict) {
        runtime::SetCtrlVal(ui::panel4Handle, PANEL_4_NAME, name);
        runtime::SetCtrlVal(ui::panel4Handle, PANEL_4_VERDICT, verdict);
        QTest::mouseClick(runtime::controlWidget(ui::panel4Handle, PANEL_4_SEARCH), Qt::LeftButton);
    };
    search("B00", 0);  // anywhere in the name: B001 to B005 of both projects
    EXPECT_EQ(view->model()->rowCount(), 10);
    EXPECT_EQ(view->model()->index(0, 1).data().toString().left(3), "B00");
    const auto* trend = qobject_cast<runtime::GraphWidget*>(
        runtime::controlWidget(ui::panel4Handle, PANEL_4_TREND));
    ASSERT_EQ(trend->plots().size(), 1u);
    const runtime::GraphWidget::Plot& line = trend->plots().begin()->second;
    EXPECT_EQ(line.y.size(), 10u);
    ASSERT_EQ(line.x.size(), 10u) << "against the date measured";
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(line.x[static_cast<std::size_t>(r)],
                  static_cast<double>(
                      QDate::fromString(view->model()->index(r, 2).data().toString(), "yyyy-MM-dd")
                          .toJulianDay()));
    }
    EXPECT_EQ(trend->levels().size(), 2u) << "the pass and cast limits";
    QString summary;
    runtime::GetCtrlVal(ui::panel4Handle, PANEL_4_SUMMARY, summary);
    EXPECT_TRUE(summary.startsWith("共 10 条")) << summary.toStdString();

    runtime::SetCtrlVal(ui::panel4Handle, PANEL_4_OPERATOR, QString("nobody-measured-this"));
    search("", 0);
    EXPECT_EQ(view->model()->rowCount(), 0) << "filtered by who measured";
    runtime::SetCtrlVal(ui::panel4Handle, PANEL_4_OPERATOR, QString());
    // By library standard: neither project was judged against one.
    runtime::SetCtrlVal(ui::panel4Handle, PANEL_4_STANDARD, QString("纸 B-7"));
    search("", 0);
    EXPECT_EQ(view->model()->rowCount(), 0) << "filtered by standard";
    runtime::SetCtrlVal(ui::panel4Handle, PANEL_4_STANDARD, QString());
    search("", 0);
    EXPECT_EQ(view->model()
                  ->headerData(views::HistoryTableModel::StandardColumn, Qt::Horizontal)
                  .toString(),
              "标准");

    search("", 3);  // 超差 only
    for (int r = 0; r < view->model()->rowCount(); ++r)
        EXPECT_EQ(view->model()->index(r, 8).data().toString(), "超差");

    // A double click opens the project of that row.
    search("", 0);
    int row = -1;
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        if (view->model()->index(r, 0).data(Qt::ToolTipRole).toString() == text::fromPath(second)) {
            row = r;
            break;
        }
    }
    ASSERT_GE(row, 0);
    view->scrollTo(view->model()->index(row, 1));
    const QRect cell = view->visualRect(view->model()->index(row, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(store::FileName, second);
    // ...shows that sample, and the history window steps aside for it.
    const QString sample = view->model()->index(row, 1).data().toString();
    EXPECT_GE(views::currentSample(), 1);
    EXPECT_EQ(text::fromGbk(store::Lsample[views::currentSample() - 1].name), sample);
    EXPECT_FALSE(runtime::panelWindow(ui::panel4Handle)->isVisible());

    // The columns read as an operator reads them: the judged difference a number, the time
    // local to the minute; Escape closes the window.
    menu(MAINBAR_REPORT_HISTORY);
    ASSERT_TRUE(runtime::panelWindow(ui::panel4Handle)->isVisible());
    bool number = false;
    view->model()
        ->index(0, views::HistoryTableModel::JudgedDifferenceColumn)
        .data()
        .toString()
        .toDouble(&number);
    EXPECT_TRUE(number);
    EXPECT_TRUE(
        QRegularExpression(R"(^\d{4}-\d\d-\d\d \d\d:\d\d$)")
            .match(
                view->model()->index(0, views::HistoryTableModel::RecordedColumn).data().toString())
            .hasMatch());
    QWidget* window = runtime::panelWindow(ui::panel4Handle);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window))
        << "as the operator has it when a key is pressed";
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible()) << "Escape closes it";
}

}  // namespace
