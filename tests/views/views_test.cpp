// The tree, the detail view and the table view, driven through the real widgets.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <QVariant>
#include <cmath>

#include "color/display_colour.h"
#include "color/formula.h"
#include "color/settings_file.h"
#include "color/verdicts.h"
#include "runtime/footer_table_view.h"
#include "runtime/graph_widget.h"
#include "runtime/numeric_field.h"
#include "runtime/table_operations.h"
#include "store/project_file.h"
#include "tests/support/app_fixture.h"
#include "views/detail_view.h"
#include "views/sample_table_model.h"
#include "views/table_view.h"

namespace {

using testsupport::AppTest;
using ViewsTest = AppTest;

// At start the detail view shows, and its switch 数据分析 is the one ticked.
TEST_F(ViewsTest, TheViewShownAtStartIsTheViewTicked) {
    EXPECT_EQ(number(PANEL_CHECKBOX_7), 1);
    EXPECT_EQ(number(PANEL_CHECKBOX_4), 0);
    EXPECT_EQ(number(PANEL_CHECKBOX_6), 0);
    EXPECT_FALSE(visible(PANEL_TABLE));
    EXPECT_FALSE(visible(PANEL_GRAPH_2));
}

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

    showSample(0);  // the root: no sample, and none shown
    EXPECT_EQ(views::currentSample(), 0);
    EXPECT_EQ(text(PANEL_TEXTMSG_5), "未选择");
}

// The highlighted row, the shown sample and the sample the commands act on are one: a click
// anywhere on a row or the arrow keys choose it, a click on a check mark only toggles the mark.
TEST_F(ViewsTest, OneCurrentSampleWhateverChoseIt) {
    openCopy("ten_samples.col");
    const auto highlighted = [] {
        int index = -1;
        runtime::GetCtrlIndex(ui::panelHandle, PANEL_TREE, index);
        return index;
    };
    clickTree(4, runtime::VAL_ITEM_AREA);  // right of the name, on the row
    EXPECT_EQ(views::currentSample(), 4);
    EXPECT_EQ(text(PANEL_TEXTMSG_5), "A004");
    EXPECT_EQ(highlighted(), 4);

    auto* tree = runtime::controlWidget(ui::panelHandle, PANEL_TREE);
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(views::currentSample(), 5);
    EXPECT_EQ(text(PANEL_TEXTMSG_5), "A005");

    check(8);  // the mark: the highlight and the shown sample stay
    EXPECT_EQ(highlighted(), 5);
    EXPECT_EQ(views::currentSample(), 5);
    EXPECT_TRUE(views::sampleChecked(8));

    // 改名 and 设为标准 act on that very sample.
    dialogs.promptAnswers = {"B-5"};
    menu(MAINBAR_MEDIT_RENAME);
    EXPECT_STREQ(store::Lsample[4].name, "B-5");
    EXPECT_EQ(highlighted(), 5);
    EXPECT_EQ(treeLabels().at(5), "B-5");
    EXPECT_TRUE(views::sampleChecked(8)) << "renaming keeps the operator's marks";
    // A right click chooses its row before the menu acts.
    const double seventhL = store::Lsample[6].Lstar;
    popup(7, "设为标准");
    EXPECT_EQ(views::currentSample(), 7);
    EXPECT_EQ(color::Ctrl.standardL, seventhL);
    EXPECT_EQ(highlighted(), 7);
}

