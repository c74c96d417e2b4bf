// A verdict's word as text a person reads: the colour library's UTF-8 word as a QString, the
// same on screen, on paper and in the history.
#pragma once

#include <QString>

#include "color/verdicts.h"

namespace text {

QString verdictWord(color::Verdict verdict);

}  // namespace text
