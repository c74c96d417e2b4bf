/*
 * Draws on a graph control addressed by panel and control number: an operation finds the widget,
 * packs plain values into a GraphWidget record and hands it over. Rectangles and ovals share
 * plotShape, and outlines share PlotNamedOutline. Points and samples are copied into vectors, so
 * the caller's spans need to live only for the call. The curve functions return what addPlot
 * returns, the others 0. Refusals are negative and come before the graph is touched.
 */
#include "runtime/graph_operations.h"

#include <QFileInfo>
#include <algorithm>

#include "runtime/graph_widget.h"
#include "runtime/ui_state.h"

namespace runtime {
namespace {

// Null both when the control does not exist and when its widget is not a graph; callers answer -1
// for either.
GraphWidget* graphOf(int panel, int control) {
    ControlState* c = findControl(panel, control);
    return c ? qobject_cast<GraphWidget*>(c->widget) : nullptr;
}

}  // namespace

int DeleteGraphPlot(int panel, int control, int plot) {
    GraphWidget* graph = graphOf(panel, control);
    if (!graph) return -1;
    // -1 means there is no graph, -2 that a single plot was asked for; in both cases nothing is
    // deleted.
    if (plot != VAL_ALL_PLOTS) return -2;  // single plots are never removed by this system
    graph->deletePlots();
    return 0;
}

int PlotY(int panel, int control, std::span<const double> y, int colour) {
    GraphWidget* graph = graphOf(panel, control);
    if (!graph) return -1;
    // The colour is read as 0xRRGGBB: fromRgb ignores the top byte, so 0xFF0000 is opaque red. The
    // curve goes to pane 0 with first x 0 and no x values of its own.
    return graph->addPlot({std::vector<double>(y.begin(), y.end()),
                           QColor::fromRgb(static_cast<QRgb>(colour)),
                           {},
                           0,
                           0,
                           {}});
}

int PlotYInPane(int panel, int control, std::span<const double> y, int colour, int pane,
                double firstX) {
    GraphWidget* graph = graphOf(panel, control);
    // Panes count from 0, so kPaneCount itself is already refused.
    if (!graph || pane < 0 || pane >= GraphWidget::kPaneCount) return -1;
    return graph->addPlot({std::vector<double>(y.begin(), y.end()),
                           QColor::fromRgb(static_cast<QRgb>(colour)),
                           {},
                           pane,
                           firstX,
                           {}});
}

int PlotXYInPane(int panel, int control, std::span<const double> x, std::span<const double> y,
                 int colour, int pane, std::function<QString(double)> xLabel) {
    GraphWidget* graph = graphOf(panel, control);
    // x and y are paired by index, so unequal lengths are refused before the labels or the plot
    // change.
    if (!graph || pane < 0 || pane >= GraphWidget::kPaneCount || x.size() != y.size()) return -1;
    // The label function is given to the graph, not to this plot, and is passed on even when it is
    // empty.
    graph->setXLabels(std::move(xLabel));
    // The first x stays 0 here, because the positions come from the x values in the last field.
    GraphWidget::Plot plot{std::vector<double>(y.begin(), y.end()),
                           QColor::fromRgb(static_cast<QRgb>(colour)),
                           {},
                           pane,
                           0,
                           std::vector<double>(x.begin(), x.end())};
    return graph->addPlot(std::move(plot));
}

int PlotLevel(int panel, int control, double y, int colour, int pane, bool longDashes,
              const QString& label) {
    GraphWidget* graph = graphOf(panel, control);
    if (!graph || pane < 0 || pane >= GraphWidget::kPaneCount) return -1;
    // longDashes selects Qt's dash-dot pattern; otherwise the line is plainly dashed.
    graph->addLevel({y, QColor::fromRgb(static_cast<QRgb>(colour)), pane,
                     longDashes ? Qt::DashDotLine : Qt::DashLine, label});
    return 0;
}

namespace {

int plotShape(int panel, int control, QRectF area, int colour, bool dashed, bool oval) {
    GraphWidget* graph = graphOf(panel, control);
    if (!graph) return -1;
    // Normalizing lets the two corners come in any order: (5, 8) and (2, 3) become left 2, top 3,
    // width 3, height 5. The point list stays empty, as it is used for outlines only.
    graph->addShape({area.normalized(),
                     QColor::fromRgb(static_cast<QRgb>(colour)),
                     dashed ? Qt::DashLine : Qt::SolidLine,
                     oval,
                     {},
                     {}});
    return 0;
}

}  // namespace

int PlotRectangle(int panel, int control, double x1, double y1, double x2, double y2, int colour,
                  bool dashed) {
    return plotShape(panel, control, QRectF(QPointF(x1, y1), QPointF(x2, y2)), colour, dashed,
                     false);
}

int PlotOval(int panel, int control, double x1, double y1, double x2, double y2, int colour,
             bool dashed) {
    return plotShape(panel, control, QRectF(QPointF(x1, y1), QPointF(x2, y2)), colour, dashed,
                     true);
}

int PlotOutline(int panel, int control, std::span<const QPointF> points, int colour, bool dashed) {
    return PlotNamedOutline(panel, control, points, colour, dashed, QString());
}

int PlotPointer(int panel, int control, QPointF at, QPointF direction, int colour,
                const QString& label) {
    GraphWidget* graph = graphOf(panel, control);
    if (!graph) return -1;
    // The position and direction are passed on as given; no length is checked or scaled here.
    graph->addPointer({at, direction, QColor::fromRgb(static_cast<QRgb>(colour)), label});
    return 0;
}

int PlotNamedOutline(int panel, int control, std::span<const QPointF> points, int colour,
                     bool dashed, const QString& name) {
    GraphWidget* graph = graphOf(panel, control);
    if (!graph) return -1;
    // Without points the bounds stay a null rectangle, and the shape is still added.
    QRectF bounds;  // the points' extent (QRectF's union skips rectangles without size)
    if (!points.empty()) {
        // The extent starts at the first point rather than at 0, or outlines far from the origin
        // would have bounds stretched to it.
        double left = points[0].x(), right = left, bottom = points[0].y(), top = bottom;
        for (const QPointF& point : points) {
            left = std::min(left, point.x());
            right = std::max(right, point.x());
            bottom = std::min(bottom, point.y());
            top = std::max(top, point.y());
        }
        // The smallest y is passed as QRectF's top, which keeps the height from going negative.
        // Points (1, 5), (4, 2) and (3, 7) give left 1, top 2, width 3, height 5; a vertical line
        // gives width 0.
        bounds = QRectF(left, bottom, right - left, top - bottom);
    }
    graph->addShape({bounds, QColor::fromRgb(static_cast<QRgb>(colour)),
                     dashed ? Qt::DashLine : Qt::SolidLine, false,
                     std::vector<QPointF>(points.begin(), points.end()), name});
    return 0;
}

int PlotPoints(int panel, int control, std::span<const QPointF> points, int colour, double radius,
               bool marked) {
    GraphWidget* graph = graphOf(panel, control);
    if (!graph) return -1;
    graph->addPoints({std::vector<QPointF>(points.begin(), points.end()),
                      QColor::fromRgb(static_cast<QRgb>(colour)), radius, marked});
    return 0;
}

int SetAxisRanges(int panel, int control, double xMinimum, double xMaximum, double yMinimum,
                  double yMaximum) {
    GraphWidget* graph = graphOf(panel, control);
    // The negated comparisons also refuse NaN, which a plain "<=" test would let through. An empty
    // range such as 5 to 5 is refused too, and the old range then stays.
    if (!graph || !(xMaximum > xMinimum) || !(yMaximum > yMinimum)) return -1;
    graph->setRange(xMinimum, xMaximum, yMinimum, yMaximum);
    return 0;
}

int SetGraphPointNames(int panel, int control, std::function<QString(std::size_t index)> nameOf) {
    GraphWidget* graph = graphOf(panel, control);
    if (!graph) return -1;
    graph->setPointNames(std::move(nameOf));
    return 0;
}

int SetPlotLabel(int panel, int control, int plot, const QString& label) {
    GraphWidget* graph = graphOf(panel, control);
    if (!graph) return -1;
    // The plot number goes to the widget as given, so 0 as result says only that the graph was
    // found.
    graph->setPlotLabel(plot, label);
    return 0;
}

int SetGraphPictureShown(int panel, int control, bool shown) {
    GraphWidget* graph = graphOf(panel, control);
    if (!graph) return -1;
    graph->setPictureShown(shown);
    return 0;
}

int PlotBitmap(int panel, int control, double x, double y, double width, double height,
               const QString& file) {
    ControlState* c = findControl(panel, control);
    auto* graph = c ? qobject_cast<GraphWidget*>(c->widget) : nullptr;
    if (!graph) return -1;
    // Read when first drawn: a file that is not there is said at once.
    if (!QFileInfo(file).isReadable()) return -1;
    // The area is a corner with a size, unlike the two corners of PlotRectangle: x 10, y 20, width
    // 5, height 4 reaches to 15 and 24.
    graph->setPictureFile(file, QRectF(x, y, width, height));
    return 0;
}

int SetGraphCursor(int panel, int control, int cursor, double x, double y) {
    ControlState* c = findControl(panel, control);
    auto* graph = c ? qobject_cast<GraphWidget*>(c->widget) : nullptr;
    if (!graph) return -1;
    // The cursor number is the one HideGraphCursor takes to remove it.
    graph->setCursorPosition(cursor, {x, y});
    return 0;
}

int HideGraphCursor(int panel, int control, int cursor) {
    ControlState* c = findControl(panel, control);
    auto* graph = c ? qobject_cast<GraphWidget*>(c->widget) : nullptr;
    if (!graph) return -1;
    graph->removeCursor(cursor);
    return 0;
}

}  // namespace runtime