// Choosing many: 全选, 全不选, 反选, the root's mark for all (partly checked when some are), and
// Shift+click for a range; 查找 (F3 for the next) shows a sample by part of its name.
TEST_F(ViewsTest, ChoosingManySamplesAndFindingOne) {
    openCopy("ten_samples.col");
    const auto checkedSamples = [] {
        std::vector<int> checked;
        for (int k = 1; k <= store::AllSample; ++k) {
            if (views::sampleChecked(k)) checked.push_back(k);
        }
        return checked;
    };
    const auto rootMark = [] {
        auto* tree =
            qobject_cast<QAbstractItemView*>(runtime::controlWidget(ui::panelHandle, PANEL_TREE));
        return tree->model()->index(0, 0).data(Qt::CheckStateRole).value<Qt::CheckState>();
    };
    menu(MAINBAR_MEDIT_SELECTALL);
    EXPECT_EQ(checkedSamples().size(), 10u);
    EXPECT_EQ(rootMark(), Qt::Checked);
    check(4);
    EXPECT_EQ(rootMark(), Qt::PartiallyChecked) << "some are checked";
    menu(MAINBAR_MEDIT_INVERT);
    EXPECT_EQ(checkedSamples(), std::vector<int>{4});
    menu(MAINBAR_MEDIT_SELECTNONE);
    EXPECT_TRUE(checkedSamples().empty());
    EXPECT_EQ(rootMark(), Qt::Unchecked);
    check(0);  // the root's mark: all
    EXPECT_EQ(checkedSamples().size(), 10u);
    check(0);
    EXPECT_TRUE(checkedSamples().empty());

    // Shift+click: from the mark clicked before to this one.
    check(3);
    auto* tree =
        qobject_cast<QAbstractScrollArea*>(runtime::controlWidget(ui::panelHandle, PANEL_TREE));
    const QPoint seventh =
        runtime::treeItemPoint(ui::panelHandle, PANEL_TREE, 7, runtime::VAL_MARK_AREA);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      tree->viewport()->mapFrom(tree->parentWidget(), seventh));
    EXPECT_EQ(checkedSamples(), (std::vector<int>{3, 4, 5, 6, 7}));

    // 查找 "b0" finds B001 (sample 6), F3 the next, B002; a name not there is said.
    dialogs.promptAnswers = {"b0"};
    menu(MAINBAR_MEDIT_SEACH);
    EXPECT_EQ(views::currentSample(), 6);
    EXPECT_EQ(text(PANEL_TEXTMSG_5), "B001");
    menu(MAINBAR_MEDIT_FINDNEXT);
    EXPECT_EQ(views::currentSample(), 7);
    dialogs.promptAnswers = {"ZZ"};
    menu(MAINBAR_MEDIT_SEACH);
    EXPECT_EQ(dialogs.shown.back().text, "找不到名称含“ZZ”的样品");
    EXPECT_EQ(views::currentSample(), 7);
    auto* view =
        qobject_cast<QAbstractItemView*>(runtime::controlWidget(ui::panelHandle, PANEL_TREE));
    const QModelIndex root = view->model()->index(0, 0);
    EXPECT_EQ(view->model()->index(6, 0, root).data(Qt::ToolTipRole).toString(), "B002")
        << "names show whole";
}

// A sample without a name has its own item, so item k is sample k for every k after it too.
TEST_F(ViewsTest, ANamelessSampleKeepsTreeAndTableInStep) {
    openCopy("ten_samples.col");
    store::Lsample[2].name[0] = '\0';
    views::refreshViews(views::TableChange::Samples);
    EXPECT_EQ(treeLabels().size(), 11);
    EXPECT_EQ(treeLabels().at(3), "（无名称）");
    EXPECT_EQ(treeLabels().at(4), "A004");
    showSample(4);
    EXPECT_EQ(views::currentSample(), 4);
    EXPECT_EQ(text(PANEL_TEXTMSG_5), "A004");
}

// Nothing of another project or of a deleted sample stays on show to be acted on: another
// project shows its first sample, a deleted sample the one that takes its place.
TEST_F(ViewsTest, OpeningAnotherProjectOrDeletingTheShownSampleShowsTheNextOne) {
    openCopy("ten_samples.col");
    showSample(3);
    openCopy("worked_example.col");
    EXPECT_EQ(views::currentSample(), 1);
    EXPECT_EQ(text(PANEL_TEXTMSG_5), text::fromGbk(store::Lsample[0].name));

    openCopy("ten_samples.col");
    showSample(5);
    check(2);  // a sample before the shown one goes: the shown one stays, one place up
    dialogs.confirmAnswers = {true};
    menu(MAINBAR_MEDIT_DELETE);
    EXPECT_EQ(views::currentSample(), 4);
    EXPECT_EQ(text(PANEL_TEXTMSG_5), "A005");
    check(4);  // the shown one goes: the next one takes its place on show
    dialogs.confirmAnswers = {true};
    menu(MAINBAR_MEDIT_DELETE);
    EXPECT_EQ(views::currentSample(), 4);
    EXPECT_EQ(text(PANEL_TEXTMSG_5), "B001") << "the one after A005";
    EXPECT_NE(text(PANEL_TEXTMSG_11), "") << "its verdict shown";
}

