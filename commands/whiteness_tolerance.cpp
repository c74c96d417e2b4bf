/*
 * Asks the operator for two whiteness limits, writes them to the settings file and then applies
 * them to the running program. The reply goes through a parser that changes no state and serves as
 * the prompt's validator. The limits in force are in the shared record color::Ctrl, which the load
 * function fills from the same file that the command saves to.
 */
#include "commands/whiteness_tolerance.h"
#include <QCoreApplication>

#include "commands/library_standards.h"

#include <cmath>
#include <string>

#include "color/whiteness.h"
#include "runtime/dialogs.h"
#include "store/key_value_settings.h"
#include "store/number_text.h"
#include "text/verdict_word.h"
#include "views/view_area.h"

namespace commands {
namespace {

QString title() {
    return QCoreApplication::translate("whiteness", "白度容差");
}

QString limitText(double limit) {
    // A limit of 0 means that there is no such test, so the prompt shows a word here and not 0.00.
    return limit > 0 ? QString::number(limit, 'f', 2)
                     : QCoreApplication::translate("whiteness", "不判");
}

}  // namespace

std::optional<WhitenessLimits> whitenessLimitsFrom(std::string_view reply) {
    // Limits that the reply leaves out stay 0: "1.5" gives 1.5 and 0, an empty reply 0 and 0.
    double limits[2] = {0, 0};
    int count = 0;
    std::size_t at = 0;
    while (true) {
        while (at < reply.size() && (reply[at] == ' ' || reply[at] == '\t' || reply[at] == ','))
            ++at;
        if (at == reply.size()) break;
        // A third number refuses the whole reply; it is not dropped silently.
        if (count == 2) return std::nullopt;
        std::size_t end = at;
        const double value = store::scanNumber(reply, at, &end);
        if (end == at || !std::isfinite(value) || value < 0) return std::nullopt;
        // The number must end at a separator or at the end of the reply, so "1.5x" is refused and
        // not read as 1.5.
        if (end < reply.size() && reply[end] != ' ' && reply[end] != '\t' && reply[end] != ',')
            return std::nullopt;
        limits[count++] = value;
        at = end;
    }
    const WhitenessLimits read{limits[0], limits[1]};
    // The order counts only when both limits are set: "3 1.5" is refused, "3 3" and "0 3" are
    // accepted.
    if (read.pass > 0 && read.cast > 0 && read.cast < read.pass) return std::nullopt;
    return read;
}

void readWhitenessLimits() {
    color::readWhitenessTolerance(store::kProgramSettingsFileName, color::Ctrl);
}

void WhitenessTolerance(int, int, void*, int) {
    color::CtrlRecord& ctrl = color::Ctrl;
    const QString question =
        QCoreApplication::translate("whiteness",
                                    "样品的 CIE 白度 W10 比标准低多少判为%1、%2（白度低）？\n"
                                    "输入两个数，如 1.5 3；只输入一个数只判%1；留空不判白度。\n"
                                    "现在：%1 %3，%2 %4")
            .arg(text::verdictWord(color::Verdict::Cast),
                 text::verdictWord(color::Verdict::OutOfTolerance), limitText(ctrl.whitenessPass),
                 limitText(ctrl.whitenessCast));
    const std::optional<WhitenessLimits> limits = runtime::PromptUntilValid<WhitenessLimits>(
        title(), question, 40, whitenessLimitsFrom,
        QCoreApplication::translate("whiteness",
                                    "请输入一个或两个不小于 0 的数，超差基准不小于偏色基准"));
    // An empty reply does not end here: it parses to 0 and 0 and goes on to be saved.
    if (!limits) return;
    // The new limits go into a copy, so a failed write leaves Ctrl as it was, in step with the
    // message shown.
    color::CtrlRecord changed = ctrl;
    changed.whitenessPass = limits->pass;
    changed.whitenessCast = limits->cast;
    if (!color::saveWhitenessTolerance(store::kProgramSettingsFileName, changed)) {
        runtime::MessagePopup(
            title(), QCoreApplication::translate("whiteness", "无法写入 %1：白度容差没有改变")
                         .arg(store::kProgramSettingsFileName));
        return;
    }
    ctrl = changed;
    views::refreshViews(views::TableChange::Values);  // every verdict with the new limits
    settingsChanged();
}

}  // namespace commands
