// The colorimetric calculation: from X, Y, Z of one sample (D65, 10° observer) the chromaticity,
// CIE 1976 L*a*b*, chroma and hue, Hunter-type l, a, b, their differences from the standard
// record, the staining-scale quantities and the whiteness, tint and brightness indices.
// `calculate` is the calculation itself, a pure function; `cacle` runs it against the module's
// standard record and leaves the results in the module-level blocks the older callers read.
// Every value keeps full precision; rounding happens only where a value is shown or written.
#pragma once

namespace color {

struct YxyBlock {
    double x, y;
};
struct LabBlock {
    double Lstar, astar, bstar, dLstar, dastar, dbstar, dEstar;
};
struct LabhBlock {
    double l, a, b, dl, da, db;
};
struct ChBlock {
    double C, dC, H, dH, degs, ssr, def, gs;
};
struct WfBlock {
    double r457, wg, tw, wh;
};
struct GwBlock {
    double gw, ws, wb, wy;
};

// The standard the differences refer to: its CIE L*, a*, b*, its Hunter l, a, b, and the
// chroma and hue of its a*, b* (filled by setStandard, so dC and dH are real differences).
struct StandardRecord {
    double Lstar, astar, bstar, l, a, b, C, H;
};

// Everything derived from one sample's X, Y, Z against one standard.
struct DerivedValues {
    YxyBlock Yxy;
    LabBlock LAB;
    LabhBlock labh;
    ChBlock CH;
    WfBlock WF;
    GwBlock GW;
};

extern YxyBlock Yxy;
extern LabBlock LAB;
extern LabhBlock labh;
extern ChBlock CH;
extern WfBlock WF;
extern GwBlock GW;
extern StandardRecord stdRec;

struct ChromaHue {
    double C;
    double H;  // degrees; a point on an axis lies on 0, 90, 180 or 270, the origin on 0
};
ChromaHue chromaHue(double astar, double bstar);

// CIE L*, a*, b* of X, Y, Z alone, as the calculation gives them (the meter's constants).
struct LabValues {
    double Lstar, astar, bstar;
};
LabValues labValues(double X, double Y, double Z);

// The standard record of a CIE and a Hunter standard, with C and H from its a*, b*.
StandardRecord makeStandard(double Lstar, double astar, double bstar, double l, double a, double b);

// The calculation for one sample against `standard`.
DerivedValues calculate(double X, double Y, double Z, const StandardRecord& standard);

// Sets stdRec: makeStandard into the module's standard record.
void setStandard(double Lstar, double astar, double bstar, double l, double a, double b);

// The module's result blocks as one value, and one value into them.
DerivedValues moduleBlocks();
void setModuleBlocks(const DerivedValues& values);

// Runs the calculation for one sample against stdRec and overwrites every result block. The
// flag selects the mode; the one mode there is (1) computes the differences against stdRec.
void cacle(int flag, double X, double Y, double Z);

}  // namespace color
