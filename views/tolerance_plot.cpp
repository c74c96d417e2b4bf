#include "views/tolerance_plot.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "color/settings_record.h"
#include "color/verdicts.h"
#include "runtime/graph_operations.h"
#include "store/sample_table.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/detail_view.h"
#include "views/tree_view.h"

namespace views {
namespace {

constexpr int kAxisColour = 0xB0B0B0;
constexpr int kCheckedColour = 0x4A6FA5;
constexpr int kPassColour = 0x1B7F3A;
constexpr int kCastColour = 0xB26A00;

double limit(double value) {
    return std::isfinite(value) && value > 0 ? value : 0;
}

}  // namespace

double toleranceHalfSpan(double da, double db) {
    const color::CtrlRecord& c = color::Ctrl;
    double span = 0;
    for (const double value : {c.daTol, c.dbTol, c.daCast, c.dbCast, c.dEPass, c.dECast})
        span = std::max(span, limit(value));
    for (const double value : {da, db}) {
        if (std::isfinite(value)) span = std::max(span, std::abs(value));
    }
    return span > 0 ? span * 1.15 : 1.0;
}

void drawTolerancePlot(int current) {
    using namespace runtime;
    const int panel = ui::panelHandle;
    const int plot = PANEL_TOLERANCE_PLOT;
    DeleteGraphPlot(panel, plot, VAL_ALL_PLOTS);
    const bool hasCurrent = store::Lsample && current >= 1 && current <= store::AllSample;
    const store::Sample* shown = hasCurrent ? &store::Lsample[current - 1] : nullptr;
    const double half = toleranceHalfSpan(shown ? shown->dastar : 0, shown ? shown->dbstar : 0);
    SetAxisRanges(panel, plot, -half, half, -half, half);

    // The standard at the centre.
    PlotRectangle(panel, plot, -half, 0, half, 0, kAxisColour, false);
    PlotRectangle(panel, plot, 0, -half, 0, half, kAxisColour, false);
    const color::CtrlRecord& c = color::Ctrl;
    const struct {
        double da, db, dE;
        int colour;
        bool dashed;
    } limits[] = {{c.daTol, c.dbTol, c.dEPass, kPassColour, false},
                  {c.daCast, c.dbCast, c.dECast, kCastColour, true}};
    for (const auto& l : limits) {
        const double da = limit(l.da), db = limit(l.db), dE = limit(l.dE);
        if (da > 0 && db > 0) PlotRectangle(panel, plot, -da, -db, da, db, l.colour, l.dashed);
        if (dE > 0) PlotOval(panel, plot, -dE, -dE, dE, dE, l.colour, l.dashed);
    }

    std::vector<QPointF> checked;
    if (store::Lsample) {
        for (const int k : checkedSamples()) {
            if (k != current)
                checked.emplace_back(store::Lsample[k - 1].dastar, store::Lsample[k - 1].dbstar);
        }
    }
    if (!checked.empty()) PlotPoints(panel, plot, checked, kCheckedColour, 1.5, false);
    if (shown) {
        const QPointF point(shown->dastar, shown->dbstar);
        const int colour = verdictColour(color::totalVerdict(*shown, c));
        PlotPoints(panel, plot, std::span(&point, 1), colour, 4, true);
    }
}

}  // namespace views
