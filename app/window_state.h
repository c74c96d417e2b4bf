// The main window's size and place, kept between starts in "window.ini" in the working folder.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace app {

inline constexpr const char* kWindowStateFileName = "window.ini";

// The size of the main window's content at the first start (nothing kept): room for a day's
// table (every column, a dozen rows and the statistics) on a laptop's 1366 × 768 screen.
inline constexpr QSize kFirstContentSize(1280, 800);

// A window of `content` (its geometry without the frame, framed by `frame`) moved and reduced
// so that it lies wholly within `available`, the screen's room for windows; never smaller than
// `minimum` unless the screen itself is. Returns the content's new geometry.
QRect fittedContent(QRect content, const QMargins& frame, const QRect& available, QSize minimum);

// Gives the main window the size and place it had when the program last ended, or at the first
// start kFirstContentSize; either way never larger than the screen it is on (a size kept from a
// larger screen is reduced, a place off every screen moved onto one).
void restoreWindowState();
// Keeps the main window's size and place for the next start.
void keepWindowState();

}  // namespace app
