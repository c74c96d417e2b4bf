/*
 * Looks up a verdict's word and decodes it as UTF-8, not GBK.
 */
#include "text/verdict_word.h"

#include "text/text.h"

namespace text {

QString verdictWord(color::Verdict verdict) {
    return fromUtf8(color::verdictUtf8(verdict));
}

}  // namespace text
