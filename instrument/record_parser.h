// The meter's record text: a fixed-position head (name at 2 to 5, date from 7) and key=value
// pairs from position 15 on, such as
//   ##0007 2006-08-07 X=78.50 Y=83.20 Z=88.90 stdL=93.00 ... dE=1.72 dEh=1.26
#pragma once

#include <string_view>

#include "store/sample.h"

namespace instrument {

// Finds the first occurrence of `key` (such as "stdL=") in `text` and reads the number right
// behind it into `value`; no number reads as 0.0. Returns 0, or -1 when the key does not occur
// (`value` is then untouched).
int strtodec(std::string_view text, std::string_view key, double& value);

// Whether a record text carries what a sample needs: the four name bytes, a date (year, month
// 1 to 12, day 1 to 31) and the keys X=, Y= and Z=. A garbled or cut-off reply does not.
bool hasSampleKeys(std::string_view text);

// Whether a record text is whole: it has what a sample needs and every one of the eleven keys
// with a number after it. A reply the meter broke off (it hung up, the line dropped) ends
// before its last field: such a record is no sample, and none of its fields may be taken from
// the record before it.
bool isWholeRecord(std::string_view text);

// Fills `sample` from one record text (which ends at its first NUL): name, date, X, Y, Z and the
// meter's standard and totals; keys the text lacks keep the record's previous values. Then the
// derived fields: all 0 when X, Y or Z is exactly 0, otherwise calculated against the meter's
// standard, with dEstar and de taken from the meter's dE and dEh. Returns 0.
int Get_sample(std::string_view text, store::Sample& sample);

}  // namespace instrument
