// A colour to show on a screen or a page: CIE L*a*b* (D65, 10° observer, the program's white)
// as sRGB. The 10° white is carried to sRGB's white (D65, 2°) by the Bradford adaptation, so a
// perfect white shows as 255, 255, 255 and a neutral grey stays neutral. A colour outside the
// sRGB gamut is clipped channel by channel and said to be.
#pragma once

#include <string>

#include "color/differences.h"

namespace color {

struct DisplayColour {
    int red = 0, green = 0, blue = 0;  // 0..255
    bool clipped = false;              // outside sRGB: the nearest channels, not the colour
    int rgb() const { return (red << 16) | (green << 8) | blue; }  // 0xRRGGBB
};

DisplayColour displayColour(const Lab& lab);

// "#F0EEE6" (and "（超出色域）" after a clipped colour): how texts name a swatch's colour.
std::string displayColourText(const DisplayColour& colour);

}  // namespace color
