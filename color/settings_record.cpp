#include "color/settings_record.h"

namespace color {

CtrlRecord Ctrl{};

}  // namespace color