// Before any sample the verdict fields are empty; a tolerance entered judges the shown sample
// at once, and one that cannot be meant is refused.
TEST_F(ViewsTest, VerdictsFollowTheTolerancesAsTheyAreEntered) {
    for (const int word : {PANEL_TEXTMSG_6, PANEL_TEXTMSG_7, PANEL_TEXTMSG_8, PANEL_TEXTMSG_11})
        EXPECT_EQ(text(word), "") << "no sample, no result";
    openCopy("ten_samples.col");
    showSample(2);  // dE* 0.10: 合格 against 0.15
    EXPECT_EQ(text(PANEL_TEXTMSG_11), "合格");
    const auto step = [](int control, int steps) {
        auto* field =
            qobject_cast<runtime::NumericField*>(runtime::controlWidget(ui::panelHandle, control));
        ASSERT_TRUE(field);
        field->stepBy(steps);
    };
    const std::string before = testsupport::readBytes("vexa60.ini");
    step(PANEL_NUMERIC_25, 1);  // pass limit 0.15 + 1 = 1.15 above the cast limit 0.30
    ASSERT_EQ(dialogs.shown.back().kind, "message");
    EXPECT_EQ(dialogs.shown.back().text,
              "dE* 的合格基准 1.15 大于偏色基准 0.30：合格的样品必须也在偏色基准之内，"
              "请先调大偏色基准，或调小合格基准");
    EXPECT_EQ(number(PANEL_NUMERIC_25), 0.15) << "the field goes back";
    EXPECT_EQ(color::Ctrl.dEPass, 0.15);
    step(PANEL_NUMERIC_12, -1);  // dL* 0.10 - 1: negative
    EXPECT_EQ(dialogs.shown.back().text, "dL* 的判定基准不能为负数");
    EXPECT_EQ(number(PANEL_NUMERIC_12), 0.10);
    EXPECT_EQ(testsupport::readBytes("vexa60.ini"), before) << "nothing refused is written";

    step(PANEL_NUMERIC_24, -1);  // cast limit 0.30 - 1 < 0: refused too
    EXPECT_EQ(color::Ctrl.dECast, 0.30);
    // A pass limit below the sample's dE* (0.10), typed: judged again at once.
    auto* pass = qobject_cast<runtime::NumericField*>(
        runtime::controlWidget(ui::panelHandle, PANEL_NUMERIC_25));
    pass->setFocus();
    pass->selectAll();
    QTest::keyClicks(pass, "0.05");
    QTest::keyClick(pass, Qt::Key_Return);
    EXPECT_EQ(color::Ctrl.dEPass, 0.05);
    EXPECT_EQ(text(PANEL_TEXTMSG_11), "偏色");
}

