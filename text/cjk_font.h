// The font every text of the program is drawn in, on screen and on paper: a CJK font, with the
// face the reports name ("宋体") mapped to it where that face is not installed.
#pragma once

namespace text {

// Needs a QGuiApplication (or QApplication).
void installCjkFont();

}  // namespace text
