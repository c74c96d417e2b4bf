// The tolerance plot beside the chromaticity picture: da*, db* of the samples around the
// standard at the centre. The pass limits are solid green, the cast limits dashed amber: the
// da*, db* limits as boxes, the total difference as the chosen formula's outline at the sample's
// lightness difference and around its standard (a circle for dE*, ellipse-like for CMC, CIE94
// and CIEDE2000), so a point inside an outline is judged by it. The current sample is a marked
// point in the colour of its total verdict (beyond the plot an arrow at its border with its
// da*, db*), the other checked samples small points; from four checked samples on, a dashed
// purple outline holds 99.73 % of their process (its ellipse of da*, db* for individual points),
// named in the plot's legend.
#pragma once

#include <QCoreApplication>
#include <QPointF>

namespace views {

inline constexpr const char* kEllipseName = QT_TRANSLATE_NOOP("views", "99.73 % 椭圆");

// Draws the plot anew for sample `current` (0: none) and the samples checked in the tree.
void drawTolerancePlot(int current);

// Half the width of the plot in da*, db* units: the limits (the total difference's outlines at
// no lightness difference around the standard with L*, a*, b*), with a margin; 1 when every
// limit is zero. It depends on nothing else, so the scale stays while the limits do.
double toleranceHalfSpan(double standardL, double standardA, double standardB);

// A point as plotted on a plot of half width `half`: where it lies, or on the border in its
// direction when it lies beyond.
QPointF pointWithin(double da, double db, double half);

}  // namespace views
