// Lines on a graph control.
#pragma once

#include <QPointF>
#include <QString>
#include <functional>
#include <span>

namespace runtime {

inline constexpr int VAL_ALL_PLOTS = -1;

// Removes plots from a graph (VAL_ALL_PLOTS: every one).
int DeleteGraphPlot(int panel, int control, int plot);
// A thin solid line through y[0], y[1], ... at x = 0, 1, ... in colour 0xRRGGBB. Returns the
// plot's handle (> 0), or a negative value.
int PlotY(int panel, int control, std::span<const double> y, int colour);
// The same in one of four panes (0 at the top) sharing the x axis, y[0] at x = firstX; only the
// panes with lines show.
int PlotYInPane(int panel, int control, std::span<const double> y, int colour, int pane,
                double firstX);
// A line through (x[i], y[i]), x rising, in a pane; the x axis labelled by `xLabel` (dates from
// days) when given.
int PlotXYInPane(int panel, int control, std::span<const double> x, std::span<const double> y,
                 int colour, int pane, std::function<QString(double)> xLabel = {});
// A dashed horizontal line across a pane at y (a limit); `longDashes` for the second kind; the
// label stands at its right end.
int PlotLevel(int panel, int control, double y, int colour, int pane, bool longDashes,
              const QString& label = {});
// Outlines in graph units: a rectangle, or the ellipse inside it; `dashed` for a second kind.
int PlotRectangle(int panel, int control, double x1, double y1, double x2, double y2, int colour,
                  bool dashed);
int PlotOval(int panel, int control, double x1, double y1, double x2, double y2, int colour,
             bool dashed);
// A closed outline through points in graph units.
int PlotOutline(int panel, int control, std::span<const QPointF> points, int colour, bool dashed);
// The same with a name in the graph's legend of outlines ("99.73 % 椭圆").
int PlotNamedOutline(int panel, int control, std::span<const QPointF> points, int colour,
                     bool dashed, const QString& name);
// A point beyond the axes' ranges: an arrow at `at` on the border pointing along `direction`,
// with `label` (its value) beside it.
int PlotPointer(int panel, int control, QPointF at, QPointF direction, int colour,
                const QString& label);
// Points as dots of `radius` pixels, or as one ring with a cross each (`marked`).
int PlotPoints(int panel, int control, std::span<const QPointF> points, int colour, double radius,
               bool marked);
// The axes' ranges, for graphs that do not follow their lines.
int SetAxisRanges(int panel, int control, double xMinimum, double xMaximum, double yMinimum,
                  double yMaximum);
// What hovering point `index` of a plot names.
int SetGraphPointNames(int panel, int control, std::function<QString(std::size_t index)> nameOf);
// The name the legend gives a plot.
int SetPlotLabel(int panel, int control, int plot, const QString& label);

// The graph's picture shown, or in its place sharp axes through 0, 0 (a zoomed view).
int SetGraphPictureShown(int panel, int control, bool shown);
// Draws a picture file into a graph over the rectangle with lower-left corner (x, y). A file
// that cannot be read leaves the graph without a picture and returns a negative value.
int PlotBitmap(int panel, int control, double x, double y, double width, double height,
               const QString& file);
int SetGraphCursor(int panel, int control, int cursor, double x, double y);
// Takes a cursor off the graph until it is set again.
int HideGraphCursor(int panel, int control, int cursor);

}  // namespace runtime
