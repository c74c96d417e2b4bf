// The detail view of one sample: name, date, the values of the chosen colour space with their
// differences from the standard and their words, the total verdict and the sample's point on the
// chromaticity picture. Also the four colour-space boxes.
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

#include "color/verdicts.h"

namespace views {

// Pass in green, out of tolerance in red, a cast or a direction in amber (0xRRGGBB): read at a
// glance, the same in the detail view and the table.
int verdictColour(color::Verdict verdict);

// Shows sample `index` (1-based); nothing changes without a table or for an index outside it.
int MapLAB(int index);
// Empties the detail view: no name ("未选择"), no date, values at 0, no verdict words, the
// cursor off the picture.
void clearDetailView();

int CheckNormol(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
int CheckCie(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int CheckHT(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int CheckXYZ(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int CheckWhite(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);

// The detail view's controls, which the view area shows or hides together.
inline constexpr int kDetailViewControlCount = 25;
extern const int kDetailViewControls[kDetailViewControlCount];
void setDetailViewVisible(bool visible);
// Shows the fields the colour space shown uses and hides the others, where the view shows.
void placeFieldsOfShownSpace();

// Lays the detail view out on the view area as it is now: the fields stay where they are, the
// tolerance plot (with its caption and the swatches) and the a*, b* picture grow with the room
// the area has, keeping their proportions; at the window's first size everything stands where
// the definition puts it.
void layoutDetailView();

}  // namespace views
