/*
 * Calculates a sample's colour values against a standard and spreads them over the record's
 * fields. The standard is built first, from the sample's own values or the operator's, and the
 * results go to the sample, to the shared module blocks, or to both. caclesample fills only the
 * blocks, so copyResults must run before another call overwrites them.
 */
#include "color/standard.h"

#include "color/settings_record.h"
#include "color/whiteness.h"

namespace color {
namespace {

StandardRecord ownStandard(const store::Sample& s) {
    return makeStandard(s.stdL, s.stdA, s.stdB, s.stdl, s.stda, s.stdb);
}

// The CIE part comes from `standard`; the record's Hunter part gives way only when all three of
// its values are 0.
StandardRecord operatorStandard(const store::Sample& s, const CieStandard& standard) {
    double l = s.stdl, a = s.stda, b = s.stdb;
    // A record with no Hunter standard of its own (one read from a project file keeps none)
    // is measured against the Hunter values of the operator's standard, not against 0.
    if (l == 0 && a == 0 && b == 0) {
        const Xyz xyz = xyzFromLab({standard.Lstar, standard.astar, standard.bstar});
        // Only l, a and b are taken from this result, so its differences against the empty
        // standard are discarded.
        const LabhBlock hunter = calculate(xyz.X, xyz.Y, xyz.Z, StandardRecord{}).labh;
        l = hunter.l;
        a = hunter.a;
        b = hunter.b;
    }
    return makeStandard(standard.Lstar, standard.astar, standard.bstar, l, a, b);
}

// Sets the standard and the blocks together, so that both describe the same calculation.
void setLegacyBlocks(const StandardRecord& standard, const DerivedValues& v) {
    stdRec = standard;
    setModuleBlocks(v);
}

}  // namespace

// Leaves `de` as the record holds it, unlike recalculate.
void deriveAgainstOwnStandard(store::Sample& sample) {
    writeDerivedFields(sample, calculate(sample.X, sample.Y, sample.Z, ownStandard(sample)));
}

void recalculate(store::Sample& sample, const CieStandard& standard) {
    writeDerivedFields(sample,
                       calculate(sample.X, sample.Y, sample.Z, operatorStandard(sample, standard)));
    sample.de = sample.dEh;  // the Hunter total is always the meter's
}

void caclesample(const store::Sample& sample) {
    const StandardRecord standard = ownStandard(sample);
    setLegacyBlocks(standard, calculate(sample.X, sample.Y, sample.Z, standard));
}

// Gives the record what recalculate would with Ctrl's present standard, and leaves the same values
// in the blocks.
void cacleSTD(store::Sample& sample) {
    const StandardRecord standard =
        operatorStandard(sample, {Ctrl.standardL, Ctrl.standardA, Ctrl.standardB});
    const DerivedValues values = calculate(sample.X, sample.Y, sample.Z, standard);
    setLegacyBlocks(standard, values);
    writeDerivedFields(sample, values);
    sample.de = sample.dEh;
}

void copyResults(store::Sample& sample) {
    writeDerivedFields(sample, moduleBlocks());
}

// Does not write `de`: a caller that wants it renewed sets it from dEh afterwards.
void writeDerivedFields(store::Sample& s, const DerivedValues& v) {
    s.x = v.Yxy.x;
    s.y = v.Yxy.y;
    s.Lstar = v.LAB.Lstar;
    s.astar = v.LAB.astar;
    s.bstar = v.LAB.bstar;
    s.dLstar = v.LAB.dLstar;
    s.dastar = v.LAB.dastar;
    s.dbstar = v.LAB.dbstar;
    s.dEstar = v.LAB.dEstar;
    s.l = v.labh.l;
    s.a = v.labh.a;
    s.b = v.labh.b;
    s.dl = v.labh.dl;
    s.da = v.labh.da;
    s.db = v.labh.db;
    s.C = v.CH.C;
    s.dC = v.CH.dC;
    s.H = v.CH.H;
    s.dH = v.CH.dH;
    s.degs = v.CH.degs;
    s.ssr = v.CH.ssr;
    s.def = v.CH.def;
    s.gs = v.CH.gs;
    s.r457 = v.WF.r457;
    s.wg = v.WF.wg;
    s.tw = v.WF.tw;
    s.wh = v.WF.wh;
    s.gw = v.GW.gw;
    s.ws = v.GW.ws;
    s.wb = v.GW.wb;
    s.wy = v.GW.wy;
}

// Clears `de` as well. X, Y, Z and the record's standard stay, so it can be calculated again.
void clearDerivedFields(store::Sample& s) {
    s.x = s.y = 0.0;
    s.Lstar = s.astar = s.bstar = s.dLstar = s.dastar = s.dbstar = s.dEstar = 0.0;
    s.l = s.a = s.b = s.dl = s.da = s.db = s.de = 0.0;
    s.C = s.dC = s.H = s.dH = s.degs = s.ssr = s.def = s.gs = 0.0;
    s.r457 = s.wg = s.tw = s.wh = 0.0;
    s.gw = s.ws = s.wb = s.wy = 0.0;
}

}  // namespace color
