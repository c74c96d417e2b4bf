// The statistics graph (统计曲线): chosen quantities of the colour space shown over all samples
// or the checked ones, one line each in the quantity's own colour, chosen on the small panel
// PANEL_2 (its seven boxes named after the space's quantities); 打印曲线 prints it.
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

namespace views {

int CheckGraph(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int panel2Checall(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int panel2checkselect(int panel, int control, int event, void* callbackData, int eventData1,
                      int eventData2);
int SeENTER(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
// Draws the graph: 1 for all samples, anything else for the checked samples.
void Display_Graph2(int allSamples);
// Draws the shown graph again with the samples chosen last, after the table changed (another
// project: its curve replaces the old one at once).
void refreshGraph();
// Names the seven boxes of PANEL_2 after the quantities of the colour space shown.
void nameGraphChoices();
// Ticks what 统计曲线 first shows: the three component differences and the judged difference
// in the lowest pane, whose limits are drawn with them.
void tickFirstGraphChoices();
int PrintGraph(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);

}  // namespace views
