#include "text/core_words.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>
#include <vector>

#include "text/language.h"
#include "text/text.h"

namespace text {
namespace {

// Every word the core writes, as it writes it.
constexpr const char* kCoreWords[] = {
    // the total verdicts and the directions, alone and beyond their cast limit
    QT_TRANSLATE_NOOP("core", "合格"),
    QT_TRANSLATE_NOOP("core", "偏色"),
    QT_TRANSLATE_NOOP("core", "超差"),
    QT_TRANSLATE_NOOP("core", "偏暗"),
    QT_TRANSLATE_NOOP("core", "偏亮"),
    QT_TRANSLATE_NOOP("core", "偏绿"),
    QT_TRANSLATE_NOOP("core", "偏红"),
    QT_TRANSLATE_NOOP("core", "偏蓝"),
    QT_TRANSLATE_NOOP("core", "偏黄"),
    QT_TRANSLATE_NOOP("core", "白度低"),
    QT_TRANSLATE_NOOP("core", "偏暗 超差"),
    QT_TRANSLATE_NOOP("core", "偏亮 超差"),
    QT_TRANSLATE_NOOP("core", "偏绿 超差"),
    QT_TRANSLATE_NOOP("core", "偏红 超差"),
    QT_TRANSLATE_NOOP("core", "偏蓝 超差"),
    QT_TRANSLATE_NOOP("core", "偏黄 超差"),
    QT_TRANSLATE_NOOP("core", "白度低 超差"),
    QT_TRANSLATE_NOOP("core", "合格率"),
    QT_TRANSLATE_NOOP("core", "超出适用范围"),
    QT_TRANSLATE_NOOP("core", "适用"),
    // the statistics rows
    QT_TRANSLATE_NOOP("core", "平均"),
    QT_TRANSLATE_NOOP("core", "标准差"),
    QT_TRANSLATE_NOOP("core", "最小"),
    QT_TRANSLATE_NOOP("core", "最大"),
    QT_TRANSLATE_NOOP("core", "极差"),
    QT_TRANSLATE_NOOP("core", "样品数"),
    // the colour spaces and their quantities' names and meanings
    QT_TRANSLATE_NOOP("core", "CIE1976(国际米制)"),
    QT_TRANSLATE_NOOP("core", "亨特空间"),
    QT_TRANSLATE_NOOP("core", "色品坐标"),
    QT_TRANSLATE_NOOP("core", "白度"),
    QT_TRANSLATE_NOOP("core", "明度"),
    QT_TRANSLATE_NOOP("core", "红绿"),
    QT_TRANSLATE_NOOP("core", "黄蓝"),
    QT_TRANSLATE_NOOP("core", "彩度"),
    QT_TRANSLATE_NOOP("core", "色相角"),
    QT_TRANSLATE_NOOP("core", "总色差（仪器）"),
    QT_TRANSLATE_NOOP("core", "沾色色差"),
    QT_TRANSLATE_NOOP("core", "沾色等级"),
    QT_TRANSLATE_NOOP("core", "沾色灰卡级数"),
    QT_TRANSLATE_NOOP("core", "亨特明度"),
    QT_TRANSLATE_NOOP("core", "亨特红绿"),
    QT_TRANSLATE_NOOP("core", "亨特黄蓝"),
    QT_TRANSLATE_NOOP("core", "亨特总色差"),
    QT_TRANSLATE_NOOP("core", "亮度因数"),
    QT_TRANSLATE_NOOP("core", "色品坐标 x"),
    QT_TRANSLATE_NOOP("core", "色品坐标 y"),
    QT_TRANSLATE_NOOP("core", "CIE白度"),
    QT_TRANSLATE_NOOP("core", "CIE淡色调"),
    QT_TRANSLATE_NOOP("core", "黄度指数(E313)"),
    QT_TRANSLATE_NOOP("core", "R457蓝光白度"),
    QT_TRANSLATE_NOOP("core", "亨特白度"),
    QT_TRANSLATE_NOOP("core", "白度指数 GW"),
    QT_TRANSLATE_NOOP("core", "白度指数 WS"),
    QT_TRANSLATE_NOOP("core", "偏蓝白度指数"),
    QT_TRANSLATE_NOOP("core", "偏黄白度指数"),
    QT_TRANSLATE_NOOP("core", "CIE白度适用范围"),
    QT_TRANSLATE_NOOP("core", "标准 "),
    QT_TRANSLATE_NOOP("core", "标准"),
    QT_TRANSLATE_NOOP("core", "判定"),
    // the formulas and the whiteness limits
    QT_TRANSLATE_NOOP("core", "(纺织)"),
    QT_TRANSLATE_NOOP("core", "CIE94 纺织"),
    QT_TRANSLATE_NOOP("core", "CIE94 图文"),
    QT_TRANSLATE_NOOP("core", "W10 低于标准 > "),
    QT_TRANSLATE_NOOP("core", "，> "),
    QT_TRANSLATE_NOOP("core", "（超出色域）"),
    // 555 sorting
    QT_TRANSLATE_NOOP("core", "555分档"),
    QT_TRANSLATE_NOOP("core", " 块 "),
    // process control's rules and notes
    QT_TRANSLATE_NOOP("core", "1 点超出 3σ̂"),
    QT_TRANSLATE_NOOP("core", "连续 3 点中 2 点超出同侧 2σ̂"),
    QT_TRANSLATE_NOOP("core", "连续 5 点中 4 点超出同侧 1σ̂"),
    QT_TRANSLATE_NOOP("core", "连续 8 点在中心线同侧"),
    QT_TRANSLATE_NOOP("core", "移动极差超出其上限"),
    QT_TRANSLATE_NOOP("core", "T² 超出其上限"),
    QT_TRANSLATE_NOOP("core", "MR平均"),
    QT_TRANSLATE_NOOP("core", "少于 "),
    QT_TRANSLATE_NOOP("core", " 个数值，能力指数仅供参考"),
    // the project file's header titles
    QT_TRANSLATE_NOOP("core", "样品"),
    QT_TRANSLATE_NOOP("core", "时间"),
    QT_TRANSLATE_NOOP("core", "序号"),
};

struct Word {
    QString source, shown;
};

// The words as `wording` gives them, the longest first (so "偏亮 超差" is taken before "偏亮"),
// made once for each wording.
const std::vector<Word>& wordsIn(Wording wording) {
    static std::map<Wording, std::vector<Word>> made;
    auto found = made.find(wording);
    if (found == made.end()) {
        std::vector<Word> words;
        for (const char* w : kCoreWords)
            words.push_back({QString::fromUtf8(w), worded(wording, "core", w)});
        std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
            return a.source.size() > b.source.size();
        });
        found = made.emplace(wording, std::move(words)).first;
    }
    return found->second;
}

