// The colour-space choice as an operator makes it: each box changes what the detail view, the
// table and the graph show, the choice and a whiteness tolerance are kept for the next start,
// and vexa60.ini keeps its bytes.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAccessible>
#include <QLabel>
#include <cmath>

#include "color/colour_space.h"
#include "color/whiteness.h"
#include "commands/selection_commands.h"
#include "runtime/table_operations.h"
#include "store/key_value_settings.h"
#include "tests/support/app_fixture.h"

namespace {

using color::ColourSpace;

class ColourSpaceViewTest : public testsupport::AppTest {
  protected:
    QString label(int control) {
        auto* button =
            qobject_cast<QAbstractButton*>(runtime::controlWidget(ui::panelHandle, control));
        if (button) return button->text();
        QWidget* frame = runtime::controlFrame(ui::panelHandle, control);
        auto* caption = frame ? frame->findChild<QLabel*>("caption") : nullptr;
        return caption ? caption->text() : QString();
    }
    int precision(int control) {
        int decimals = -1;
        runtime::GetCtrlAttribute(ui::panelHandle, control, runtime::Attribute::Precision,
                                  decimals);
        return decimals;
    }
    // The whiteness table's row of a quantity: its cells as shown.
    QStringList whitenessRow(const QString& name) {
        const QAbstractItemModel* model = runtime::tableModel(ui::panelHandle, PANEL_SPACE_TABLE);
        for (int row = 0; model && row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() != name) continue;
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(row, column).data().toString();
            return cells;
        }
        return {};
    }
    QStringList tableTitles() {
        const QAbstractItemModel* model = runtime::tableModel(ui::panelHandle, PANEL_TABLE);
        QStringList titles;
        for (int column = 0; model && column < model->columnCount(); ++column)
            titles << model->headerData(column, Qt::Horizontal).toString();
        return titles;
    }
    QString tableCell(int row, int column) {
        return runtime::tableModel(ui::panelHandle, PANEL_TABLE)
            ->index(row, column)
            .data()
            .toString();
    }
    QString fixed(double value, int decimals = 2) {
        return QString::fromStdString(color::valueText(value, decimals));
    }
};

constexpr int kBoxes[] = {PANEL_CHECKBOX, PANEL_CHECKBOX_2, PANEL_CHECKBOX_3, PANEL_CHECKBOX_5};

