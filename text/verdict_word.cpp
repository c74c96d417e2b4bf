#include "text/verdict_word.h"

#include "text/core_words.h"

namespace text {

// The verdict and direction words are the core's: their English is kept with its other words.
QString verdictWord(color::Verdict verdict) {
    return coreWord(color::verdictUtf8(verdict));
}

QString verdictWordIn(Wording wording, color::Verdict verdict) {
    return coreWordIn(wording, color::verdictUtf8(verdict));
}

}  // namespace text
