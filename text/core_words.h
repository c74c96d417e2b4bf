// The words of the core (the colour library's, process control's and the project file's: verdict
// and direction words, quantity names and meanings, statistics titles, formula names, rules)
// in the language in force. The core composes its texts from them in Chinese and knows no
// language; where such a text meets a person, each of its words is put into the reader's
// language here, from one list (marked for the translation in context "core").
#pragma once

#include <QString>
#include <string_view>

#include "text/language.h"

namespace text {

// A whole word or title of the core (UTF-8), in the language in force.
QString coreWord(std::string_view utf8);
// A text the core composed: every word of the list in it, in the language in force (the longer
// words first, so "偏亮 超差" is one phrase). Sample and standard names are never passed here.
QString coreText(std::string_view utf8);
QString coreText(const QString& composed);
// The same words as `wording` words them (both: each Chinese word followed by its English).
QString coreTextIn(Wording wording, std::string_view utf8);
QString coreWordIn(Wording wording, std::string_view utf8);

}  // namespace text
