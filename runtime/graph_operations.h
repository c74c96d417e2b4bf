// Lines on a graph control.
#pragma once

#include <QString>
#include <span>

namespace runtime {

inline constexpr int VAL_ALL_PLOTS = -1;

// Removes plots from a graph (VAL_ALL_PLOTS: every one).
int DeleteGraphPlot(int panel, int control, int plot);
// A thin solid line through y[0], y[1], ... at x = 0, 1, ... in colour 0xRRGGBB. Returns the
// plot's handle (> 0), or a negative value.
int PlotY(int panel, int control, std::span<const double> y, int colour);
// The name the legend gives a plot.
int SetPlotLabel(int panel, int control, int plot, const QString& label);

// Draws a picture file into a graph over the rectangle with lower-left corner (x, y). A file
// that cannot be read leaves the graph without a picture and returns a negative value.
int PlotBitmap(int panel, int control, double x, double y, double width, double height,
               const QString& file);
int SetGraphCursor(int panel, int control, int cursor, double x, double y);
// Takes a cursor off the graph until it is set again.
int HideGraphCursor(int panel, int control, int cursor);

}  // namespace runtime
