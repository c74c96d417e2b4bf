// The tree, the detail view and the table view, driven through the real widgets.
#include <gtest/gtest.h>

#include <QVariant>

#include "runtime/table_operations.h"
#include "store/project_file.h"
#include "tests/support/app_fixture.h"
#include "views/detail_view.h"

namespace {

using testsupport::AppTest;
using ViewsTest = AppTest;

TEST_F(ViewsTest, OpeningAProjectFillsTheTreeInTableOrder) {
    const std::string path = openCopy("ten_samples.col");
    EXPECT_EQ(store::FileName, path);
    EXPECT_EQ(store::AllSample, 10);
    expectTreeMatchesTable();
    EXPECT_EQ(treeLabels().mid(1, 3), (QStringList{"A001", "A002", "A003"}));
    EXPECT_EQ(views::checkedItemCount(), 0);
    EXPECT_TRUE(dialogs.shown.size() == 1 && dialogs.shown[0].title == "打开数据文件");
    EXPECT_EQ(dialogs.fileRequests[0].defaultSpec, "*.col");

    openCopy("header_only.col");
    EXPECT_EQ(treeLabels().size(), 1) << "a project without samples: the root alone";
}

TEST_F(ViewsTest, ClickOnALabelShowsTheSampleAClickElsewhereDoesNot) {
    openCopy("ten_samples.col");
    showSample(3);
    EXPECT_EQ(views::currentSample(), 3);
    const store::Sample& s = store::Lsample[2];
    EXPECT_EQ(text(PANEL_TEXTMSG_5), "A003");
    EXPECT_EQ(text(PANEL_TEXTMSG_10), "2006-08-09");
    EXPECT_EQ(number(PANEL_NUMERIC_19), s.Lstar);
    EXPECT_EQ(number(PANEL_NUMERIC_20), s.astar);
    EXPECT_EQ(number(PANEL_NUMERIC_18), s.bstar);
    EXPECT_EQ(number(PANEL_NUMERIC_15), s.dLstar);
    EXPECT_EQ(number(PANEL_NUMERIC_16), s.dastar);
    EXPECT_EQ(number(PANEL_NUMERIC_14), s.dbstar);
    EXPECT_EQ(number(PANEL_NUMERIC_13), s.dEstar);

    check(5);  // the mark: checks, but neither shows nor chooses
    EXPECT_EQ(views::currentSample(), 3);
    EXPECT_EQ(text(PANEL_TEXTMSG_5), "A003");
    EXPECT_TRUE(views::sampleChecked(5));

    showSample(0);  // the root: no sample, the view keeps what it showed
    EXPECT_EQ(views::currentSample(), 0);
    EXPECT_EQ(text(PANEL_TEXTMSG_5), "A003");
}

// Differences written straight into project lines, judged with the default tolerances.
TEST_F(ViewsTest, VerdictWordsAtTheBoundaries) {
    const struct {
        const char* name;
        double dL, da, db, dE;
        const char* lightness;
        const char* redGreen;
        const char* yellowBlue;
        const char* overall;
    } cases[] = {
        {"EDGE", 0.10, -0.10, 0.10, 0.15, "合格", "合格", "合格", "合格"},
        {"CAST", -0.12, 0.05, 0.20, 0.24, "偏暗", "合格", "偏黄", "偏色"},
        {"LIMIT", 0.11, -0.11, -0.11, 0.30, "偏亮", "偏绿", "偏蓝", "偏色"},
        {"OUT", 0.0, 0.3, -0.2, 0.31, "合格", "偏红", "偏蓝", "超差"},
    };
    std::string file = store::btstr() + "\r\n";
    int number = 0;
    for (const auto& c : cases) {
        store::Sample s{};
        std::strcpy(s.name, c.name);
        s.year = 2026;
        s.month = 12;
        s.day = 17;
        s.dLstar = c.dL;
        s.dastar = c.da;
        s.dbstar = c.db;
        s.dEstar = c.dE;
        store::appendSampleLine(file, s, number++);
    }
    const std::string path = dir.file("verdicts.col");
    testsupport::writeBytes(path, file);
    open(path);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        showSample(static_cast<int>(i) + 1);
        EXPECT_EQ(text(PANEL_TEXTMSG_6), cases[i].lightness);
        EXPECT_EQ(text(PANEL_TEXTMSG_8), cases[i].redGreen);
        EXPECT_EQ(text(PANEL_TEXTMSG_7), cases[i].yellowBlue);
        EXPECT_EQ(text(PANEL_TEXTMSG_11), cases[i].overall);
    }
    // Tolerances are read at the moment of showing.
    color::Ctrl.dEPass = 0.5;
    showSample(4);
    EXPECT_EQ(text(PANEL_TEXTMSG_11), "合格");
}

