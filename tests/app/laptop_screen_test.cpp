// The program on a laptop's 1366 × 768 screen (the suite's headless screen): the main window
// opens within it, a size kept from a larger screen is reduced, and at the size it opens at the
// status bar, the notes, both pictures and a table of a dozen samples with every column are in
// view.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include "app/window_state.h"
#include "runtime/panel_window.h"
#include "tests/support/app_fixture.h"
#include "tests/support/drift_project.h"

namespace {

class LaptopScreenTest : public testsupport::AppTest {
  protected:
    QWidget* window() { return runtime::panelWindow(ui::panelHandle); }
    QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // Where a control stands in the window's own coordinates.
    QRect inWindow(QWidget* widget) {
        return QRect(widget->mapTo(window(), QPoint(0, 0)), widget->size());
    }
};

TEST_F(LaptopScreenTest, TheWindowOpensWithinTheScreenAndShowsWhatItMust) {
    ASSERT_EQ(available().size(), QSize(1366, 768));
    app::restoreWindowState();  // nothing kept: the first start
    QApplication::processEvents();
    EXPECT_TRUE(available().contains(window()->frameGeometry())) << "the frame too";
    auto* panel = qobject_cast<runtime::PanelWindow*>(window());
    ASSERT_TRUE(panel);
    EXPECT_GE(panel->content()->width(), 1001) << "never below the definition's size";
    EXPECT_EQ(panel->content()->width(), app::kFirstContentSize.width());

    const QRect inside = window()->rect();
    auto* status = window()->findChild<QLabel*>("status");
    ASSERT_TRUE(status);
    EXPECT_TRUE(inside.contains(inWindow(status))) << "the status bar";
    for (const int control : {PANEL_TEXTBOX, PANEL_GRAPH, PANEL_TOLERANCE_PLOT}) {
        SCOPED_TRACE(control);
        EXPECT_TRUE(inside.contains(inWindow(runtime::controlFrame(ui::panelHandle, control))));
    }

    // The table of every sample: a dozen rows and every column, 555分档 the last, uncut.
    testsupport::writeDriftProject(dir.file("drift.col"), 40);
    open(dir.file("drift.col"));
    check(0);
    clickBox(PANEL_CHECKBOX_4);
    auto* table = qobject_cast<QTableView*>(runtime::controlWidget(ui::panelHandle, PANEL_TABLE));
    ASSERT_TRUE(table);
    QApplication::processEvents();
    EXPECT_TRUE(inside.contains(inWindow(table)));
    const int lastColumn = table->model()->columnCount() - 1;
    EXPECT_EQ(table->model()->headerData(lastColumn, Qt::Horizontal).toString(), "555分档");
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << "no column beyond the view";
    const int right = table->columnViewportPosition(lastColumn) + table->columnWidth(lastColumn);
    EXPECT_LE(right, table->viewport()->width());
    const int lastWhole = table->rowAt(table->viewport()->height() - 1) - 1;
    EXPECT_GE(lastWhole + 1, 12) << "rows in view: " << lastWhole + 1;
}

TEST_F(LaptopScreenTest, ASizeKeptFromALargerScreenIsReduced) {
    window()->setGeometry(QRect(200, 150, 1600, 1000));  // as on a larger screen
    app::keepWindowState();
    TearDown();
    SetUp();
    app::restoreWindowState();
    QApplication::processEvents();
    EXPECT_TRUE(available().contains(window()->frameGeometry()));
    EXPECT_LE(window()->width(), 1366);

    // A size that fits is kept as it was.
    window()->setGeometry(QRect(40, 60, 1150, 700));
    app::keepWindowState();
    TearDown();
    SetUp();
    app::restoreWindowState();
    EXPECT_EQ(window()->geometry().size(), QSize(1150, 700));
}

}  // namespace

namespace app {
namespace {

TEST(FittedContent, MovedAndReducedIntoTheScreen) {
    const QRect screen(0, 0, 1366, 768);
    const QMargins frame(2, 32, 2, 2);
    const struct {
        const char* what;
        QRect content, fitted;
    } cases[] = {
        {"fits: as it was", {100, 100, 1100, 650}, {100, 100, 1100, 650}},
        {"too large: reduced, title bar on screen", {0, 0, 1600, 1000}, {2, 32, 1362, 734}},
        {"off the right and bottom: moved in", {800, 500, 1100, 650}, {264, 116, 1100, 650}},
        {"above the top: moved down", {100, -200, 1100, 650}, {100, 32, 1100, 650}},
        {"below the definition: its size", {100, 100, 900, 500}, {100, 100, 1001, 624}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fittedContent(c.content, frame, screen, {1001, 624}), c.fitted);
    }
    // A screen smaller than the definition: the screen wins.
    EXPECT_EQ(fittedContent({0, 0, 1001, 624}, frame, QRect(0, 0, 800, 600), {1001, 624}).size(),
              QSize(796, 566));
}

}  // namespace
}  // namespace app
