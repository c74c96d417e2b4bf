// The tolerance settings on the main panel: loaded from "vexa60.ini" in the working directory at
// start-up, written back whole on every change the operator makes to one of the eleven fields.
#pragma once

namespace commands {

// Loads the settings into Ctrl (the missing-file values when there is no file), shows them in
// the eleven fields, draws the chromaticity picture and clears the modified flag.
void ReadCtrl();

// Reads the eleven fields into Ctrl and writes the settings file.
void WriteCtrl();

// Callback of the eleven settings fields: writes the file on a value change.
int ctrolde(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);

}  // namespace commands