TEST_F(ViewsTest, TableShowsTheCheckedSamplesInTableOrder) {
    openCopy("ten_samples.col");
    for (int k : {10, 2, 6})  // the last sample too
        check(k);
    clickBox(PANEL_CHECKBOX_4);
    EXPECT_TRUE(dialogs.shown.size() == 1) << "only the open dialog";
    EXPECT_TRUE(visible(PANEL_TABLE));
    for (int control : views::kDetailViewControls)
        EXPECT_FALSE(visible(control));
    EXPECT_EQ(number(PANEL_CHECKBOX_4), 1);
    EXPECT_EQ(number(PANEL_CHECKBOX_7), 0);

    const int panel = ui::panelHandle;
    const char* titles[] = {"样品名称", "采集时间", "L*", "a*", "b*", "dL*", "da*", "db*", "de*"};
    for (int column = 1; column <= 9; ++column) {
        QString title;
        runtime::GetTableColumnTitle(panel, PANEL_TABLE, column, title);
        EXPECT_EQ(title, titles[column - 1]);
    }
    int rows = 0;
    runtime::GetNumTableRows(panel, PANEL_TABLE, rows);
    ASSERT_EQ(rows, 3);
    const int samples[] = {2, 6, 10};
    for (int row = 1; row <= 3; ++row) {
        const store::Sample& s = store::Lsample[samples[row - 1] - 1];
        SCOPED_TRACE(s.name);
        QVariant name, date;
        runtime::GetTableCellVal(panel, PANEL_TABLE, 1, row, name);
        runtime::GetTableCellVal(panel, PANEL_TABLE, 2, row, date);
        EXPECT_EQ(name.toString(), s.name);
        EXPECT_EQ(date.toString(), QString::asprintf("2006-08-%02d", s.day));
        // Each number cell holds its own column's full value.
        const double values[] = {s.Lstar, s.astar, s.bstar, s.dLstar, s.dastar, s.dbstar, s.dEstar};
        for (int column = 3; column <= 9; ++column) {
            QVariant cell;
            runtime::GetTableCellVal(panel, PANEL_TABLE, column, row, cell);
            EXPECT_EQ(cell.toDouble(), values[column - 3]) << titles[column - 1];
        }
    }
    clickBox(PANEL_CHECKBOX_4);  // again: rebuilt, not doubled
    runtime::GetNumTableRows(panel, PANEL_TABLE, rows);
    EXPECT_EQ(rows, 3);

    clickBox(PANEL_CHECKBOX_7);  // back to the detail view
    EXPECT_FALSE(visible(PANEL_TABLE));
    for (int control : views::kDetailViewControls)
        EXPECT_TRUE(visible(control));
    EXPECT_EQ(number(PANEL_CHECKBOX_4), 0);
    EXPECT_EQ(number(PANEL_CHECKBOX_7), 1);
    clickBox(PANEL_CHECKBOX_7);  // already on: stays on
    EXPECT_EQ(number(PANEL_CHECKBOX_7), 1);
}

TEST_F(ViewsTest, TableMessages) {
    clickBox(PANEL_CHECKBOX_4);  // no project, no checks: the check test comes first
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "表格显示");
    EXPECT_EQ(dialogs.shown[0].text, "请选择数据");
    EXPECT_TRUE(visible(PANEL_TABLE)) << "the empty table with its titles";

    openCopy("ten_samples.col");
    dialogs.shown.clear();
    check(0);  // the root alone: no rows and no message
    clickBox(PANEL_CHECKBOX_4);
    EXPECT_TRUE(dialogs.shown.empty());
    int rows = -1;
    runtime::GetNumTableRows(ui::panelHandle, PANEL_TABLE, rows);
    EXPECT_EQ(rows, 0);
}

TEST_F(ViewsTest, OpeningAProjectEmptiesTheTable) {
    openCopy("ten_samples.col");
    check(1);
    clickBox(PANEL_CHECKBOX_4);
    openCopy("empty_line_ends_samples.col");
    int rows = -1, columns = -1;
    runtime::GetNumTableRows(ui::panelHandle, PANEL_TABLE, rows);
    runtime::GetNumTableColumns(ui::panelHandle, PANEL_TABLE, columns);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(columns, 9);
}

TEST_F(ViewsTest, ColourSpaceBoxesActAsOneChoice) {
    const int boxes[] = {PANEL_CHECKBOX, PANEL_CHECKBOX_2, PANEL_CHECKBOX_3, PANEL_CHECKBOX_5};
    color::Ctrl.colorSpace = 1;
    for (int chosen : {PANEL_CHECKBOX_2, PANEL_CHECKBOX_5, PANEL_CHECKBOX_5, PANEL_CHECKBOX}) {
        SCOPED_TRACE(chosen);
        clickBox(chosen);
        for (int box : boxes)
            EXPECT_EQ(number(box), box == chosen ? 1 : 0);
        EXPECT_EQ(color::Ctrl.colorSpace, 0);
    }
}

}  // namespace