// 判定公式: the total verdict, the limits' labels, the table and the settings file follow the
// formula chosen; dE* again gives back exactly the old file.
TEST_F(ViewsTest, TheChosenFormulaJudgesTheTotal) {
    openCopy("ten_samples.col");
    showSample(2);
    const store::Sample& s = store::Lsample[1];
    EXPECT_EQ(text(PANEL_TEXTMSG_11), "合格");
    const color::SampleDifferences d = color::sampleDifferences(s, {});
    // The meter's dE* is in force: the total row shows it, the row of formulas the others only.
    EXPECT_EQ(text(PANEL_DIFFERENCES), QString("ΔE00 %1   CMC %2   ΔE94 %3")
                                           .arg(d.de00, 0, 'f', 2)
                                           .arg(d.decmc, 0, 'f', 2)
                                           .arg(d.de94, 0, 'f', 2));
    const std::string before = testsupport::readBytes("vexa60.ini");

    auto* ring = qobject_cast<QComboBox*>(runtime::controlWidget(ui::panelHandle, PANEL_FORMULA));
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->accessibleName(), "判定公式");
    const auto choose = [ring](int index) {
        ring->setCurrentIndex(index);
        emit ring->activated(index);
    };
    color::Ctrl.dEPass = 0.5 * d.decmc;  // CMC(1:1) makes this sample 超差, dE* passes it
    color::Ctrl.dECast = 0.8 * d.decmc;
    choose(3);  // CMC(1:1)
    EXPECT_EQ(color::formulaChoice(color::Ctrl).formula, color::Formula::Cmc);
    EXPECT_EQ(color::formulaChoice(color::Ctrl).l, 1.0);
    auto* passField = runtime::controlWidget(ui::panelHandle, PANEL_NUMERIC_25);
    auto* castField = runtime::controlWidget(ui::panelHandle, PANEL_NUMERIC_24);
    EXPECT_EQ(passField->accessibleName(), "合格 CMC(1:1)") << "the limits name the formula";
    EXPECT_EQ(castField->accessibleName(), "偏色 CMC(1:1)");
    const double cmc11 = color::totalDifference(s, color::formulaChoice(color::Ctrl));
    EXPECT_EQ(text(PANEL_TEXTMSG_11), cmc11 > color::Ctrl.dECast ? "超差" : "偏色");
    EXPECT_TRUE(text(PANEL_DIFFERENCES).startsWith("ΔE*ab ")) << "dE* is no longer shown above";
    EXPECT_NE(testsupport::readBytes("vexa60.ini"), before) << "saved with the tolerances";
    color::CtrlRecord saved{};
    color::readSettingsText(testsupport::readBytes("vexa60.ini"), saved);
    EXPECT_EQ(color::formulaChoice(saved), color::formulaChoice(color::Ctrl));

    // The table shows the formula's column after de*, with its statistics, and is judged by it.
    check(2);
    check(5);
    clickBox(PANEL_CHECKBOX_4);
    views::SampleTableModel* table = views::shownTable();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->columnCount(), 12) << "the formula's column, the verdict, the shade code";
    EXPECT_EQ(table->headerData(9, Qt::Horizontal, Qt::DisplayRole).toString(), "CMC(1:1)");
    EXPECT_EQ(table->index(0, 9).data().toString(), QString::number(cmc11, 'f', 2));
    EXPECT_EQ(table->index(0, 10).data().toString(), text(PANEL_TEXTMSG_11)) << "one verdict";
    EXPECT_EQ(table->statistics(7).count, 2u);

    choose(0);  // back to dE*
    EXPECT_EQ(views::shownTable()->columnCount(), 11) << "the shown table follows at once";
    EXPECT_EQ(passField->accessibleName(), "合格 dE*");
    EXPECT_EQ(castField->accessibleName(), "偏色 dE*");
    EXPECT_EQ(text(PANEL_TEXTMSG_11), "合格");
    color::CtrlRecord back{};
    color::readSettingsText(testsupport::readBytes("vexa60.ini"), back);
    EXPECT_EQ(back.extra1, 0.0);
    EXPECT_EQ(back.extra2, 0.0);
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

    const QAbstractItemModel* table = runtime::tableModel(ui::panelHandle, PANEL_TABLE);
    ASSERT_TRUE(table);
    const char* titles[] = {"样品名称", "采集时间", "L*",  "a*",   "b*",     "dL*",
                            "da*",      "db*",      "dE*", "判定", "555分档"};
    ASSERT_EQ(table->columnCount(), 11);
    for (int column = 0; column < 11; ++column)
        EXPECT_EQ(table->headerData(column, Qt::Horizontal).toString(), titles[column]);
    const int samples[] = {2, 6, 10};
    ASSERT_EQ(table->rowCount(), 3 + views::SampleTableModel::kStatisticsRows);
    for (int row = 0; row < 3; ++row) {
        const store::Sample& s = store::Lsample[samples[row] - 1];
        SCOPED_TRACE(s.name);
        EXPECT_EQ(table->index(row, 0).data().toString(), s.name);
        EXPECT_EQ(table->index(row, 1).data().toString(), QString::asprintf("2006-08-%02d", s.day));
        // Each number cell holds its own column's full value, shown with two decimals.
        const double values[] = {s.Lstar, s.astar, s.bstar, s.dLstar, s.dastar, s.dbstar, s.dEstar};
        for (int column = 2; column <= 8; ++column) {
            EXPECT_EQ(table->index(row, column).data(Qt::UserRole).toDouble(), values[column - 2])
                << titles[column];
            EXPECT_EQ(table->index(row, column).data().toString(),
                      QString::number(values[column - 2], 'f', 2));
        }
    }
    clickBox(PANEL_CHECKBOX_4);  // again: rebuilt, not doubled
    EXPECT_EQ(runtime::tableModel(ui::panelHandle, PANEL_TABLE)->rowCount(),
              3 + views::SampleTableModel::kStatisticsRows);

    clickBox(PANEL_CHECKBOX_7);  // back to the detail view
    EXPECT_FALSE(visible(PANEL_TABLE));
    // In CIE1976 every field shows; the whiteness table stays hidden.
    for (int control : views::kDetailViewControls)
        EXPECT_EQ(visible(control), control != PANEL_SPACE_TABLE) << control;
    EXPECT_EQ(number(PANEL_CHECKBOX_4), 0);
    EXPECT_EQ(number(PANEL_CHECKBOX_7), 1);
    clickBox(PANEL_CHECKBOX_7);  // already on: stays on
    EXPECT_EQ(number(PANEL_CHECKBOX_7), 1);
}