// Every word of the list in `composed` as `wording` gives it: each replaced once, through a mark,
// so a word already put into the wording (both languages keep the Chinese) is never looked at
// again.
QString inWording(Wording wording, QString composed) {
    if (wording == Wording::Chinese) return composed;
    std::vector<const QString*> marked;
    for (const Word& w : wordsIn(wording)) {
        if (!composed.contains(w.source)) continue;
        composed.replace(w.source, QChar(0xE000 + static_cast<int>(marked.size())));
        marked.push_back(&w.shown);
    }
    for (std::size_t i = 0; i < marked.size(); ++i)
        composed.replace(QChar(0xE000 + static_cast<int>(i)), *marked[i]);
    return composed;
}

}  // namespace

QString coreWord(std::string_view utf8) {
    const std::string word(utf8);
    return QCoreApplication::translate("core", word.c_str());
}

QString coreText(const QString& composed) {
    return inWording(wordingInForce(), composed);
}

QString coreText(std::string_view utf8) {
    return coreText(fromUtf8(utf8));
}

QString coreWordIn(Wording wording, std::string_view utf8) {
    const std::string word(utf8);
    return worded(wording, "core", word.c_str());
}

QString coreTextIn(Wording wording, std::string_view utf8) {
    return inWording(wording, fromUtf8(utf8));
}
}  // namespace text
