// The two ways a sample is measured against a standard: a record fresh from the meter against
// the standard the meter sent with it, and a recalculation against the operator's standard.
#pragma once

#include "color/calculation.h"
#include "store/sample.h"

namespace color {

// The operator's CIE standard; the Hunter standard stays the record's own (the meter's), and
// for a record without one, the Hunter values of the operator's standard.
struct CieStandard {
    double Lstar, astar, bstar;
};

// Fills the 32 derived fields x to wy of a record fresh from the meter, against the standard
// the meter sent with it (its stdL..stdb).
void deriveAgainstOwnStandard(store::Sample& sample);

// Recalculates one record: the CIE standard `standard`, the Hunter standard from the record's
// stdl, stda, stdb; the results are written into the record, with de from its dEh.
void recalculate(store::Sample& sample, const CieStandard& standard);

// Writes `values` into the 32 derived fields of `sample`.
void writeDerivedFields(store::Sample& sample, const DerivedValues& values);

// Sets the 32 derived fields x to wy to 0.
void clearDerivedFields(store::Sample& sample);

// The older entry points, which also leave the results in the module's blocks and stdRec.
// caclesample: against the record's own standard, the record not written.
void caclesample(const store::Sample& sample);
// cacleSTD: recalculate against the standard of Ctrl.
void cacleSTD(store::Sample& sample);
// copyResults: the module's blocks into the derived fields.
void copyResults(store::Sample& sample);

}  // namespace color
