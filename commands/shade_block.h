// 编辑 > 分档块大小…: the block size of 555 shade sorting, kept in vexa-cm.ini ("shade-block=");
// empty for the default, two thirds of the pass limit.
// Fixed names: the callback here is bound by name from VEXA-cm.uir; rename it there too.
#pragma once

#include <optional>
#include <string_view>

namespace commands {

void ShadeBlockSize(int menuBar, int menuItem, void* callbackData, int panel);

// The block size the program starts with, from vexa-cm.ini.
void readShadeBlock();

// An operator's reply read as a block size: a positive number, or 0 for an empty reply (the
// default); nothing for anything else.
std::optional<double> shadeBlockFrom(std::string_view reply);

}  // namespace commands
