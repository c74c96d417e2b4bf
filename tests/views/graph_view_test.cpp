// The statistics graph: which lines, how many points, which colours; and its print.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <tuple>

#include "color/formula.h"
#include "color/settings_record.h"
#include "color/verdicts.h"
#include "runtime/graph_widget.h"
#include "tests/support/app_fixture.h"
#include "views/detail_view.h"
#include "views/graph_view.h"
#include "views/tolerance_plot.h"

namespace {

constexpr int kGraphBoxes[] = {PANEL_2_CHECKBOX,   PANEL_2_CHECKBOX_2, PANEL_2_CHECKBOX_3,
                               PANEL_2_CHECKBOX_4, PANEL_2_CHECKBOX_5, PANEL_2_CHECKBOX_6,
                               PANEL_2_CHECKBOX_7};

class GraphViewTest : public testsupport::AppTest {
  protected:
    // 统计曲线, the boxes of PANEL_2 ticked as given (those ticked at first cleared), the series
    // chosen, 确定.
    void draw(std::initializer_list<int> boxes, bool checkedOnly) {
        clickBox(PANEL_CHECKBOX_6);
        EXPECT_TRUE(runtime::panelWindow(ui::panel2Handle)->isVisible());
        for (int box : kGraphBoxes) {
            int on = 0;
            runtime::GetCtrlVal(ui::panel2Handle, box, on);
            if (on == 1) click2(box);
        }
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
    runtime::GraphWidget* graphWidget() {
        return qobject_cast<runtime::GraphWidget*>(
            runtime::controlWidget(ui::panelHandle, PANEL_GRAPH_2));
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

// 统计曲线 first opens with the component differences and the judged difference ticked: 确定
// alone draws them with their limits.
TEST_F(GraphViewTest, OpensWithTheDifferencesTicked) {
    openCopy("ten_samples.col");
    clickBox(PANEL_CHECKBOX_6);
    for (int box : kGraphBoxes) {
        int on = 0;
        runtime::GetCtrlVal(ui::panel2Handle, box, on);
        const bool difference = box == PANEL_2_CHECKBOX_4 || box == PANEL_2_CHECKBOX_5 ||
                                box == PANEL_2_CHECKBOX_6 || box == PANEL_2_CHECKBOX_7;
        EXPECT_EQ(on, difference ? 1 : 0) << box;
    }
    click2(PANEL_2_RADIOBUTTON_2);
    QTest::mouseClick(runtime::controlWidget(ui::panel2Handle, PANEL_2_COMMANDBUTTON),
                      Qt::LeftButton);
    QStringList labels;
    for (const auto& [handle, plot] : plots())
        labels << plot.label;
    EXPECT_EQ(labels, QStringList({"dL*", "da*", "db*", "dE*"}));
    EXPECT_FALSE(graphWidget()->levels().empty()) << "their limits drawn with them";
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

// The values above, the differences below, each pane scaled to its own; the x axis counts the
// plotted samples from 1, and a hover names the sample under the mouse.
TEST_F(GraphViewTest, ValuesAboveDifferencesBelowEachOnItsOwnScale) {
    openCopy("ten_samples.col");
    for (int k : {2, 5, 9})
        check(k);
    // L*, a*, b*, dL*, dE*
    draw({PANEL_2_CHECKBOX, PANEL_2_CHECKBOX_2, PANEL_2_CHECKBOX_3, PANEL_2_CHECKBOX_6,
          PANEL_2_CHECKBOX_7},
         true);
    auto* graph = graphWidget();
    ASSERT_EQ(plots().size(), 5u);
    std::map<QString, int> handles;
    for (const auto& [handle, plot] : plots()) {
        handles[plot.label] = handle;
        EXPECT_EQ(plot.firstX, 1.0) << "samples count from 1";
    }
    // L*, a* and b* each on a pane of its own, the differences together in the lowest.
    EXPECT_EQ(plots().at(handles["L*"]).pane, 0);
    EXPECT_EQ(plots().at(handles["a*"]).pane, 1);
    EXPECT_EQ(plots().at(handles["b*"]).pane, 2);
    EXPECT_EQ(plots().at(handles["dL*"]).pane, 3);
    EXPECT_EQ(plots().at(handles["dE*"]).pane, 3);

    const QRect target = graph->rect();
    std::vector<QRect> areas;
    for (int pane = 0; pane < 4; ++pane) {
        areas.push_back(graph->paneArea(target, pane));
        ASSERT_FALSE(areas.back().isEmpty()) << pane;
    }
    for (std::size_t pane = 1; pane < areas.size(); ++pane) {
        EXPECT_LT(areas[pane - 1].bottom(), areas[pane].top()) << "one above the other";
        EXPECT_EQ(areas[pane].left(), areas[0].left());
        EXPECT_EQ(areas[pane].width(), areas[0].width()) << "one x axis";
    }
    EXPECT_GT(areas[3].height(), areas[0].height() * 5 / 4)
        << "the pane of two differences and their limits has more room than one line's";
    const QRect lower = areas[3];
    // Each pane spans its own values: a white's L* (about 93) is not a flat line on a scale
    // that also holds its a* near 0, and never squeezes the differences flat.
    const struct {
        int pane;
        double store::Sample::*field;
    } spans[] = {{0, &store::Sample::Lstar},
                 {1, &store::Sample::astar},
                 {2, &store::Sample::bstar},
                 {3, &store::Sample::dLstar}};
    for (const auto& span : spans) {
        const QRectF range = graph->paneRange(span.pane);
        double low = HUGE_VAL, high = -HUGE_VAL;
        for (int k : {2, 5, 9}) {
            const double v = store::Lsample[k - 1].*span.field;
            EXPECT_TRUE(range.top() <= v && v <= range.bottom()) << span.pane;
            low = std::min(low, v);
            high = std::max(high, v);
        }
        if (span.pane < 3) {
            EXPECT_LT(range.height(), std::max(high - low, 1e-9) * 1.2 + 2.01)
                << "the scale of pane " << span.pane << " fits its own values";
        }
    }
    EXPECT_GT(graph->paneRange(0).top(), 90) << "L* on its own scale, not from 0";
    const QRectF differenceRange = graph->paneRange(3);
    EXPECT_LT(differenceRange.bottom(), 10) << "the differences' own scale";
    EXPECT_EQ(differenceRange.left(), 1.0);
    EXPECT_EQ(differenceRange.right(), 3.0) << "three samples plotted";

    // The third point of dE* is sample 9, named with its value.
    const QPointF third = graph->pixelOf(target, handles["dE*"], 2);
    EXPECT_TRUE(QRectF(lower).adjusted(-1, -1, 1, 1).contains(third));
    const runtime::GraphWidget::Hit hit = graph->pointAt(target, third + QPointF(2, -2));
    EXPECT_EQ(hit.plot, handles["dE*"]);
    EXPECT_EQ(hit.index, 2u);
    EXPECT_EQ(graph->pointText(hit), QString("%1 (9)\ndE* = %2")
                                         .arg(QString::fromLatin1(store::Lsample[8].name))
                                         .arg(store::Lsample[8].dEstar, 0, 'f', 2));
    EXPECT_EQ(graph->pointAt(target, QPointF(lower.center().x(), lower.top() - 40)).plot, 0)
        << "nothing under the mouse between the lines";
}

// The differences pane draws the pass (dashed) and cast (dash-dotted) limits of the shown
// quantities, ± for dL*, da*, db* and above zero for dE*, each labelled; equal limits of two
// quantities share one labelled line; the values' panes have none.
TEST_F(GraphViewTest, LimitsOfTheShownDifferences) {
    openCopy("ten_samples.col");
    color::Ctrl.dEPass = 0.5;
    color::Ctrl.dECast = 1.0;
    color::Ctrl.daTol = 0.2;
    color::Ctrl.daCast = 0.4;
    color::Ctrl.dLTol = 0.3;
    color::Ctrl.dbTol = 0.2;
    color::Ctrl.dbCast = 0.5;
    struct Case {
        std::vector<int> boxes;
        std::vector<std::tuple<double, Qt::PenStyle, QString>> levels;
    };
    const std::vector<Case> cases = {
        {{PANEL_2_CHECKBOX}, {}},
        {{PANEL_2_CHECKBOX_7},
         {{0.5, Qt::DashLine, "dE* 合格 0.50"}, {1.0, Qt::DashDotLine, "dE* 偏色 1.00"}}},
        {{PANEL_2_CHECKBOX_5},
         {{0.2, Qt::DashLine, "da* 合格 +0.20"},
          {-0.2, Qt::DashLine, "da* 合格 -0.20"},
          {0.4, Qt::DashDotLine, "da* 偏色 +0.40"},
          {-0.4, Qt::DashDotLine, "da* 偏色 -0.40"}}},
        // da* and db* pass at 0.2 alike: one line and one label for both.
        {{PANEL_2_CHECKBOX_5, PANEL_2_CHECKBOX_4},
         {{0.2, Qt::DashLine, "da*/db* 合格 +0.20"},
          {-0.2, Qt::DashLine, "da*/db* 合格 -0.20"},
          {0.4, Qt::DashDotLine, "da* 偏色 +0.40"},
          {-0.4, Qt::DashDotLine, "da* 偏色 -0.40"},
          {0.5, Qt::DashDotLine, "db* 偏色 +0.50"},
          {-0.5, Qt::DashDotLine, "db* 偏色 -0.50"}}},
    };
    for (const Case& c : cases) {
        for (int box :
             {PANEL_2_CHECKBOX, PANEL_2_CHECKBOX_2, PANEL_2_CHECKBOX_3, PANEL_2_CHECKBOX_4,
              PANEL_2_CHECKBOX_5, PANEL_2_CHECKBOX_6, PANEL_2_CHECKBOX_7})
            runtime::SetCtrlVal(ui::panel2Handle, box, 0);
        draw(std::initializer_list<int>{}, false);
        for (int box : c.boxes)
            runtime::SetCtrlVal(ui::panel2Handle, box, 1);
        views::Display_Graph2(1);
        std::vector<std::tuple<double, Qt::PenStyle, QString>> drawn;
        for (const runtime::GraphWidget::Level& level : graphWidget()->levels()) {
            EXPECT_EQ(level.pane, 3);
            drawn.emplace_back(level.y, level.style, level.label);
        }
        std::sort(drawn.begin(), drawn.end());
        std::vector<std::tuple<double, Qt::PenStyle, QString>> expected = c.levels;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(drawn, expected);
        // However close the limits, no label lies on another.
        const std::vector<QRectF> labels = graphWidget()->levelLabelBoxes(graphWidget()->rect(), 3);
        EXPECT_EQ(labels.size(), c.levels.size());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(labels[i].intersects(labels[j])) << i << " and " << j;
        }
    }
    // The limits stay in view even when every difference lies well inside them.
    EXPECT_GE(graphWidget()->paneRange(3).bottom(), 0.5);
    EXPECT_LE(graphWidget()->paneRange(3).top(), -0.5);
}

// With CMC chosen the lowest pane's total is the judged difference: its box, its curve and its
// limits name the formula, not dE*.
TEST_F(GraphViewTest, TheLowestPaneNamesTheFormulaItPlots) {
    openCopy("ten_samples.col");
    color::setFormulaChoice(color::Ctrl, {color::Formula::Cmc, 2, 1});
    color::Ctrl.dEPass = 0.5;
    color::Ctrl.dECast = 1.0;
    for (int box : {PANEL_2_CHECKBOX, PANEL_2_CHECKBOX_2, PANEL_2_CHECKBOX_3, PANEL_2_CHECKBOX_4,
                    PANEL_2_CHECKBOX_5, PANEL_2_CHECKBOX_6, PANEL_2_CHECKBOX_7})
        runtime::SetCtrlVal(ui::panel2Handle, box, 0);
    runtime::SetCtrlVal(ui::panel2Handle, PANEL_2_CHECKBOX_7, 1);
    views::Display_Graph2(1);
    auto* box = qobject_cast<QAbstractButton*>(
        runtime::controlWidget(ui::panel2Handle, PANEL_2_CHECKBOX_7));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "CMC(2:1)");
    EXPECT_EQ(box->accessibleName(), "CMC(2:1)");
    ASSERT_EQ(plots().size(), 1u);
    const runtime::GraphWidget::Plot& curve = plots().begin()->second;
    EXPECT_EQ(curve.label, "CMC(2:1)");
    ASSERT_EQ(curve.y.size(), 10u);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_DOUBLE_EQ(
            curve.y[static_cast<std::size_t>(k - 1)],
            color::totalDifference(store::Lsample[k - 1], color::formulaChoice(color::Ctrl)))
            << k;
    }
    QStringList labels;
    for (const runtime::GraphWidget::Level& level : graphWidget()->levels())
        labels << level.label;
    labels.sort();
    EXPECT_EQ(labels, (QStringList{"CMC(2:1) 偏色 1.00", "CMC(2:1) 合格 0.50"}));
}

// The graph shown follows the table: another project's curve replaces the old one at once,
// without the choice panel's 确定.
TEST_F(GraphViewTest, AnotherProjectsCurveReplacesTheOldOneAtOnce) {
    openCopy("ten_samples.col");
    draw({PANEL_2_CHECKBOX}, false);  // all samples
    ASSERT_EQ(plots().size(), 1u);
    EXPECT_EQ(plots().begin()->second.y.size(), 10u);
    openCopy("three_samples_saved.col");
    ASSERT_EQ(plots().size(), 1u) << "drawn again, not left empty";
    const std::vector<double>& y = plots().begin()->second.y;
    ASSERT_EQ(y.size(), static_cast<std::size_t>(store::AllSample));
    for (int k = 0; k < store::AllSample; ++k)
        EXPECT_EQ(y[static_cast<std::size_t>(k)], store::Lsample[k].Lstar);
}

// More samples than pixel columns: one min-max stroke per column, so a single sample far out
// among 100,000 still shows.
TEST(GraphDrawing, ASingleOutlierAmongManyStillShows) {
    runtime::GraphWidget graph;
    graph.resize(400, 200);
    graph.setAutoScale(true);
    graph.setPlotBackground(Qt::black);
    std::vector<double> y(100000, 0.0);
    y[61234] = 10.0;
    const int handle = graph.addPlot({y, QColor(Qt::red), {}, 0, 1.0, {}});
    QImage image(graph.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    graph.render(painter, image.rect());
    painter.end();
    const QRect area = graph.paneArea(image.rect(), 0);
    const QPointF spike = graph.pixelOf(image.rect(), handle, 61234);
    const QPointF base = graph.pixelOf(image.rect(), handle, 0);
    const auto redIn = [&](int x) {
        int rows = 0;
        for (int py = area.top() + 1; py < base.y() - 3; ++py)
            rows += qRed(image.pixel(x, py)) > 120 && qGreen(image.pixel(x, py)) < 100 ? 1 : 0;
        return rows;
    };
    const int column = static_cast<int>(spike.x());
    EXPECT_GT(redIn(column) + redIn(column + 1) + redIn(column - 1), (base.y() - spike.y()) / 2)
        << "the outlier's column is drawn up to it";
    EXPECT_EQ(redIn(area.left() + area.width() / 4), 0) << "columns of zeros stay at zero";
}

// Drawing and the hover share one geometry of the panes, kept between paints: a graph that
// changes (a new line, a second pane) is never hit-tested on the geometry of its last paint.
TEST(GraphWidgetGeometry, KeptPanesFollowEveryChange) {
    runtime::GraphWidget graph;
    graph.resize(400, 200);
    graph.setAutoScale(true);
    const QRect target = graph.rect();
    const int first = graph.addPlot({{0.0, 1.0, 2.0}, QColor(Qt::red), {}, 0, 1.0, {}});
    QImage image(graph.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    graph.render(painter, target);
    const QPointF before = graph.pixelOf(target, first, 2);
    EXPECT_EQ(graph.pointAt(target, before).plot, first);

    // A line ten times as high rescales the pane: the same point now sits much lower.
    graph.addPlot({{0.0, 20.0, 0.0}, QColor(Qt::blue), {}, 0, 1.0, {}});
    const QPointF after = graph.pixelOf(target, first, 2);
    EXPECT_GT(after.y(), before.y() + 20);
    EXPECT_EQ(graph.pointAt(target, after).plot, first);
    EXPECT_EQ(graph.pointAt(target, before).plot, 0) << "nothing left where the point was";

    // A line in the lower pane halves the upper one.
    const QRect whole = graph.paneArea(target, 0);
    graph.addPlot({{0.5, 0.7}, QColor(Qt::green), {}, 1, 1.0, {}});
    EXPECT_LT(graph.paneArea(target, 0).height(), whole.height() * 2 / 3);
    EXPECT_FALSE(graph.paneArea(target, 1).isEmpty());
    painter.end();
}

// The tolerance plot: da*, db* around the standard at the centre, the limits as boxes and the
// total difference's outlines, the current sample marked in its verdict's colour, the other
// checked ones as points, kept up to date as marks change; one scale while the limits stay.
TEST_F(GraphViewTest, TolerancePlotAroundTheStandard) {
    openCopy("ten_samples.col");
    color::CtrlRecord& c = color::Ctrl;
    c.daTol = 0.2, c.dbTol = 0.3, c.daCast = 0.5, c.dbCast = 0.6, c.dEPass = 0.4, c.dECast = 0.8;
    check(2);
    check(5);
    showSample(3);
    auto* plot = qobject_cast<runtime::GraphWidget*>(
        runtime::controlWidget(ui::panelHandle, PANEL_TOLERANCE_PLOT));
    ASSERT_TRUE(plot);
    EXPECT_TRUE(visible(PANEL_TOLERANCE_PLOT));
    const store::Sample& shown = store::Lsample[2];
    const QRectF range = plot->range();
    EXPECT_NEAR(range.left(), -0.8 * 1.15, 1e-6) << "the widest limit, the cast circle";
    EXPECT_NEAR(range.width(), range.height(), 1e-12) << "one scale for da* and db*";
    EXPECT_NEAR(range.center().x(), 0, 1e-12);

    std::vector<QRectF> boxes;
    std::vector<const runtime::GraphWidget::Shape*> outlines;
    for (const auto& shape : plot->shapes()) {
        if (!shape.outline.empty()) {
            outlines.push_back(&shape);
        } else if (shape.area.width() > 0 && shape.area.height() > 0) {  // the axes are lines
            boxes.push_back(shape.area);
        }
    }
    EXPECT_EQ(boxes,
              (std::vector<QRectF>{QRectF(-0.2, -0.3, 0.4, 0.6), QRectF(-0.5, -0.6, 1.0, 1.2)}));
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[0]->style, Qt::SolidLine);
    EXPECT_EQ(outlines[1]->style, Qt::DashLine);
    // dE* draws the section of the ΔE*ab sphere at the sample's dL*: every point is at the limit.
    const color::Lab standard = color::standardLab(shown);
    for (const auto& [outline, limit] :
         {std::pair{outlines[0], 0.4}, std::pair{outlines[1], 0.8}}) {
        for (const QPointF& p : outline->outline) {
            const color::Lab at{standard.L + shown.dLstar, standard.a + p.x(), standard.b + p.y()};
            EXPECT_NEAR(color::cie76(standard, at).total, limit, 1e-5);
        }
    }

    const auto points = [&](bool marked) {
        std::vector<QPointF> all;
        for (const auto& set : plot->pointSets()) {
            if (set.marked == marked) all.insert(all.end(), set.points.begin(), set.points.end());
        }
        return all;
    };
    const auto at = [](int k) {
        return QPointF(store::Lsample[k - 1].dastar, store::Lsample[k - 1].dbstar);
    };
    EXPECT_EQ(points(true), std::vector<QPointF>{at(3)});
    EXPECT_EQ(points(false), (std::vector<QPointF>{at(2), at(5)}));
    for (const auto& set : plot->pointSets()) {
        if (set.marked) {
            EXPECT_EQ(set.colour.rgb() & 0xFFFFFF,
                      static_cast<QRgb>(views::verdictColour(
                          color::colourDifferenceVerdict(shown.dEstar, color::Ctrl))));
        }
    }

    check(5);  // unchecked: its point goes at once
    EXPECT_EQ(points(false), std::vector<QPointF>{at(2)});
    menu(MAINBAR_MEDIT_SELECTALL);
    EXPECT_EQ(points(false).size(), 9u) << "every checked sample but the current one";

    // Another sample, even one far outside its limits, keeps the scale: an arrow on the border
    // points its way and says its da*, db*.
    store::Lsample[3].dastar = -3.0;
    store::Lsample[3].dbstar = 0.3;
    showSample(4);
    EXPECT_EQ(plot->range(), range);
    EXPECT_TRUE(points(true).empty()) << "no ring that would read as a point on the border";
    ASSERT_EQ(plot->pointers().size(), 1u);
    const runtime::GraphWidget::Pointer& arrow = plot->pointers()[0];
    EXPECT_NEAR(arrow.at.x(), range.left() * 0.97, 1e-12);
    EXPECT_NEAR(arrow.at.y() / arrow.at.x(), 0.3 / -3.0, 1e-12);
    EXPECT_EQ(arrow.direction, QPointF(-3.0, 0.3));
    EXPECT_EQ(arrow.label, "-3.00, 0.30");
    EXPECT_EQ(arrow.colour.rgb() & 0xFFFFFF,
              static_cast<QRgb>(views::verdictColour(color::totalVerdict(store::Lsample[3], c))));
}

// From four checked samples the 99.73 % ellipse is drawn in its own shape (the plot clips it)
// and named in the legend; an ellipse wholly outside the plot is not drawn at all.
TEST_F(GraphViewTest, TheEllipseIsNamedOrLeftOut) {
    openCopy("ten_samples.col");
    auto* plot = qobject_cast<runtime::GraphWidget*>(
        runtime::controlWidget(ui::panelHandle, PANEL_TOLERANCE_PLOT));
    ASSERT_TRUE(plot);
    const auto ellipse = [plot]() -> const runtime::GraphWidget::Shape* {
        for (const auto& shape : plot->shapes()) {
            if (shape.label == views::kEllipseName) return &shape;
        }
        return nullptr;
    };
    color::Ctrl.dECast = 0.9;  // a plot of about ±1: the ten samples' ellipse crosses its border
    menu(MAINBAR_MEDIT_SELECTALL);
    showSample(1);
    ASSERT_TRUE(ellipse()) << "ten samples around the standard";
    const double half = plot->range().width() / 2;
    double farthest = 0;
    for (const QPointF& p : ellipse()->outline)
        farthest = std::max({farthest, std::abs(p.x()), std::abs(p.y())});
    EXPECT_GT(farthest, half) << "its shape kept beyond the border, not squeezed onto it";
    // Every sample far off the same way: the ellipse lies wholly outside.
    for (int k = 0; k < 10; ++k)
        store::Lsample[k].dastar += 50;
    showSample(2);
    EXPECT_FALSE(ellipse());
}

// With CMC, CIE94 or CIEDE2000 chosen, the outlines are the formula's own at the sample's
// lightness around its standard: a sample's point lies inside the pass outline exactly when its
// verdict is 合格, and the total row names the formula and shows its difference.
TEST_F(GraphViewTest, ThePointsPlaceAndItsColourAgreeForEveryFormula) {
    openCopy("ten_samples.col");
    auto* plot = qobject_cast<runtime::GraphWidget*>(
        runtime::controlWidget(ui::panelHandle, PANEL_TOLERANCE_PLOT));
    ASSERT_TRUE(plot);
    auto* ring = qobject_cast<QComboBox*>(runtime::controlWidget(ui::panelHandle, PANEL_FORMULA));
    ASSERT_TRUE(ring);
    const struct {
        int ring;
        const char* name;
    } formulas[] = {{1, "ΔE00"}, {2, "CMC(2:1)"}, {3, "CMC(1:1)"}, {4, "ΔE94"}};
    // Tolerances small enough to split the ten samples into passing and failing ones.
    color::Ctrl.dEPass = 0.05;
    color::Ctrl.dECast = 0.12;
    for (const auto& f : formulas) {
        SCOPED_TRACE(f.name);
        ring->setCurrentIndex(f.ring);
        emit ring->activated(f.ring);
        const color::FormulaChoice choice = color::formulaChoice(color::Ctrl);
        int inside = 0;
        for (int k = 1; k <= store::AllSample; ++k) {
            showSample(k);
            const store::Sample& s = store::Lsample[k - 1];
            EXPECT_EQ(runtime::controlFrame(ui::panelHandle, PANEL_NUMERIC_13)
                          ->findChild<QLabel*>("caption")
                          ->text(),
                      f.name);
            EXPECT_EQ(number(PANEL_NUMERIC_13), color::totalDifference(s, choice));
            const runtime::GraphWidget::Shape* pass = nullptr;
            for (const auto& shape : plot->shapes())
                if (!shape.outline.empty() && shape.style == Qt::SolidLine) pass = &shape;
            const bool passed = color::totalVerdict(s, color::Ctrl) == color::Verdict::Pass;
            // No pass outline where the lightness difference alone exceeds the limit.
            const QPolygonF outline =
                pass ? QPolygonF(QList<QPointF>(pass->outline.begin(), pass->outline.end()))
                     : QPolygonF();
            EXPECT_EQ(outline.containsPoint(QPointF(s.dastar, s.dbstar), Qt::OddEvenFill), passed)
                << "sample " << k << " " << color::totalDifference(s, choice);
            inside += passed;
        }
        EXPECT_GT(inside, 0);
        EXPECT_LT(inside, store::AllSample);
    }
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
