// The main window's size and place, kept between starts in "window.ini" in the working folder.
#pragma once

namespace app {

inline constexpr const char* kWindowStateFileName = "window.ini";

// Gives the main window the size and place it had when the program last ended; the definition's
// size when there is nothing kept (or what is kept no longer fits a screen).
void restoreWindowState();
// Keeps the main window's size and place for the next start.
void keepWindowState();

}  // namespace app
