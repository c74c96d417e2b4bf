/*
 * Draws the plane of da* and db* from nothing on each call: range and axes, the pass and cast
 * limits, the checked samples with their ellipse, and last the current sample. Settings, samples
 * and check marks are read afresh and no state is kept, so a caller only has to call again after a
 * change. The scale comes from toleranceHalfSpan and doesn't depend on the samples. Samples
 * outside it are therefore drawn through pointWithin, which brings them to the border.
 */
#include "views/tolerance_plot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "color/colour_space.h"
#include "color/formula.h"
#include "color/settings_record.h"
#include "color/tolerance_outline.h"
#include "color/verdicts.h"
#include "process/hotelling.h"
#include "runtime/graph_operations.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/detail_view.h"
#include "views/document.h"
#include "views/tree_view.h"

namespace views {
namespace {

constexpr int kAxisColour = 0xB0B0B0;
constexpr int kCheckedColour = 0x4A6FA5;
constexpr int kPassColour = 0x1B7F3A;
constexpr int kCastColour = 0xB26A00;
constexpr int kEllipseColour = 0x7A4FB5;

// A limit that is negative, infinite or not a number counts as 0, that is, as not set. One
// infinite limit would otherwise stretch the whole scale.
double limit(double value) {
    return std::isfinite(value) && value > 0 ? value : 0;
}

// The formula is the one chosen in the settings at the time of the call, for the pass and the cast
// outline alike.
std::vector<QPointF> outlinePoints(const color::Lab& standard, double dL, double total) {
    std::vector<QPointF> points;
    for (const auto& [da, db] :
         color::toleranceOutline(standard, dL, color::formulaChoice(document().settings()), total))
        points.emplace_back(da, db);
    return points;
}

}  // namespace

double toleranceHalfSpan(double standardL, double standardA, double standardB) {
    const color::CtrlRecord& c = document().settings();
    double span = 0;
    for (const double value : {c.daTol, c.dbTol, c.daCast, c.dbCast})
        span = std::max(span, limit(value));
    for (const double total : {c.dEPass, c.dECast}) {
        for (const QPointF& p : outlinePoints({standardL, standardA, standardB}, 0, limit(total)))
            span = std::max({span, std::abs(p.x()), std::abs(p.y())});
    }
    // If the farthest limit or outline point lies at 2, the half width is 2.3. With no limits the
    // 1.0 keeps the axes from shrinking to an empty range.
    return span > 0 ? span * 1.15 : 1.0;
}

QPointF pointWithin(double da, double db, double half) {
    if (!std::isfinite(da) || !std::isfinite(db)) return {0, 0};
    const double farthest = std::max(std::abs(da), std::abs(db));
    const double edge = half * 0.97;
    if (farthest <= edge) return {da, db};
    // Both coordinates shrink by the same factor, which keeps the direction. With a half width of
    // 10 the edge is 9.7, so (20, 10) lands on (9.7, 4.85), and (9.9, 0) is drawn in to (9.7, 0)
    // too.
    return {da * edge / farthest, db * edge / farthest};
}

void drawTolerancePlot(int current) {
    using namespace runtime;
    const int panel = ui::panelHandle;
    const int plot = PANEL_TOLERANCE_PLOT;
    // Everything drawn before goes first, or the previous sample and limits would stay under the
    // new ones.
    DeleteGraphPlot(panel, plot, VAL_ALL_PLOTS);
    const store::Sample* shown = document().sample(current);
    const color::CtrlRecord& c = document().settings();
    // The sample's own standard (the one it was judged against); without a sample, the box's.
    const color::Lab standard =
        shown ? color::standardLab(*shown) : color::Lab{c.standardL, c.standardA, c.standardB};
    const double dL = shown ? shown->dLstar : 0;
    // The scale is the box's: it stays while the limits, the formula and the standard do.
    const double half = toleranceHalfSpan(c.standardL, c.standardA, c.standardB);
    SetAxisRanges(panel, plot, -half, half, -half, half);

    // The standard at the centre.
    PlotRectangle(panel, plot, -half, 0, half, 0, kAxisColour, false);
    // A rectangle without width serves as the vertical axis, as the one without height above
    // serves as the horizontal.
    PlotRectangle(panel, plot, 0, -half, 0, half, kAxisColour, false);
    const struct {
        double da, db, dE;
        int colour;
        bool dashed;
    } limits[] = {{c.daTol, c.dbTol, c.dEPass, kPassColour, false},
                  {c.daCast, c.dbCast, c.dECast, kCastColour, true}};
    for (const auto& l : limits) {
        const double da = limit(l.da), db = limit(l.db);
        // A box needs both limits: with da* at 1 and db* at 0 none is drawn, though the outline
        // below may still be.
        if (da > 0 && db > 0) PlotRectangle(panel, plot, -da, -db, da, db, l.colour, l.dashed);
        // The outline follows the sample's own standard and lightness difference, while the scale
        // was taken from the box's standard at no difference. The two can therefore differ in
        // size.
        const std::vector<QPointF> outline = outlinePoints(standard, dL, limit(l.dE));
        if (!outline.empty()) PlotOutline(panel, plot, outline, l.colour, l.dashed);
    }

    std::vector<QPointF> checked;
    // The series keeps the true values, the current sample included, because points moved to the
    // border would distort the ellipse. The other list is for drawing only and leaves the current
    // sample out, as it gets its own mark.
    std::vector<process::Pair> series;
    if (document().loaded()) {
        for (const int k : checkedSamples()) {
            const store::Sample& s = *document().sample(k);
            series.push_back({s.dastar, s.dbstar});
            if (k != current) checked.push_back(pointWithin(s.dastar, s.dbstar, half));
        }
    }
    if (!checked.empty()) PlotPoints(panel, plot, checked, kCheckedColour, 1.5, false);
    // Where 99.73 % of the checked samples' process falls, as their spread says (dashed), named
    // in the legend; its shape kept (the plot clips it), left out when none of it is in view.
    std::vector<QPointF> ellipse;
    // One outline point with both coordinates inside the range is enough. An empty ellipse leaves
    // this false, so no legend entry appears without a curve.
    bool ellipseInView = false;
    for (const process::Pair& p : process::pairEllipse(series)) {
        ellipse.emplace_back(p[0], p[1]);
        ellipseInView = ellipseInView || (std::abs(p[0]) <= half && std::abs(p[1]) <= half);
    }
    if (ellipseInView)
        PlotNamedOutline(panel, plot, ellipse, kEllipseColour, true,
                         QCoreApplication::translate("views", kEllipseName));
    if (shown) {
        const QPointF point = pointWithin(shown->dastar, shown->dbstar, half);
        const int colour = verdictColour(color::totalVerdict(*shown, c));
        // pointWithin returns a point inside the edge unchanged, so a difference here means it was
        // moved. With a half width of 2.3 the edge is 2.231, and a sample at (4.6, 0) gets the
        // arrow.
        if (point == QPointF(shown->dastar, shown->dbstar)) {
            PlotPoints(panel, plot, std::span(&point, 1), colour, 4, true);
        } else {
            // Beyond the plot: an arrow at its border the way the sample lies, with its values.
            PlotPointer(panel, plot, point, QPointF(shown->dastar, shown->dbstar), colour,
                        QString::fromStdString(color::valueText(shown->dastar, 2) + ", " +
                                               color::valueText(shown->dbstar, 2)));
        }
    }
}

}  // namespace views
