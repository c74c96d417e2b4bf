// The two ways a sample is measured against a standard: a record fresh from the meter against
// the standard the meter sent with it, and a recalculation against the operator's standard.
#pragma once

#include "store/sample.h"

namespace color {

// Sets the standard from the record's own stdL..stdb and runs the calculation on its X, Y, Z.
// The record is not written; the caller copies the result blocks.
void caclesample(const store::Sample& sample);

// Recalculates one record of the table: the CIE standard from Ctrl, the Hunter standard from the
// record's stdl, stda, stdb; the results are copied into the record, with de from its dEh.
void cacleSTD(store::Sample& sample);

// Copies the result blocks into the 32 derived fields of `sample`.
void copyResults(store::Sample& sample);

// Sets the 32 derived fields x to wy to 0.
void clearDerivedFields(store::Sample& sample);

}  // namespace color