TEST_F(ColourSpaceViewTest, EachBoxChoosesWhatTheViewsShowAndIsKept) {
    testsupport::writeBytes(dir.file("vexa60.ini"),
                            "0 0.50 1.00 0.20 0.40 0.30 0.60 0.30 0.60 0 0 0 0 0 94.80 0.60 "
                            "-3.80\r\n");
    const std::string settingsBefore = testsupport::readBytes(dir.file("vexa60.ini"));
    TearDown();
    SetUp();  // started with that vexa60.ini
    openCopy("near_whites.col");
    commands::SelectAll(0, 0, nullptr, 0);
    showSample(7);  // a yellowed white: the CIE whiteness formula is not meant for it
    const store::Sample& s = store::Lsample[6];

    // 亨特空间: the Hunter values, differences and their words in the fields.
    clickBox(PANEL_CHECKBOX_2);
    for (int box : kBoxes)
        EXPECT_EQ(number(box), box == PANEL_CHECKBOX_2 ? 1 : 0);
    EXPECT_EQ(views::shownSpace(), ColourSpace::Hunter);
    EXPECT_EQ(label(PANEL_NUMERIC_19), "L(H)");
    EXPECT_EQ(number(PANEL_NUMERIC_19), s.l);
    EXPECT_EQ(number(PANEL_NUMERIC_16), s.da);
    EXPECT_EQ(label(PANEL_NUMERIC_14), "db(H)");
    // db(H) 4.62 is past the b tolerance 0.30 and its cast limit 0.60: yellower and out of
    // tolerance, by the same rules as CIE, in red.
    EXPECT_EQ(text(PANEL_TEXTMSG_7), "偏黄 超差");
    int colour = 0;
    runtime::GetCtrlAttribute(ui::panelHandle, PANEL_TEXTMSG_7, runtime::Attribute::TextColor,
                              colour);
    EXPECT_EQ(colour, color::verdictRgb(color::Verdict::OutOfTolerance));
    EXPECT_TRUE(text(PANEL_SPACE_LINE).startsWith("标准 L(H) " + fixed(s.l - s.dl)));
    EXPECT_TRUE(
        text(PANEL_SPACE_LINE)
            .contains("ΔE(H) " + fixed(std::sqrt(s.dl * s.dl + s.da * s.da + s.db * s.db))));

    // 色品坐标: Y, x, y with four decimals for x and y; no direction words.
    clickBox(PANEL_CHECKBOX_3);
    EXPECT_EQ(label(PANEL_NUMERIC_20), "x");
    EXPECT_EQ(number(PANEL_NUMERIC_20), s.x);
    EXPECT_EQ(precision(PANEL_NUMERIC_20), 4);
    EXPECT_EQ(precision(PANEL_NUMERIC_19), 2);
    EXPECT_EQ(text(PANEL_TEXTMSG_6), "");

    // 白度: the table of indices in the fields' place, W10 and T10 marked for this sample.
    clickBox(PANEL_CHECKBOX_5);
    EXPECT_TRUE(visible(PANEL_SPACE_TABLE));
    EXPECT_FALSE(visible(PANEL_NUMERIC_19));
    EXPECT_TRUE(visible(PANEL_NUMERIC_13)) << "the judged total stays";
    const color::WhitenessValues standard = color::standardWhiteness(s);
    EXPECT_EQ(whitenessRow("W10"),
              QStringList({"W10", fixed(s.wg), fixed(standard.W10), fixed(s.wg - standard.W10),
                           color::kOutOfRangeMark}));
    EXPECT_EQ(whitenessRow("T10").value(4), color::kOutOfRangeMark);
    EXPECT_EQ(whitenessRow("R457").value(1), fixed(s.r457));
    EXPECT_EQ(whitenessRow("YI").value(1), fixed(100 * (1.3013 * s.X - 1.1498 * s.Z) / s.Y));
    EXPECT_TRUE(whitenessRow("WB").isEmpty() != whitenessRow("WY").isEmpty())
        << "the index of the sample's hue only";
    // A screen reader reads the table's cells as they are shown.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(
        runtime::controlWidget(ui::panelHandle, PANEL_SPACE_TABLE));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->text(QAccessible::Name), "白度数值");

    // The table lists the space's columns; a marked cell says so.
    clickBox(PANEL_CHECKBOX_4);
    EXPECT_EQ(tableTitles(),
              QStringList({"样品名称", "采集时间", "W10", "T10", "YI", "R457", "dW10", "dT10",
                           "dYI", "dR457", "dE*", "判定", "555分档"}));
    EXPECT_EQ(tableCell(6, 2), fixed(s.wg) + " " + color::kOutOfRangeMark);
    EXPECT_EQ(tableCell(0, 5), fixed(store::Lsample[0].r457));
    // Chosen while the table shows, the table follows at once.
    clickBox(PANEL_CHECKBOX_3);
    EXPECT_EQ(tableTitles().mid(2, 6), QStringList({"Y", "x", "y", "dY", "dx", "dy"}));
    EXPECT_EQ(tableCell(0, 3), fixed(store::Lsample[0].x, 4));

    // The graph's boxes are the space's quantities.
    clickBox(PANEL_CHECKBOX_5);
    auto* first =
        qobject_cast<QAbstractButton*>(runtime::controlWidget(ui::panel2Handle, PANEL_2_CHECKBOX));
    auto* difference = qobject_cast<QAbstractButton*>(
        runtime::controlWidget(ui::panel2Handle, PANEL_2_CHECKBOX_6));
    ASSERT_TRUE(first && difference);
    EXPECT_EQ(first->text(), "W10");
    EXPECT_EQ(difference->text(), "dW10");

    // Kept for the next start in vexa-cm.ini; vexa60.ini is as it was.
    EXPECT_EQ(store::readSetting(dir.file("vexa-cm.ini"), "colour-space"), "white");
    EXPECT_EQ(testsupport::readBytes(dir.file("vexa60.ini")), settingsBefore);
    TearDown();
    SetUp();
    EXPECT_EQ(views::shownSpace(), ColourSpace::Whiteness);
    EXPECT_EQ(number(PANEL_CHECKBOX_5), 1);
    EXPECT_EQ(number(PANEL_CHECKBOX), 0);
    clickBox(PANEL_CHECKBOX);  // and back to CIE1976 as it always was
    openCopy("near_whites.col");
    showSample(1);
    EXPECT_EQ(label(PANEL_NUMERIC_19), "L*");
    EXPECT_EQ(number(PANEL_NUMERIC_19), store::Lsample[0].Lstar);
    EXPECT_TRUE(visible(PANEL_NUMERIC_19));
    EXPECT_FALSE(visible(PANEL_SPACE_TABLE));
    EXPECT_TRUE(text(PANEL_SPACE_LINE).startsWith("C* " + fixed(store::Lsample[0].C)));
    EXPECT_TRUE(text(PANEL_SPACE_LINE).contains("沾色等级 " + fixed(store::Lsample[0].ssr, 1)));
}

