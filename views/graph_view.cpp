#include "views/graph_view.h"
#include <QCoreApplication>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "color/colour_space.h"
#include "color/settings_record.h"
#include "color/verdicts.h"
#include "runtime/callbacks.h"
#include "runtime/dialogs.h"
#include "runtime/graph_operations.h"
#include "runtime/printing.h"
#include "runtime/user_interface.h"
#include "text/text.h"
#include "text/verdict_word.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/document.h"
#include "views/tree_view.h"
#include "views/view_area.h"

namespace views {
namespace {

// The seven boxes of PANEL_2 in the order the quantities are plotted, with the colour of their
// line and their pane. The first three quantities (L*, a*, b* in CIE1976) each have a pane and a
// scale of their own (a white's L* of 93.1 to 94.1 would be a flat line on one scale with its a*
// near 0); the three differences and the total share the lowest pane, where their limits are
// comparable.
struct Slot {
    int box;
    int colour;
    int pane;
};
constexpr int kDifferencesPane = 3;
constexpr Slot kSlots[] = {
    {PANEL_2_CHECKBOX, 0xFF0000, 0},
    {PANEL_2_CHECKBOX_2, 0x5B9BFF, 1},  // a blue the dark plot shows
    {PANEL_2_CHECKBOX_3, 0xFFFF00, 2},
    {PANEL_2_CHECKBOX_6, 0x00FF00, kDifferencesPane},
    {PANEL_2_CHECKBOX_5, 0x00FFFF, kDifferencesPane},
    {PANEL_2_CHECKBOX_4, 0xA0A0A0, kDifferencesPane},
    {PANEL_2_CHECKBOX_7, 0xFFFFFF, kDifferencesPane},
};
constexpr std::size_t kSlotCount = std::size(kSlots);

// What a slot plots in the chosen space, and its limits: ± the limit (a component's), the limit
// alone (a total, never negative) or minus it (whiteness may not fall below its standard's).
enum class LimitSide { Both, Above, Below };
struct Quantity {
    color::ListColumn column;
    double pass = 0, cast = 0;  // 0: no limit
    LimitSide side = LimitSide::Above;
};

// The space's list gives the slots: its first three values, its first three differences, and
// its total (CIE's dE*, Hunter's ΔE(H)) or else the difference the verdict is by.
std::vector<Quantity> quantities(color::ColourSpace space) {
    const color::CtrlRecord& c = document().settings();
    const std::vector<color::ListColumn> columns =
        color::listColumns(space, color::formulaChoice(c));
    std::vector<Quantity> picked;
    for (const bool difference : {false, true}) {
        for (const color::ListColumn& column : columns) {
            const std::size_t wanted = difference ? 6 : 3;
            if (column.quantity >= 0 && column.difference == difference && picked.size() < wanted)
                picked.push_back({column});
        }
    }
    // The lowest pane's total is the difference the verdict is by: the chosen formula's where it
    // is not dE* (its limits are the formula's), else the space's total.
    const bool totalListed = columns.size() > 6 && !columns[6].difference;
    const bool formulaJudges = !columns.empty() && columns.back().quantity < 0;
    picked.push_back({formulaJudges || !totalListed ? columns.back() : columns[6]});
    const bool judged = picked[6].column.quantity < 0 || picked[6].column.name == "dE*";
    if (judged) picked[6] = {picked[6].column, c.dEPass, c.dECast, LimitSide::Above};
    const bool components =
        space == color::ColourSpace::Cie1976 || space == color::ColourSpace::Hunter;
    if (components) {
        picked[3] = {picked[3].column, c.dLTol, c.dLCast, LimitSide::Both};
        picked[4] = {picked[4].column, c.daTol, c.daCast, LimitSide::Both};
        picked[5] = {picked[5].column, c.dbTol, c.dbCast, LimitSide::Both};
    }
    if (space == color::ColourSpace::Whiteness)
        picked[3] = {picked[3].column, c.whitenessPass, c.whitenessCast, LimitSide::Below};
    return picked;
}

// How the graph was last drawn: 1 all samples, else the checked ones; -1 not yet.
int lastChoice = -1;

// The samples plotted, in order: what a hover over point i names.
std::vector<int> plottedSamples;

QString plottedName(std::size_t i) {
    if (i >= plottedSamples.size()) return {};
    const int k = plottedSamples[i];
    const store::Sample* sample = document().sample(k);
    if (!sample) return {};  // the table changed since
    return QString("%1 (%2)").arg(text::fromGbk(sample->name)).arg(k);
}

// The limits of the ticked quantities: each pass limit dashed and each cast limit dash-dotted,
// labelled with what it is ("dL* 合格 +0.10"). Quantities whose limits are equal share one
// line and one label ("da*/db* 偏色 +0.30"), so no two labels stand on each other. Limits that
// are not positive mean nothing and are left out.
void plotLimits(const std::vector<Quantity>& plotted, const bool ticked[]) {
    struct Line {
        double y;
        bool cast;
        int pane;
        QStringList names;
        int colour;
        bool signedLimit;  // a limit on either side (dL* ±), not a total's upper one
    };
    std::vector<Line> lines;
    for (std::size_t q = 0; q < plotted.size(); ++q) {
        const Quantity& quantity = plotted[q];
        const Slot& slot = kSlots[q];
        if (!ticked[q]) continue;
        const QString name = QString::fromStdString(quantity.column.name);
        for (const bool cast : {false, true}) {
            const double limit = cast ? quantity.cast : quantity.pass;
            if (!(limit > 0) || !std::isfinite(limit)) continue;
            std::vector<double> ys;
            if (quantity.side != LimitSide::Below) ys.push_back(limit);
            if (quantity.side != LimitSide::Above) ys.push_back(-limit);
            for (const double y : ys) {
                auto same = std::find_if(lines.begin(), lines.end(), [&](const Line& l) {
                    return l.y == y && l.cast == cast && l.pane == slot.pane;
                });
                if (same == lines.end()) {
                    lines.push_back({y,
                                     cast,
                                     slot.pane,
                                     {name},
                                     slot.colour,
                                     quantity.side != LimitSide::Above});
                } else {
                    same->names << name;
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
                     line.signedLimit && line.y > 0 ? "+" : "")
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
    nameGraphChoices();
    const color::ColourSpace space = shownSpace();
    const std::vector<Quantity> plotted = quantities(space);
    bool ticked[kSlotCount] = {};
    for (std::size_t q = 0; q < kSlotCount; ++q) {
        int on = 0;
        runtime::GetCtrlVal(ui::panel2Handle, kSlots[q].box, on);
        ticked[q] = on == 1;
    }
    if (!document().loaded()) {
        runtime::MessagePopup(
            QCoreApplication::translate("views", "表格显示"),
            QCoreApplication::translate("views", "请打开文件，并选择要显示的数据"));
        return;
    }
    if (allSamples == 1) {
        plottedSamples.resize(static_cast<std::size_t>(document().count()));
        for (int k = 1; k <= document().count(); ++k)
            plottedSamples[static_cast<std::size_t>(k - 1)] = k;
    } else {
        plottedSamples = checkedSamples();
    }
    runtime::SetGraphPointNames(panel, PANEL_GRAPH_2, plottedName);
    std::vector<double> values(plottedSamples.size());
    for (std::size_t q = 0; q < kSlotCount; ++q) {
        if (!ticked[q]) continue;
        const Slot& slot = kSlots[q];
        for (std::size_t i = 0; i < plottedSamples.size(); ++i) {
            values[i] = color::columnValue(*document().sample(plottedSamples[i]), space,
                                           plotted[q].column, document().settings());
        }
        // Each quantity keeps its colour whichever samples are plotted; samples count from 1.
        const int plot =
            runtime::PlotYInPane(panel, PANEL_GRAPH_2, values, slot.colour, slot.pane, 1.0);
        runtime::SetPlotLabel(panel, PANEL_GRAPH_2, plot,
                              QString::fromStdString(plotted[q].column.name));
    }
    plotLimits(plotted, ticked);
}

void nameGraphChoices() {
    if (ui::panel2Handle <= 0) return;
    const std::vector<Quantity> plotted = quantities(shownSpace());
    for (std::size_t q = 0; q < kSlotCount; ++q) {
        const QString name = QString::fromStdString(plotted[q].column.name);
        runtime::SetCtrlLabel(ui::panel2Handle, kSlots[q].box, name);
        runtime::SetCtrlAccessibleName(ui::panel2Handle, kSlots[q].box, name);
    }
}

void tickFirstGraphChoices() {
    for (const Slot& slot : kSlots)
        runtime::SetCtrlVal(ui::panel2Handle, slot.box, slot.pane == kDifferencesPane ? 1 : 0);
}

void refreshGraph() {
    int shown = 0;
    runtime::GetCtrlVal(ui::panelHandle, PANEL_CHECKBOX_6, shown);
    if (shown != 1 || lastChoice < 0) return;
    if (!document().loaded()) {  // no project: nothing of the last one stays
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
    if (PrintCtrl(panel, PANEL_GRAPH_2, 1) == 0)
        PrintTextBuffer(QCoreApplication::translate("views", "曲线图"));
    SetPrintAttribute(ATTR_PRINT_EJECT_AFTER, 1);
    return 0;
}

}  // namespace views
