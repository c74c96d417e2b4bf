#include "color/standard.h"

#include "color/calculation.h"
#include "color/settings_record.h"

namespace color {

void caclesample(const store::Sample& sample) {
    setStandard(sample.stdL, sample.stdA, sample.stdB, sample.stdl, sample.stda, sample.stdb);
    cacle(1, sample.X, sample.Y, sample.Z);
}

void cacleSTD(store::Sample& sample) {
    setStandard(Ctrl.standardL, Ctrl.standardA, Ctrl.standardB, sample.stdl, sample.stda,
                sample.stdb);
    cacle(1, sample.X, sample.Y, sample.Z);
    copyResults(sample);
    sample.de = sample.dEh;  // the Hunter total is always the meter's
}

void copyResults(store::Sample& s) {
    s.x = Yxy.x;
    s.y = Yxy.y;
    s.Lstar = LAB.Lstar;
    s.astar = LAB.astar;
    s.bstar = LAB.bstar;
    s.dLstar = LAB.dLstar;
    s.dastar = LAB.dastar;
    s.dbstar = LAB.dbstar;
    s.dEstar = LAB.dEstar;
    s.l = labh.l;
    s.a = labh.a;
    s.b = labh.b;
    s.dl = labh.dl;
    s.da = labh.da;
    s.db = labh.db;
    s.C = CH.C;
    s.dC = CH.dC;
    s.H = CH.H;
    s.dH = CH.dH;
    s.degs = CH.degs;
    s.ssr = CH.ssr;
    s.def = CH.def;
    s.gs = CH.gs;
    s.r457 = WF.r457;
    s.wg = WF.wg;
    s.tw = WF.tw;
    s.wh = WF.wh;
    s.gw = GW.gw;
    s.ws = GW.ws;
    s.wb = GW.wb;
    s.wy = GW.wy;
}

void clearDerivedFields(store::Sample& s) {
    s.x = s.y = 0.0;
    s.Lstar = s.astar = s.bstar = s.dLstar = s.dastar = s.dbstar = s.dEstar = 0.0;
    s.l = s.a = s.b = s.dl = s.da = s.db = s.de = 0.0;
    s.C = s.dC = s.H = s.dH = s.degs = s.ssr = s.def = s.gs = 0.0;
    s.r457 = s.wg = s.tw = s.wh = 0.0;
    s.gw = s.ws = s.wb = s.wy = 0.0;
}

}  // namespace color
