// Choosing many samples and finding one: 全选, 全不选, 反选 on the check marks, and 查找 (F3 for
// the next) by part of a sample's name.
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

#include <QString>

namespace commands {

void SelectAll(int menuBar, int menuItem, void* callbackData, int panel);
void SelectNone(int menuBar, int menuItem, void* callbackData, int panel);
void InvertSelection(int menuBar, int menuItem, void* callbackData, int panel);

// 查找: asks for part of a name and shows the first sample after the current one whose name
// holds it (from the top again at the end); says so when there is none.
void serch(int menuBar, int menuItem, void* callbackData, int panel);
// 查找下一个: the next sample for the same text; asks first when nothing was looked for yet.
void FindNext(int menuBar, int menuItem, void* callbackData, int panel);

// The sample (1-based) after `from` whose name holds `text`, wrapping; 0 for none.
int findSample(const QString& text, int from);

}  // namespace commands
