// The tolerance plot beside the chromaticity picture: da*, db* of the samples around the
// standard at the centre, scaled to the tolerances. The pass limits are a solid green box and
// circle (da*, db* and dE*), the cast limits a dashed amber box and circle; the current sample is
// a marked point in the colour of its dE* verdict, the other checked samples small points.
#pragma once

namespace views {

// Draws the plot anew for sample `current` (0: none) and the samples checked in the tree.
void drawTolerancePlot(int current);

// Half the width of the plot in da*, db* units: the limits, and the current sample's point
// (da*, db*; pass 0, 0 for none), with a margin; 1 when every limit is zero.
double toleranceHalfSpan(double da, double db);

}  // namespace views
