// A verdict's word as text a person reads: the colour library's UTF-8 word in the language in
// force (the history keeps the library's word; it is shown in the reader's), the same on screen,
// on paper and to a screen reader.
#pragma once

#include <QString>

#include "color/verdicts.h"
#include "text/language.h"

namespace text {

QString verdictWord(color::Verdict verdict);
// The word as a report's wording gives it ("合格", "Pass", "合格 Pass").
QString verdictWordIn(text::Wording wording, color::Verdict verdict);

}  // namespace text
