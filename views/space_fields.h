// The part of the detail view that follows the colour-space choice: the three rows of fields
// (a value, its difference, the word that judges it) for CIE1976, Hunter and chromaticity, the
// line of the space's further values under them, and for whiteness the table of every index in
// their place. The total row and the standard's line stay the detail view's own.
#pragma once

#include "color/colour_space.h"
#include "store/sample.h"

namespace views {

// The space's values of `sample` into the fields, the line and the table.
void showSpaceFields(const store::Sample& sample, color::ColourSpace space);
// No sample: names of the space, values at 0, no words, an empty line and table.
void clearSpaceFields(color::ColourSpace space);
// Shows the controls `space` uses and hides the ones it does not (while the detail view is
// shown; hidden otherwise), with the total row where the space puts it.
void placeSpaceFields(color::ColourSpace space, bool detailViewShown);

}  // namespace views
