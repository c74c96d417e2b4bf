#include "views/graph_view.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "color/settings_record.h"
#include "color/verdicts.h"
#include "runtime/callbacks.h"
#include "runtime/dialogs.h"
#include "runtime/graph_operations.h"
#include "runtime/printing.h"
#include "runtime/user_interface.h"
#include "store/sample_table.h"
#include "text/text.h"
#include "text/verdict_word.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/tree_view.h"
#include "views/view_area.h"

namespace views {
namespace {

// The quantities in the order they are plotted, with their box on PANEL_2, the colour of their
// line, their pane and their limits. L*, a* and b* each have a pane and a scale of their own (a
// white's L* of 93.1 to 94.1 would be a flat line on one scale with its a* near 0); the
// differences share the lowest pane, where their limits are comparable.
struct Quantity {
    int box;
    double store::Sample::*field;
    int colour;
    const char* label;
    int pane;
    double color::CtrlRecord::*passLimit;  // null: no limits
    double color::CtrlRecord::*castLimit;
    bool signedLimits;  // ± the limit, or the limit alone (dE* is never negative)
};
constexpr int kDifferencesPane = 3;
constexpr Quantity kQuantities[] = {
    {PANEL_2_CHECKBOX, &store::Sample::Lstar, 0xFF0000, "L*", 0, nullptr, nullptr, false},
    // a blue the dark plot shows
    {PANEL_2_CHECKBOX_2, &store::Sample::astar, 0x5B9BFF, "a*", 1, nullptr, nullptr, false},
    {PANEL_2_CHECKBOX_3, &store::Sample::bstar, 0xFFFF00, "b*", 2, nullptr, nullptr, false},
    {PANEL_2_CHECKBOX_6, &store::Sample::dLstar, 0x00FF00, "dL*", kDifferencesPane,
     &color::CtrlRecord::dLTol, &color::CtrlRecord::dLCast, true},
    {PANEL_2_CHECKBOX_5, &store::Sample::dastar, 0x00FFFF, "da*", kDifferencesPane,
     &color::CtrlRecord::daTol, &color::CtrlRecord::daCast, true},
    {PANEL_2_CHECKBOX_4, &store::Sample::dbstar, 0xA0A0A0, "db*", kDifferencesPane,
     &color::CtrlRecord::dbTol, &color::CtrlRecord::dbCast, true},
    {PANEL_2_CHECKBOX_7, &store::Sample::dEstar, 0xFFFFFF, "dE*", kDifferencesPane,
     &color::CtrlRecord::dEPass, &color::CtrlRecord::dECast, false},
};

// How the graph was last drawn: 1 all samples, else the checked ones; -1 not yet.
int lastChoice = -1;

// The samples plotted, in order: what a hover over point i names.
std::vector<int> plottedSamples;

QString plottedName(std::size_t i) {
    if (i >= plottedSamples.size()) return {};
    const int k = plottedSamples[i];
    if (!store::Lsample || k < 1 || k > store::AllSample) return {};  // the table changed since
    return QString("%1 (%2)").arg(text::fromGbk(store::Lsample[k - 1].name)).arg(k);
}

// The limits of the ticked quantities: each pass limit dashed and each cast limit dash-dotted,
// labelled with what it is ("dL* 合格 +0.10"). Quantities whose limits are equal share one
// line and one label ("da*/db* 偏色 +0.30"), so no two labels stand on each other. Limits that
// are not positive mean nothing and are left out.
void plotLimits(const bool ticked[]) {
    struct Line {
        double y;
        bool cast;
        int pane;
        QStringList names;
        int colour;
    };
    std::vector<Line> lines;
    for (std::size_t q = 0; q < std::size(kQuantities); ++q) {
        const Quantity& quantity = kQuantities[q];
        if (!ticked[q] || !quantity.passLimit) continue;
        for (const bool cast : {false, true}) {
            const double limit = color::Ctrl.*(cast ? quantity.castLimit : quantity.passLimit);
            if (!(limit > 0) || !std::isfinite(limit)) continue;
            for (const double y :
                 quantity.signedLimits ? std::vector{limit, -limit} : std::vector{limit}) {
                auto same = std::find_if(lines.begin(), lines.end(), [&](const Line& l) {
                    return l.y == y && l.cast == cast && l.pane == quantity.pane;
                });
                if (same == lines.end()) {
                    lines.push_back({y, cast, quantity.pane, {quantity.label}, quantity.colour});
                } else {
                    same->names << quantity.label;
                    same->colour = 0xC0C0C0;  // shared by several: in no one's colour
                }
            }
        }
    }
    for (const Line& line : lines) {
        const QString label =
            QString("%1 %2 %3%4")
                .arg(line.names.join('/'),
                     text::verdictWord(line.cast ? color::Verdict::Cast : color::Verdict::Pass),
                     line.y > 0 ? "+" : "")
                .arg(line.y, 0, 'f', 2);
        runtime::PlotLevel(ui::panelHandle, PANEL_GRAPH_2, line.y, line.colour, line.pane,
                           line.cast, label);
    }
}

}  // namespace

int CheckGraph(int, int, int event, void*, int, int) {
    if (event == runtime::EVENT_COMMIT) showView(View::Graph);
    return 0;
}

int panel2Checall(int panel, int, int event, void*, int, int) {
    if (event != runtime::EVENT_COMMIT) return 0;
    runtime::SetCtrlVal(panel, PANEL_2_RADIOBUTTON, 1);
    runtime::SetCtrlVal(panel, PANEL_2_RADIOBUTTON_2, 0);
    return 0;
}

int panel2checkselect(int panel, int, int event, void*, int, int) {
    if (event != runtime::EVENT_COMMIT) return 0;
    runtime::SetCtrlVal(panel, PANEL_2_RADIOBUTTON, 0);
    runtime::SetCtrlVal(panel, PANEL_2_RADIOBUTTON_2, 1);
    return 0;
}

int SeENTER(int panel, int, int event, void*, int, int) {
    if (event != runtime::EVENT_COMMIT) return 0;
    runtime::HidePanel(panel);
    int all = 0;
    runtime::GetCtrlVal(panel, PANEL_2_RADIOBUTTON_2, all);
    Display_Graph2(all);
    return 0;
}

void Display_Graph2(int allSamples) {
    const int panel = ui::panelHandle;
    lastChoice = allSamples == 1 ? 1 : 0;
    runtime::DeleteGraphPlot(panel, PANEL_GRAPH_2, runtime::VAL_ALL_PLOTS);
    bool ticked[std::size(kQuantities)] = {};
    for (std::size_t q = 0; q < std::size(kQuantities); ++q) {
        int on = 0;
        runtime::GetCtrlVal(ui::panel2Handle, kQuantities[q].box, on);
        ticked[q] = on == 1;
    }
    if (!store::Lsample) {
        runtime::MessagePopup("表格显示", "请打开文件，并选择要显示的数据");
        return;
    }
    if (allSamples == 1) {
        plottedSamples.resize(static_cast<std::size_t>(store::AllSample));
        for (int k = 1; k <= store::AllSample; ++k)
            plottedSamples[static_cast<std::size_t>(k - 1)] = k;
    } else {
        plottedSamples = checkedSamples();
    }
    runtime::SetGraphPointNames(panel, PANEL_GRAPH_2, plottedName);
    std::vector<double> values(plottedSamples.size());
    for (std::size_t q = 0; q < std::size(kQuantities); ++q) {
        if (!ticked[q]) continue;
        const Quantity& quantity = kQuantities[q];
        for (std::size_t i = 0; i < plottedSamples.size(); ++i)
            values[i] = store::Lsample[plottedSamples[i] - 1].*quantity.field;
        // Each quantity keeps its colour whichever samples are plotted; samples count from 1.
        const int plot =
            runtime::PlotYInPane(panel, PANEL_GRAPH_2, values, quantity.colour, quantity.pane, 1.0);
        runtime::SetPlotLabel(panel, PANEL_GRAPH_2, plot, quantity.label);
    }
    plotLimits(ticked);
}

void refreshGraph() {
    int shown = 0;
    runtime::GetCtrlVal(ui::panelHandle, PANEL_CHECKBOX_6, shown);
    if (shown != 1 || lastChoice < 0) return;
    if (!store::Lsample) {  // no project: nothing of the last one stays
        runtime::DeleteGraphPlot(ui::panelHandle, PANEL_GRAPH_2, runtime::VAL_ALL_PLOTS);
        return;
    }
    Display_Graph2(lastChoice);
}

int PrintGraph(int panel, int, int event, void*, int, int) {
    if (event != runtime::EVENT_COMMIT) return 0;
    using namespace runtime;
    // The graph in colour, 150 × 240 mm on a portrait page 5 mm from the left, without a
    // frame, after the print dialog; the picture and its caption share one page.
    SetPrintAttribute(ATTR_PRINT_IN_COLOUR, 1);
    SetPrintAttribute(ATTR_PRINT_AREA_HEIGHT, 2400);
    SetPrintAttribute(ATTR_PRINT_ORIENTATION, 2);
    SetPrintAttribute(ATTR_PRINT_FRAME, 0);
    SetPrintAttribute(ATTR_PRINT_EJECT_AFTER, 0);
    SetPrintAttribute(ATTR_PRINT_AREA_WIDTH, 1500);
    SetPrintAttribute(ATTR_PRINT_X_OFFSET, 50);
    SetPrintAttribute(ATTR_PRINT_Y_OFFSET, 0);
    SetPrintAttribute(ATTR_PRINT_DIALOG, 1);
    // A cancelled print dialog prints nothing at all: the caption follows only a printed graph.
    if (PrintCtrl(panel, PANEL_GRAPH_2, 1) == 0) PrintTextBuffer("曲线图");
    SetPrintAttribute(ATTR_PRINT_EJECT_AFTER, 1);
    return 0;
}

}  // namespace views
