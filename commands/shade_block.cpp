/*
 * Lets the operator set the block size for 555 shade sorting and keeps it in the program settings
 * file. The live value is color::ShadeBlock, where 0 stands for the default; readShadeBlock fills
 * it from the file, and ShadeBlockSize changes it through a prompt whose replies shadeBlockFrom
 * checks.
 */
#include "commands/shade_block.h"
#include <QCoreApplication>

#include <cmath>
#include <string>

#include "color/settings_record.h"
#include "color/shade_sort.h"
#include "runtime/dialogs.h"
#include "store/key_value_settings.h"
#include "store/number_text.h"
#include "views/view_area.h"

namespace commands {
namespace {

QString title() {
    return QCoreApplication::translate("shade_block", "分档块大小");
}

}  // namespace

// Blank text gives 0.0, the default, while a typed "0" is refused like a negative number. The scan
// must use up the whole trimmed text: " 1.5 " gives 1.5, but "1.5x" stops short of its end and
// gives nothing.
std::optional<double> shadeBlockFrom(std::string_view reply) {
    const std::size_t first = reply.find_first_not_of(" \t");
    if (first == std::string_view::npos) return 0.0;
    const std::size_t last = reply.find_last_not_of(" \t");
    const std::string_view number = reply.substr(first, last - first + 1);
    std::size_t end = 0;
    const double value = store::scanNumber(number, 0, &end);
    if (end != number.size() || !std::isfinite(value) || !(value > 0)) return std::nullopt;
    return value;
}

void readShadeBlock() {
    color::ShadeBlock = color::readShadeBlock(store::kProgramSettingsFileName);
}

void ShadeBlockSize(int, int, void*, int) {
    const color::ShadeSorting now = color::shadeSorting(color::Ctrl, color::ShadeBlock);
    const QString question =
        QCoreApplication::translate(
            "shade_block",
            "555 分档把 CMC 的明度、彩度、色相三个分量各按多大一块来分（CMC 单位）？\n"
            "留空用合格限的三分之二。\n"
            "现在：%1%2")
            .arg(now.block, 0, 'f', 2)
            .arg(color::ShadeBlock > 0
                     ? ""
                     : QCoreApplication::translate("shade_block", "（合格限的三分之二）"));
    const std::optional<double> block = runtime::PromptUntilValid<double>(
        title(), question, 20, shadeBlockFrom,
        QCoreApplication::translate("shade_block", "请输入一个大于 0 的数，或留空"));
    // No value means the prompt was cancelled; an empty reply arrives as 0.0 and goes on to be
    // saved.
    if (!block) return;
    // The file is written before the live value changes, so after a failed write the program goes
    // on sorting by the old size.
    if (!color::saveShadeBlock(store::kProgramSettingsFileName, *block)) {
        runtime::MessagePopup(
            title(), QCoreApplication::translate("shade_block", "无法写入 %1：分档块大小没有改变")
                         .arg(store::kProgramSettingsFileName));
        return;
    }
    color::ShadeBlock = *block;
    views::refreshViews(views::TableChange::Values);  // every code cut anew
}

}  // namespace commands