// Back to the table with nothing changed, the table is shown as it was (its statistics over
// the samples are not computed again); a change of the marks, the samples or the tolerances
// makes it anew.
TEST_F(ViewsTest, TheTableShownAgainIsKeptUntilSomethingChanges) {
    // A mark on the table shown: a table made anew does not carry it.
    const auto mark = [] { views::shownTable()->setProperty("seen", true); };
    const auto kept = [] { return views::shownTable()->property("seen").toBool(); };
    openCopy("ten_samples.col");
    check(2);
    check(6);
    clickBox(PANEL_CHECKBOX_4);
    ASSERT_TRUE(views::shownTable());
    mark();
    clickBox(PANEL_CHECKBOX_7);
    clickBox(PANEL_CHECKBOX_4);
    EXPECT_TRUE(kept()) << "nothing changed: the same table";

    check(10);
    clickBox(PANEL_CHECKBOX_4);
    EXPECT_FALSE(kept()) << "the marks changed";
    EXPECT_EQ(views::shownTable()->sampleRows(), 3);

    mark();
    store::Lsample[1].Lstar += 1.0;
    views::refreshViews(views::TableChange::Values);
    EXPECT_FALSE(kept()) << "the values changed";
    const double mean =
        (store::Lsample[1].Lstar + store::Lsample[5].Lstar + store::Lsample[9].Lstar) / 3;
    EXPECT_NEAR(views::shownTable()->statistics(0).mean, mean, 1e-12);

    mark();
    const color::CtrlRecord before = color::Ctrl;
    color::Ctrl.dEPass += 0.5;
    clickBox(PANEL_CHECKBOX_4);
    EXPECT_FALSE(kept()) << "the tolerances changed";
    color::Ctrl = before;
}

TEST_F(ViewsTest, TableMessages) {
    clickBox(PANEL_CHECKBOX_4);  // no project, no checks: the check test comes first
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "表格显示");
    EXPECT_EQ(dialogs.shown[0].text, "请选择数据");
    EXPECT_TRUE(visible(PANEL_TABLE)) << "the empty table with its titles";

    openCopy("ten_samples.col");
    dialogs.shown.clear();
    check(0);  // the root's mark checks every sample
    clickBox(PANEL_CHECKBOX_4);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(views::shownTable()->sampleRows(), 10);
}

TEST_F(ViewsTest, OpeningAProjectEmptiesTheTable) {
    openCopy("ten_samples.col");
    check(1);
    clickBox(PANEL_CHECKBOX_4);
    openCopy("empty_line_ends_samples.col");
    EXPECT_EQ(views::shownTable()->rowCount(), 0);
    EXPECT_EQ(views::shownTable()->columnCount(), 11);
}

