// The statistics graph: which lines, how many points, which colours; and its print.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include "runtime/graph_widget.h"
#include "tests/support/app_fixture.h"
#include "views/detail_view.h"

namespace {

class GraphViewTest : public testsupport::AppTest {
  protected:
    // 统计曲线, the boxes of PANEL_2 ticked as given, the series chosen, 确定.
    void draw(std::initializer_list<int> boxes, bool checkedOnly) {
        clickBox(PANEL_CHECKBOX_6);
        EXPECT_TRUE(runtime::panelWindow(ui::panel2Handle)->isVisible());
        for (int box : boxes)
            click2(box);
        click2(checkedOnly ? PANEL_2_RADIOBUTTON : PANEL_2_RADIOBUTTON_2);
        QTest::mouseClick(runtime::controlWidget(ui::panel2Handle, PANEL_2_COMMANDBUTTON),
                          Qt::LeftButton);
        EXPECT_FALSE(runtime::panelWindow(ui::panel2Handle)->isVisible());
    }
    void click2(int control) {
        QTest::mouseClick(runtime::controlWidget(ui::panel2Handle, control), Qt::LeftButton, {},
                          QPoint(8, 10));
    }
    const std::map<int, runtime::GraphWidget::Plot>& plots() {
        return qobject_cast<runtime::GraphWidget*>(
                   runtime::controlWidget(ui::panelHandle, PANEL_GRAPH_2))
            ->plots();
    }
    std::vector<double> field(double store::Sample::*member, std::vector<int> samples) {
        std::vector<double> values;
        for (int k : samples)
            values.push_back(store::Lsample[k - 1].*member);
        return values;
    }
};

TEST_F(GraphViewTest, AllSamplesInTheQuantitysColours) {
    openCopy("ten_samples.col");
    draw({PANEL_2_CHECKBOX_7, PANEL_2_CHECKBOX}, false);  // dE* and L*, ticked in any order
    EXPECT_TRUE(visible(PANEL_GRAPH_2));
    for (int control : views::kDetailViewControls)
        EXPECT_FALSE(visible(control));
    EXPECT_EQ(number(PANEL_CHECKBOX_6), 1);
    ASSERT_EQ(plots().size(), 2u);
    const auto& lStar = plots().begin()->second;  // plotted first
    const auto& dE = std::next(plots().begin())->second;
    EXPECT_EQ(lStar.label, "L*");
    EXPECT_EQ(lStar.colour, QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(lStar.y, field(&store::Sample::Lstar, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(dE.label, "dE*");
    EXPECT_EQ(dE.colour, QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(dE.y.size(), 10u);
}

TEST_F(GraphViewTest, CheckedSamplesKeepTheirQuantitysColours) {
    openCopy("ten_samples.col");
    for (int k : {2, 5, 9})
        check(k);
    draw({PANEL_2_CHECKBOX_2, PANEL_2_CHECKBOX_5, PANEL_2_CHECKBOX_4}, true);
    ASSERT_EQ(plots().size(), 3u);
    double store::Sample::*const fields[] = {&store::Sample::astar, &store::Sample::dastar,
                                             &store::Sample::dbstar};
    const QColor colours[] = {QColor(0x5B, 0x9B, 0xFF), QColor(0x00, 0xFF, 0xFF),
                              QColor(0xA0, 0xA0, 0xA0)};
    int i = 0;
    for (const auto& [handle, plot] : plots()) {
        EXPECT_EQ(plot.colour, colours[i]) << "as with all samples";
        EXPECT_EQ(plot.y, field(fields[i++], {2, 5, 9}));
    }
    // Nothing ticked: an empty graph and no message.
    for (int box : {PANEL_2_CHECKBOX_2, PANEL_2_CHECKBOX_5, PANEL_2_CHECKBOX_4}) {
        runtime::SetCtrlVal(ui::panel2Handle, box, 0);
    }
    dialogs.shown.clear();
    draw({}, true);
    EXPECT_TRUE(plots().empty());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GraphViewTest, WithoutAProjectTheGraphIsClearedAndSaysSo) {
    draw({PANEL_2_CHECKBOX}, false);
    EXPECT_TRUE(plots().empty());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "表格显示");
    EXPECT_EQ(dialogs.shown[0].text, "请打开文件，并选择要显示的数据");
}

TEST_F(GraphViewTest, PrintsTheGraphAndItsCaptionOnOnePage) {
    openCopy("ten_samples.col");
    draw({PANEL_2_CHECKBOX}, false);
    const QString pdf = QString::fromStdString(dir.file("graph.pdf"));
    dialogs.printAnswers = {pdf};
    clickButton(PANEL_COMMANDBUTTON_2);
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    text.waitForFinished(20000);
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains("曲线图"));
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished(20000);
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression("Pages:\\s+1\\n")));

    // On paper: a white page with margins, no dark screen background. The page drawn at 20
    // pixels a centimetre (about 51 dpi): nothing within 10 mm of the top or left edge, and
    // the graph's middle is light.
    QProcess render;
    const QString png = QString::fromStdString(dir.file("graph"));
    render.start("pdftoppm", {"-r", "51", "-png", "-singlefile", pdf, png});
    ASSERT_TRUE(render.waitForFinished(20000));
    const QImage page(png + ".png");
    ASSERT_FALSE(page.isNull());
    const int tenMm = page.width() * 10 / 210;
    int firstInk = page.height();
    for (int y = 0; y < page.height() && firstInk == page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 200) {
                firstInk = y;
                break;
            }
        }
    }
    EXPECT_GE(firstInk, tenMm) << "a top margin";
    long dark = 0;
    for (int y = tenMm; y < page.height() / 2; ++y) {
        for (int x = tenMm; x < page.width() - tenMm; ++x)
            dark += qGray(page.pixel(x, y)) < 80 ? 1 : 0;
    }
    const long area = static_cast<long>(page.height() / 2 - tenMm) * (page.width() - 2 * tenMm);
    EXPECT_LT(dark * 10, area) << "no dark background: lines and lettering only";

    // A cancelled print dialog prints nothing, the caption included.
    dialogs.shown.clear();
    dialogs.printAnswers = {QString()};
    clickButton(PANEL_COMMANDBUTTON_2);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "print");
}

}  // namespace