// 编辑 > 白度容差: the limits judge whiteness at once, are kept across starts in vexa-cm.ini,
// and vexa60.ini keeps its bytes.
TEST_F(ColourSpaceViewTest, WhitenessToleranceJudgesAndIsKept) {
    openCopy("near_whites.col");
    const std::string settingsBefore = testsupport::readBytes(dir.file("vexa60.ini"));
    showSample(4);  // W10 10.31 below its standard's
    clickBox(PANEL_CHECKBOX_5);
    EXPECT_EQ(whitenessRow("W10").value(4), "") << "no tolerance: no word";

    dialogs.promptAnswers = {"2 x", "3 1", "1.5 3"};  // refused twice, then taken
    menu(MAINBAR_MEDIT_WHITENESSTOL);
    EXPECT_EQ(color::Ctrl.whitenessPass, 1.5);
    EXPECT_EQ(color::Ctrl.whitenessCast, 3.0);
    EXPECT_EQ(text(PANEL_TEXTMSG_11), "超差");
    EXPECT_EQ(whitenessRow("W10").value(4), "白度低");
    showSample(1);  // W10 1.28 below: within 1.5
    EXPECT_EQ(whitenessRow("W10").value(4), "合格");
    // A sample whose W10 lies outside the range CIE whiteness is meant for, yet within a wide
    // tolerance: its 合格 is green as every 合格 is; the mark beside it says the rest.
    dialogs.promptAnswers = {"60 70"};
    menu(MAINBAR_MEDIT_WHITENESSTOL);
    showSample(7);
    const QStringList outside = whitenessRow("W10");
    ASSERT_EQ(outside.size(), 5);
    EXPECT_TRUE(outside[4].contains("合格")) << outside.join('|').toStdString();
    {
        const QAbstractItemModel* model = runtime::tableModel(ui::panelHandle, PANEL_SPACE_TABLE);
        int row = 0;
        while (model->index(row, 0).data().toString() != "W10")
            ++row;
        EXPECT_EQ(model->index(row, 4).data(Qt::ForegroundRole).value<QBrush>().color(),
                  QColor::fromRgb(color::verdictRgb(color::Verdict::Pass)));
    }
    dialogs.promptAnswers = {"1.5 3"};
    menu(MAINBAR_MEDIT_WHITENESSTOL);
    EXPECT_EQ(store::readSetting(dir.file("vexa-cm.ini"), color::kWhitenessPassSetting), "1.50");
    EXPECT_EQ(testsupport::readBytes(dir.file("vexa60.ini")), settingsBefore);

    TearDown();
    SetUp();
    EXPECT_EQ(color::Ctrl.whitenessPass, 1.5) << "kept across starts";
    EXPECT_EQ(color::Ctrl.whitenessCast, 3.0);
    dialogs.promptAnswers = {""};  // cleared: whiteness no longer judged
    menu(MAINBAR_MEDIT_WHITENESSTOL);
    EXPECT_EQ(color::Ctrl.whitenessPass, 0.0);
    EXPECT_FALSE(store::readSetting(dir.file("vexa-cm.ini"), color::kWhitenessPassSetting));
}

}  // namespace
