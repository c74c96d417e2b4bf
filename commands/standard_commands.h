// The two commands that recalculate every sample against the operator's standard.
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

namespace commands {

// Judges every sample against the box's standard and tells the operator what that changed:
// "重新计算 20000 个样品：合格 18955 → 18874，偏色 …，超差 …；判定改变 81 个".
void recalculateAll();

// 设为标准: the current sample becomes the standard; every sample is recalculated.
void SetStd(int menuBar, int menuItem, void* callbackData, int panel);

// 重新计算: the standard typed into the three standard fields is taken; every sample is
// recalculated and the project is marked modified.
int RECACLE(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);

}  // namespace commands
