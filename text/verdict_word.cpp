#include "text/verdict_word.h"

#include <QCoreApplication>

#include "text/text.h"

namespace text {
namespace {

// The words as the colour library keeps them, marked for the translation (a colourist's words:
// Pass, Cast, Fail, Darker, Lighter ...); the library's word is the source.
[[maybe_unused]] constexpr const char* kWords[] = {
    QT_TRANSLATE_NOOP("verdict", "合格"), QT_TRANSLATE_NOOP("verdict", "偏色"),
    QT_TRANSLATE_NOOP("verdict", "超差"), QT_TRANSLATE_NOOP("verdict", "偏暗"),
    QT_TRANSLATE_NOOP("verdict", "偏亮"), QT_TRANSLATE_NOOP("verdict", "偏绿"),
    QT_TRANSLATE_NOOP("verdict", "偏红"), QT_TRANSLATE_NOOP("verdict", "偏蓝"),
    QT_TRANSLATE_NOOP("verdict", "偏黄"), QT_TRANSLATE_NOOP("verdict", "白度低"),
};

}  // namespace

QString verdictWord(color::Verdict verdict) {
    const std::string word(color::verdictUtf8(verdict));
    return QCoreApplication::translate("verdict", word.c_str());
}

QString verdictWordIn(Wording wording, color::Verdict verdict) {
    const std::string word(color::verdictUtf8(verdict));
    return worded(wording, "verdict", word.c_str());
}

}  // namespace text