// Under the samples: the statistics of every value column, the verdict counts and the pass
// rate; they stay at the bottom when a column title sorts the samples. Ctrl+C copies the
// selected cells with their titles as tab-separated text.
TEST_F(ViewsTest, TableStatisticsSortingAndCopy) {
    openCopy("ten_samples.col");
    for (int k : {1, 2, 6, 7})  // dE* 0.00, 0.10, 0.50, 0.60: 合格, 合格, 超差, 超差
        check(k);
    clickBox(PANEL_CHECKBOX_4);
    views::SampleTableModel* table = views::shownTable();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->sampleRows(), 4);
    const auto cell = [table](int row, int column) {
        return table->index(row, column).data().toString();
    };
    const struct {
        int row;
        const char* label;
        const char* dE;  // the de* column
    } statistics[] = {{4, "平均", "0.30"},
                      {5, "标准差", "0.294"},
                      {6, "最小", "0.00"},
                      {7, "最大", "0.60"},
                      {8, "极差", "0.60"}};
    for (const auto& s : statistics) {
        SCOPED_TRACE(s.label);
        EXPECT_EQ(cell(s.row, 0), s.label);
        EXPECT_EQ(cell(s.row, 8), s.dE);
    }
    // The verdicts counted in the verdict column of the statistics rows.
    EXPECT_EQ(cell(4, 9), "合格 2");
    EXPECT_EQ(cell(5, 9), "偏色 0");
    EXPECT_EQ(cell(6, 9), "超差 2");
    EXPECT_EQ(cell(7, 9), "合格率 50.0%");
    EXPECT_EQ(cell(8, 9), "");
    EXPECT_EQ(cell(2, 9), "超差");
    EXPECT_EQ(table->index(2, 9).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor::fromRgb(views::verdictColour(color::Verdict::OutOfTolerance)));

    // A click on de*'s title sorts by it, twice the other way; the statistics stay below.
    auto* view = qobject_cast<QTableView*>(runtime::controlWidget(ui::panelHandle, PANEL_TABLE));
    ASSERT_TRUE(view);
    const auto clickTitle = [view](int column) {
        QHeaderView* header = view->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 10, 5));
    };
    clickTitle(8);
    clickTitle(8);
    QStringList names;
    for (int row = 0; row < 4; ++row)
        names << cell(row, 0);
    EXPECT_EQ(names, (QStringList{"B002", "B001", "A002", "A001"})) << "descending dE*";
    EXPECT_EQ(cell(4, 0), "平均");
    EXPECT_EQ(cell(8, 8), "0.60");
    // The statistics stay in view below the scrolling samples, in a footer of their own.
    auto* withFooter = qobject_cast<runtime::FooterTableView*>(view);
    ASSERT_TRUE(withFooter);
    const QAbstractItemModel* footer = withFooter->footer()->model();
    ASSERT_EQ(footer->rowCount(), views::SampleTableModel::kStatisticsRows);
    EXPECT_EQ(footer->index(0, 0).data().toString(), "平均");
    EXPECT_EQ(footer->index(3, 9).data().toString(), "合格率 50.0%");
    EXPECT_TRUE(withFooter->footer()->isVisible());
    EXPECT_TRUE(view->isRowHidden(4)) << "not twice";
    EXPECT_FALSE(view->isRowHidden(3));

    // The names of the first two rows and their dE*, copied for a spreadsheet.
    view->selectionModel()->select(QItemSelection(table->index(0, 0), table->index(1, 1)),
                                   QItemSelectionModel::Select);
    QApplication::setActiveWindow(runtime::panelWindow(ui::panelHandle));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "样品名称\t采集时间\r\nB002\t2006-08-13\r\nB001\t2006-08-12\r\n");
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

namespace {

using OneStandardTest = testsupport::AppTest;

color::VerdictCounts countsOf(std::span<const store::Sample> samples) {
    color::VerdictCounts counts;
    for (const store::Sample& s : samples)
        counts.add(color::totalVerdict(s, color::Ctrl));
    return counts;
}

// The detail view names the standard the shown sample was judged against and marks it when the
// box shows another; 重新计算 against the box says what it changed; the swatches show the
// sample and that standard.
TEST_F(OneStandardTest, TheStandardASampleWasJudgedAgainstIsShownBesideIt) {
    openCopy("ten_samples.col");
    showSample(5);
    const color::Lab judged = color::standardLab(store::Lsample[4]);
    const QString judgedText = QString::fromStdString(color::standardText(judged));
    EXPECT_EQ(text(PANEL_JUDGED_STANDARD), "判定所用标准 " + judgedText + "（与当前标准不同）")
        << "the box shows 0, 0, 0";
    const auto background = [](int control) {
        int rgb = 0;
        runtime::GetCtrlAttribute(ui::panelHandle, control, runtime::Attribute::BackgroundColor,
                                  rgb);
        return rgb;
    };
    EXPECT_EQ(background(PANEL_SAMPLE_SWATCH),
              color::displayColour(color::sampleLab(store::Lsample[4])).rgb());
    EXPECT_EQ(background(PANEL_STANDARD_SWATCH), color::displayColour(judged).rgb());
    EXPECT_EQ(text(PANEL_SAMPLE_SWATCH),
              "样品 " + QString::fromStdString(color::displayColourText(
                            color::displayColour(color::sampleLab(store::Lsample[4])))));

    // The box takes a standard near the samples' and judges them all against it.
    const color::VerdictCounts before = countsOf(store::openSamples());
    std::vector<color::Verdict> was;
    for (const store::Sample& s : store::openSamples())
        was.push_back(color::totalVerdict(s, color::Ctrl));
    for (const auto& [field, value] :
         {std::pair{PANEL_NUMERIC_7, 93.3}, std::pair{PANEL_NUMERIC_8, -0.7},
          std::pair{PANEL_NUMERIC_9, 0.3}})
        runtime::SetCtrlVal(ui::panelHandle, field, value);
    clickButton(PANEL_COMMANDBUTTON);
    const color::VerdictCounts after = countsOf(store::openSamples());
    EXPECT_EQ(text(PANEL_JUDGED_STANDARD), "判定所用标准 L* 93.30  a* -0.70  b* 0.30");
    int changed = 0;
    for (int k = 0; k < store::AllSample; ++k)
        changed += color::totalVerdict(store::Lsample[k], color::Ctrl) != was[k];
    const QString status = runtime::statusMessage(ui::panelHandle);
    EXPECT_TRUE(
        status.startsWith(QString("重新计算 10 个样品：合格 %1 → %2，偏色 %3 → %4，超差 %5 → %6；")
                              .arg(before.passed)
                              .arg(after.passed)
                              .arg(before.cast)
                              .arg(after.cast)
                              .arg(before.outOfTolerance)
                              .arg(after.outOfTolerance)))
        << status.toStdString();
    EXPECT_TRUE(status.endsWith(QString("判定改变 %1 个").arg(changed)));
    EXPECT_NE(before.passed, after.passed) << "the fixture's verdicts do change";
}

}  // namespace

