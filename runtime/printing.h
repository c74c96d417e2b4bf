// Printing controls and text: a print job opens with the platform print dialog, takes a control
// drawn as a picture and lines of text, and ends its page when "eject after" is on.
#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace runtime {

class GraphWidget;

// The numbered print settings the program's callers set, and what each does here:
inline constexpr int ATTR_PRINT_IN_COLOUR = 1327;    // 1: colour, 0: grey scale
inline constexpr int ATTR_PRINT_AREA_HEIGHT = 1301;  // height of the picture, 1/10 mm
inline constexpr int ATTR_PRINT_ORIENTATION = 1300;  // 1: landscape, 2: portrait
inline constexpr int ATTR_PRINT_FRAME = 1308;        // 1: a frame around the picture
inline constexpr int ATTR_PRINT_EJECT_AFTER = 1310;  // 1: each print ends its page
inline constexpr int ATTR_PRINT_AREA_WIDTH = 1302;   // width of the picture, 1/10 mm
inline constexpr int ATTR_PRINT_X_OFFSET = 1306;     // left margin of the picture, 1/10 mm
inline constexpr int ATTR_PRINT_Y_OFFSET = 1307;     // top margin of the picture, 1/10 mm
inline constexpr int ATTR_PRINT_DIALOG = 1328;       // 1: the print dialog comes first

// Sets a print setting; negative for a number that means nothing here. Setting eject-after to
// 1 while a job is open ends its page and sends it to the printer.
int SetPrintAttribute(int attribute, int value);

// Prints a control as a picture (a graph is drawn afresh at the printer's resolution). Opens a
// job first when none is open. 0 when printed; negative when cancelled or failed.
int PrintCtrl(int panel, int control, int scaling);

// Draws a graph onto paper into `target` (device pixels of a device of `dpi`): laid out as on a
// screen of that size, so lines and lettering keep the screen's proportions, at four times its
// sharpness.
void drawGraphOnPaper(const GraphWidget& graph, QPainter& painter, const QRectF& target, int dpi);

// Prints text below what the page holds. 0 when printed; negative when cancelled or failed.
int PrintTextBuffer(const QString& text);

}  // namespace runtime
