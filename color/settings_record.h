// The settings record: the operator's tolerances and standard. It starts zeroed; the settings
// file fills it at start-up and every edit of a settings field saves it.
// Fixed names: the fields are the settings line of vexa60.ini in its order.
#pragma once

namespace color {

struct CtrlRecord {
    int colorSpace;
    double spare1, spare2, spare3;                  // read nowhere
    double extra1, extra2, extra3, extra4, extra5;  // kept only to be saved again
    double dEPass;                                  // dE* limit of "合格"
    double dECast;                                  // dE* limit of "偏色"
    double dLTol;                                   // lightness tolerance
    double dLCast;                                  // beyond it a component is 超差
    double daTol;                                   // red-green tolerance
    double daCast;                                  // beyond it a component is 超差
    double dbTol;                                   // yellow-blue tolerance
    double dbCast;                                  // beyond it a component is 超差
    double standardL, standardA, standardB;         // the operator's standard L*, a*, b*
    // The whiteness tolerance: how far a sample's CIE whiteness may fall below its standard's
    // for 合格 and for 偏色 (0: not set). Not in vexa60.ini, whose line stays as every other
    // program reads it; vexa-cm.ini keeps them.
    double whitenessPass = 0;
    double whitenessCast = 0;
};

extern CtrlRecord Ctrl;

}  // namespace color