namespace {

using DetailLayoutTest = testsupport::AppTest;

// At 1600×1000 the detail view's plots grow into the room while the fields stay; back at the
// first size, everything stands where it stood.
TEST_F(DetailLayoutTest, TheDetailViewGrowsWithTheWindow) {
    openCopy("ten_samples.col");
    showSample(5);
    QWidget* window = runtime::panelWindow(ui::panelHandle);
    QWidget* content = runtime::controlFrame(ui::panelHandle, PANEL_TREE)->parentWidget();
    const QSize first = window->size();
    const auto geometry = [](int control) {
        return runtime::controlFrame(ui::panelHandle, control)->geometry();
    };
    const QRect plot = geometry(PANEL_TOLERANCE_PLOT), picture = geometry(PANEL_GRAPH),
                field = geometry(PANEL_NUMERIC_19), decoration = geometry(PANEL_DECORATION_5);
    window->resize(window->size() + QSize(1600, 1000) - content->size());
    QApplication::processEvents();
    ASSERT_EQ(content->size(), QSize(1600, 1000));
    EXPECT_EQ(geometry(PANEL_NUMERIC_19), field) << "the fields in place";
    EXPECT_GT(geometry(PANEL_TOLERANCE_PLOT).width(), plot.width() * 2);
    EXPECT_GT(geometry(PANEL_GRAPH).height(), picture.height() * 2);
    const QRect area = geometry(PANEL_DECORATION_5);
    for (const int control : {PANEL_TOLERANCE_PLOT, PANEL_GRAPH, PANEL_SAMPLE_SWATCH,
                              PANEL_STANDARD_SWATCH, PANEL_JUDGED_STANDARD}) {
        EXPECT_TRUE(area.contains(geometry(control))) << control;
        EXPECT_TRUE(geometry(control) == geometry(PANEL_TOLERANCE_PLOT) ||
                    !geometry(control).intersects(geometry(PANEL_TOLERANCE_PLOT)))
            << control << " does not run into the plot";
    }
    EXPECT_FALSE(geometry(PANEL_TOLERANCE_PLOT).intersects(geometry(PANEL_GRAPH)));

    // Whites all lie near the centre: the a*, b* picture shows ±5, not ±100.
    auto* chromaticity =
        qobject_cast<runtime::GraphWidget*>(runtime::controlWidget(ui::panelHandle, PANEL_GRAPH));
    ASSERT_TRUE(chromaticity);
    EXPECT_EQ(chromaticity->range(), QRectF(-5, -5, 10, 10));
    // Zoomed, the picture gives way to sharp axes through 0, 0: one pixel wide, in place.
    EXPECT_FALSE(chromaticity->pictureShown());
    {
        const QImage drawn = chromaticity->grab().toImage();
        const runtime::GraphWidget::Pane& pane = chromaticity->panes(chromaticity->rect())[0];
        const QPointF zero = pane.pixelAt({0, 0});
        const int x = static_cast<int>(std::round(zero.x()));
        const int below = pane.area.bottom() - 3;  // under the cursor's ring, beside no label
        const auto axisAt = [&](int px, int py) {
            return (drawn.pixel(px, py) & 0xFFFFFF) == runtime::GraphWidget::kZeroAxesColour;
        };
        EXPECT_TRUE(axisAt(x, below)) << "the b* axis at a* = 0";
        EXPECT_FALSE(axisAt(x - 2, below) || axisAt(x + 2, below)) << "sharp: one pixel";
    }
    store::Lsample[2].astar = 30;  // one sample far out: the whole picture again
    showSample(3);
    EXPECT_EQ(chromaticity->range(), QRectF(-50, -50, 100, 100));
    store::Lsample[2].astar = 80;  // beyond ±50: the whole picture with its own axes
    showSample(3);
    EXPECT_TRUE(chromaticity->pictureShown());

    window->resize(first);
    QApplication::processEvents();
    EXPECT_EQ(geometry(PANEL_DECORATION_5), decoration);
    EXPECT_EQ(geometry(PANEL_TOLERANCE_PLOT), plot);
    EXPECT_EQ(geometry(PANEL_GRAPH), picture);
}

}  // namespace

