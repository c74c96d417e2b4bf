/*
 * Gives the shared handles their storage, each zero until it is assigned.
 */
#include "ui/handles.h"

namespace ui {

int panelHandle = 0;
int panel2Handle = 0;
int panel3Handle = 0;
int panel4Handle = 0;
int panel5Handle = 0;
int panel6Handle = 0;
int popupMenuBar = 0;

}  // namespace ui