namespace {

using TableRowsTest = testsupport::AppTest;

// A click on a table row makes its sample the current one, a double click shows it in the detail
// view; 查找 with the table open finds among its rows; the pass rate is never cut.
TEST_F(TableRowsTest, TheTableLeadsToItsSamples) {
    openCopy("ten_samples.col");
    for (int k : {2, 4, 7, 9})
        check(k);
    clickBox(PANEL_CHECKBOX_4);
    auto* table = qobject_cast<QTableView*>(runtime::controlWidget(ui::panelHandle, PANEL_TABLE));
    ASSERT_TRUE(table);
    views::SampleTableModel* model = views::shownTable();
    ASSERT_TRUE(model);
    model->sort(views::SampleTableModel::NameColumn,
                Qt::DescendingOrder);  // B004, B002, A004, A002
    const auto rowCentre = [&](int row) {
        return table->visualRect(table->model()->index(row, 1)).center();
    };
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowCentre(1));
    EXPECT_EQ(views::currentSample(), 7) << "B002, the 7th sample, whatever the order shown";
    EXPECT_TRUE(visible(PANEL_TABLE)) << "a click stays in the table";
    // A double click as the operator makes it: press, release, press again at once, release.
    QTest::mousePress(table->viewport(), Qt::LeftButton, {}, rowCentre(0));
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, rowCentre(0));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, rowCentre(0));
    EXPECT_EQ(views::currentSample(), 9);
    EXPECT_EQ(number(PANEL_CHECKBOX_7), 1) << "the detail view, ticked";
    EXPECT_FALSE(visible(PANEL_TABLE));
    EXPECT_EQ(text(PANEL_TEXTMSG_5), "B004");

    // 查找 in the table: among its rows in the order shown, from the current row on.
    clickBox(PANEL_CHECKBOX_4);
    views::shownTable()->sort(views::SampleTableModel::NameColumn, Qt::DescendingOrder);
    dialogs.promptAnswers = {"A00"};
    menu(MAINBAR_MEDIT_SEACH);
    EXPECT_EQ(views::currentSample(), 4) << "A004 comes first in the table's order";
    EXPECT_EQ(table->selectionModel()->currentIndex().row(), 2);
    menu(MAINBAR_MEDIT_FINDNEXT);
    EXPECT_EQ(views::currentSample(), 2);
    EXPECT_EQ(table->selectionModel()->currentIndex().row(), 3);
    dialogs.promptAnswers = {"A005"};  // in the project, but not in the table
    menu(MAINBAR_MEDIT_SEACH);
    ASSERT_EQ(dialogs.shown.back().kind, "message");
    EXPECT_EQ(dialogs.shown.back().text, "统计表格中找不到名称含“A005”的样品");
    EXPECT_EQ(views::currentSample(), 2);

    // The pass-rate cell shows whole at the definition's size.
    views::SampleTableModel* shown = views::shownTable();
    const int verdict = shown->verdictColumn();
    const QString rate = shown->index(shown->rowCount() - 2, verdict).data().toString();
    ASSERT_TRUE(rate.startsWith("合格率")) << rate.toStdString();
    EXPECT_GE(table->columnWidth(verdict), table->fontMetrics().horizontalAdvance("合格率 100.0%"));
}

}  // namespace
