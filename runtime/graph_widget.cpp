/*
 * Draws a graph of stacked panes sharing one x axis, with limits, outlines, dots, cursors, a
 * picture, legends and axes, and finds the data point under the mouse for tool tips. Setters that
 * can alter the geometry store their data and call changed(), which drops the cached panes and
 * asks for a repaint. The next call of panes() rebuilds pixel areas and value ranges for its
 * target rectangle; painting, hit testing and label placing all use that mapping. render() draws
 * back to front, pane by pane, for screen or paper. Value rectangles keep the smallest y in top(),
 * while pixel y grows downwards, so conversions flip y.
 */
#include "runtime/graph_widget.h"

#include <QImageReader>

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

// The size of the graph's small texts: labels, legends, axes.
constexpr double kLabelPoints = 7.5;

// The left margin holds the y labels (39 pixels of text) and their 3-pixel ticks. The bottom one
// holds the x labels, which start 4 pixels under the pane and are 14 high, so they use 18 of the
// 22 pixels.
constexpr int kLeftMargin = 44;
constexpr int kBottomMargin = 22;
constexpr int kTopMargin = 8;
constexpr int kRightMargin = 10;
constexpr int kPaneGap = 10;  // between the upper and the lower pane

// About five round steps across a range: 1, 2 or 5 times a power of ten.
double tickStep(double span) {
    // An empty, negative, NaN or infinite span has no logarithm to work with; 1 keeps the callers'
    // tick loops moving forward.
    if (!(span > 0) || !std::isfinite(span)) return 1;
    const double raw = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        // The first factor that reaches the raw step wins, so the step is rounded up: a span of
        // 116 gives raw 23.2 and power 10, and 50 is the first that is large enough.
        if (raw <= factor * power) return factor * power;
    }
    // Reached when raw lies above 5 powers: a span of 40 gives raw 8 and power 1, so the step is
    // 10.
    return 10 * power;
}

// A cosmetic pen's width is in device pixels: on a sharper picture (the printed graph) a line
// one screen pixel wide takes this many.
double devicePixel(const QPainter& painter) {
    // Never below 1, also when the painter has no device, so a cosmetic line cannot become thinner
    // than one device pixel.
    return painter.device() ? std::max(1.0, painter.device()->devicePixelRatioF()) : 1.0;
}

}  // namespace

GraphWidget::GraphWidget(QWidget* parent) : QWidget(parent) {
    // Qt does not erase the widget before painting when this is set, so render() has to cover the
    // whole rectangle itself; its first fill does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphWidget::setRange(double xMinimum, double xMaximum, double yMinimum, double yMaximum) {
    // Stored with the smallest y as top() and the largest as bottom(), the reverse of how pixels
    // read. paneRange() returns it when automatic scaling is off, when there are no plots, or when
    // a pane has no finite value.
    range_ = QRectF(xMinimum, yMinimum, xMaximum - xMinimum, yMaximum - yMinimum);
    changed();
}

void GraphWidget::setAutoScale(bool autoScale) {
    autoScale_ = autoScale;
    changed();
}

QRectF GraphWidget::range() const {
    // Worked out afresh from the first pane's lines, not taken from the cached geometry, so it
    // needs no target rectangle.
    return paneRange(0);
}

// The x range is shared by the panes; y fits the pane's own lines and limits, with a margin.
QRectF GraphWidget::paneRange(int pane) const {
    if (!autoScale_ || plots_.empty()) return range_;
    double xLow = HUGE_VAL, xHigh = -HUGE_VAL;
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (const auto& [handle, plot] : plots_) {
        // An empty plot has no first or last x and must be passed over before xAt() is asked for
        // one.
        if (plot.y.empty()) continue;
        // Only the first and last x are looked at, which relies on x rising along the plot. This
        // stands before the pane test so that lines in other panes widen the shared x range too.
        xLow = std::min(xLow, plot.xAt(0));
        xHigh = std::max(xHigh, plot.xAt(plot.y.size() - 1));
        if (plot.pane != pane) continue;
        for (double v : plot.y) {
            // One NaN or infinite value would otherwise spoil the scale of the whole pane.
            if (!std::isfinite(v)) continue;
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    // Still crossed over means that no finite value was found in this pane. Limits are added only
    // afterwards, so limits alone do not give a pane a range of its own.
    if (low > high) return range_;
    for (const Level& level : levels_) {
        if (level.pane != pane || !std::isfinite(level.y)) continue;
        low = std::min(low, level.y);
        high = std::max(high, level.y);
    }
    // Values of 5 throughout become 4 to 6 here, and 3.84 to 6.16 with the margin below. Without
    // this the height would be 0 and Pane::pixelAt() would divide by it.
    if (high - low < 1e-9) {  // a flat line sits in the middle
        low -= 1;
        high += 1;
    }
    // A plot with a single point at x = 3 gets the range 3 to 4, so the width is never 0 for
    // pixelAt() to divide by.
    if (xHigh - xLow < 1) xHigh = xLow + 1;
    // Values from 0 to 100 are shown from -8 to 108, so the extremes do not touch the frame.
    const double margin = (high - low) * 0.08;
    return QRectF(xLow, low - margin, xHigh - xLow, high - low + 2 * margin);
}

void GraphWidget::setPlotBackground(const QColor& colour) {
    plotBackground_ = colour;
    changed();
}

void GraphWidget::setPicture(const QImage& picture, const QRectF& area) {
    picture_ = picture;
    // A file still waiting to be read would replace this picture at the next call of picture(), so
    // it is forgotten.
    pictureFile_.clear();
    pictureArea_ = area;
    changed();
}

void GraphWidget::setPictureFile(const QString& file, const QRectF& area) {
    // The file is only noted here and read at first use by picture(). The old image goes at once,
    // so it cannot appear over the new area.
    picture_ = QImage();
    pictureFile_ = file;
    pictureArea_ = area;
    changed();
}

const QImage& GraphWidget::picture() const {
    if (!pictureFile_.isEmpty()) {
        picture_ = QImageReader(pictureFile_).read();
        // Cleared whether or not the read worked: a file is tried once, not at each repaint. After
        // a failed read the image stays null, and render() draws no picture.
        pictureFile_.clear();
    }
    return picture_;
}

void GraphWidget::setPictureShown(bool shown) {
    pictureShown_ = shown;
    // Only a repaint: switching between the picture and the zero axes leaves pane areas and ranges
    // as they are, so the cached geometry stays valid.
    update();
}

void GraphWidget::clearPicture() {
    picture_ = QImage();
    pictureFile_.clear();
    changed();
}

void GraphWidget::setCursorPosition(int cursor, QPointF position) {
    cursors_[cursor] = position;
    changed();
}

void GraphWidget::removeCursor(int cursor) {
    cursors_.erase(cursor);
    changed();
}

bool GraphWidget::hasCursor(int cursor) const {
    return cursors_.count(cursor) > 0;
}

QPointF GraphWidget::cursorPosition(int cursor) const {
    const auto it = cursors_.find(cursor);
    // An unknown cursor gives (0, 0), which is also a possible position; hasCursor() tells the two
    // apart.
    return it == cursors_.end() ? QPointF() : it->second;
}

int GraphWidget::addPlot(Plot plot) {
    // Handles count upwards and deletePlots() does not reset the counter, so an old handle does
    // not come to mean a newer plot.
    const int handle = nextPlot_++;
    plots_[handle] = std::move(plot);
    changed();
    return handle;
}

void GraphWidget::setPlotLabel(int handle, const QString& label) {
    const auto it = plots_.find(handle);
    // An unknown handle changes nothing; in particular it does not create an empty plot, as
    // indexing with it would.
    if (it != plots_.end()) it->second.label = label;
    changed();
}

void GraphWidget::addLevel(Level level) {
    levels_.push_back(level);
    changed();
}

void GraphWidget::addShape(Shape shape) {
    shapes_.push_back(shape);
    changed();
}

void GraphWidget::addPoints(PointSet points) {
    pointSets_.push_back(std::move(points));
    changed();
}

void GraphWidget::addPointer(Pointer pointer) {
    pointers_.push_back(std::move(pointer));
    changed();
}

void GraphWidget::deletePlots() {
    // Everything drawn from data goes together; the picture, the cursors, the set range and the
    // naming functions stay.
    plots_.clear();
    levels_.clear();
    shapes_.clear();
    pointSets_.clear();
    pointers_.clear();
    changed();
}

void GraphWidget::setXLabels(std::function<QString(double x)> label) {
    // An empty function brings back plain numbers, since render() tests it before each label.
    // Labels do not enter the pane geometry, so a repaint is enough.
    xLabel_ = std::move(label);
    update();
}

void GraphWidget::setPointNames(std::function<QString(std::size_t index)> nameOf) {
    // No repaint is needed: the names are used only when pointText() builds a tool tip.
    pointName_ = std::move(nameOf);
}

void GraphWidget::changed() {
    // Any change to plots, limits, the range or automatic scaling must come through here, or
    // panes() would go on returning areas and ranges worked out from the old data.
    panesKept_ = false;
    update();
}

QPointF GraphWidget::Pane::pixelAt(QPointF value) const {
    // With the area starting at pixel 44, 100 pixels wide, and a range of 0 to 10, x = 5 lands on
    // 44 + 0.5 * 100 = 94. The range must have a width and a height other than 0.
    const double x = area.left() + (value.x() - range.left()) / range.width() * area.width();
    // range.top() is the smallest y and belongs at the bottom edge of the area, so the share of
    // the height is taken off from there.
    const double y = area.bottom() - (value.y() - range.top()) / range.height() * area.height();
    return {x, y};
}

double GraphWidget::Pane::xValueAt(double pixelX) const {
    // The inverse of pixelAt() along x; an area without width counts as one pixel wide to avoid
    // dividing by 0.
    return range.left() + (pixelX - area.left()) * range.width() / std::max(1, area.width());
}

const std::array<GraphWidget::Pane, GraphWidget::kPaneCount>& GraphWidget::panes(
    const QRect& target) const {
    // The cache holds one target at a time. The returned reference points into it, so a later call
    // with another rectangle, or after changed(), overwrites what the caller sees.
    if (!panesKept_ || panesTarget_ != target) {
        for (int pane = 0; pane < kPaneCount; ++pane) {
            Pane& p = panes_[static_cast<std::size_t>(pane)];
            p.area = computePaneArea(target, pane);
            // A pane that is not shown gets an empty range and spares the walk over all values.
            p.range = p.area.isEmpty() ? QRectF() : paneRange(pane);
        }
        panesTarget_ = target;
        panesKept_ = true;
    }
    return panes_;
}

QRect GraphWidget::paneArea(const QRect& target, int pane) const {
    // A pane number out of range is moved to the nearest pane here, while computePaneArea()
    // answers it with an empty rectangle.
    return panes(target)[static_cast<std::size_t>(std::clamp(pane, 0, kPaneCount - 1))].area;
}

QRect GraphWidget::plotArea(const QRect& target) const {
    return target.adjusted(kLeftMargin, kTopMargin, -kRightMargin, -kBottomMargin);
}

// The panes with lines share the area in their order, one above the other, each in proportion
// to one more than its lines (a pane of four differences and their limits is not squeezed into
// the room of one line's); without lines the first pane takes the whole area.
QRect GraphWidget::computePaneArea(const QRect& target, int pane) const {
    if (pane < 0 || pane >= kPaneCount) return {};
    std::array<int, kPaneCount> weight{};
    for (const auto& [handle, plot] : plots_)
        if (plot.pane >= 0 && plot.pane < kPaneCount) ++weight[static_cast<std::size_t>(plot.pane)];
    // Gives an empty graph its first pane, so that frame, axes, picture and cursors still have a
    // place.
    if (plots_.empty()) weight[0] = 1;
    // Over the panes in use: their weights in all and above `pane`, how many stand above it.
    int total = 0, above = 0, panesAbove = 0, used = 0, lowest = 0;
    for (int p = 0; p < kPaneCount; ++p) {
        int& w = weight[static_cast<std::size_t>(p)];
        if (w == 0) continue;
        // The one extra per pane softens the proportions: panes with one and four lines weigh 2
        // and 5, not 1 and 4.
        w += 1;
        total += w;
        ++used;
        lowest = p;
        if (p < pane) {
            above += w;
            ++panesAbove;
        }
    }
    const int own = weight[static_cast<std::size_t>(pane)];
    // Leaving here for a pane without lines also protects the divisions below: past this point
    // total is at least own, so it is above 0.
    if (own == 0) return {};
    const QRect area = plotArea(target);
    // With weights 2 and 5 and an area 360 high, the room is 360 - 10 = 350. The first pane takes
    // 350 * 2 / 7 = 100 pixels, and the second starts at 100 + 10 = 110 and gets the remaining
    // 250.
    const int room = area.height() - kPaneGap * (used - 1);
    const int top = area.top() + room * above / total + panesAbove * kPaneGap;
    // The lowest pane reaches the bottom, so rounding never leaves a gap under it.
    const int bottom = pane == lowest
                           ? area.bottom()
                           : area.top() + room * (above + own) / total + panesAbove * kPaneGap - 1;
    return QRect(QPoint(area.left(), top), QPoint(area.right(), bottom));
}

QPointF GraphWidget::pixelOf(const QRect& target, int plot, std::size_t index) const {
    const auto it = plots_.find(plot);
    // An unknown plot or an index past its end gives (0, 0).
    if (it == plots_.end() || index >= it->second.y.size()) return {};
    const Plot& p = it->second;
    return panes(target)[static_cast<std::size_t>(std::clamp(p.pane, 0, kPaneCount - 1))].pixelAt(
        {p.xAt(index), p.y[index]});
}

GraphWidget::Hit GraphWidget::pointAt(const QRect& target, QPointF position) const {
    constexpr double kReach = 6;  // pixels
    // Stays at its default when nothing is within reach; event() reads plot 0 as no hit.
    Hit best;
    double bestDistance = kReach;
    const std::array<Pane, kPaneCount>& geometry = panes(target);
    for (int pane = 0; pane < kPaneCount; ++pane) {
        const Pane& shown = geometry[static_cast<std::size_t>(pane)];
        const QRect& area = shown.area;
        // The area is widened by the reach, so a point on the frame can also be hit from just
        // outside it. The gap between panes is narrower than two reaches, so a position there may
        // be tested against both, and the nearer point wins.
        if (area.isEmpty() ||
            !QRectF(area).adjusted(-kReach, -kReach, kReach, kReach).contains(position)) {
            continue;
        }
        const double perPixel = shown.range.width() / std::max(1, area.width());
        const double x = shown.xValueAt(position.x());
        for (const auto& [handle, plot] : plots_) {
            if (plot.pane != pane || plot.y.empty()) continue;
            // Only the points within reach along x are looked at.
            std::size_t from = 0, to = plot.y.size() - 1;
            // Without its own x values a plot has its points at firstX, firstX + 1 and so on, so
            // the indexes follow directly. At 0.1 units per pixel the spread is ceil(0.6) + 1 = 2,
            // and a mouse at 50.3 with firstX 0 looks at points 48 to 53.
            if (plot.x.empty()) {
                const double centre = x - plot.firstX;
                const double spread = std::ceil(kReach * perPixel) + 1;
                const double last = static_cast<double>(plot.y.size() - 1);
                // Clamped while still a double, because converting a negative number to an
                // unsigned index is undefined.
                from = static_cast<std::size_t>(std::clamp(std::floor(centre - spread), 0.0, last));
                to = static_cast<std::size_t>(std::clamp(std::ceil(centre + spread), 0.0, last));
            } else {
                const double reach = kReach * perPixel;
                // The binary searches need plot.x in rising order.
                from = static_cast<std::size_t>(
                    std::lower_bound(plot.x.begin(), plot.x.end(), x - reach) - plot.x.begin());
                to = static_cast<std::size_t>(
                    std::upper_bound(plot.x.begin(), plot.x.end(), x + reach) - plot.x.begin());
                // All points lie to the left of the window, or all to the right. The second test
                // must come before to - 1, which would wrap around at 0.
                if (from >= plot.y.size() || to == 0) continue;
                to = std::min(to - 1, plot.y.size() - 1);
            }
            for (std::size_t i = from; i <= to; ++i) {
                const QPointF p = shown.pixelAt({plot.xAt(i), plot.y[i]});
                const double distance = std::hypot(p.x() - position.x(), p.y() - position.y());
                // With "or equal", of two points equally far away the one looked at later wins. A
                // NaN distance fails the comparison, so a point without a value is never hit.
                if (distance <= bestDistance) {
                    bestDistance = distance;
                    best = {handle, i};
                }
            }
        }
    }
    return best;
}

QString GraphWidget::pointText(Hit hit) const {
    const auto it = plots_.find(hit.plot);
    if (it == plots_.end() || hit.index >= it->second.y.size()) return {};
    const Plot& plot = it->second;
    const QString name =
        pointName_ ? pointName_(hit.index) : QString::number(plot.xAt(hit.index), 'g', 10);
    // All three texts go into one arg() call, which fills the places in a single pass; chained
    // calls would also replace a "%2" that happens to stand inside a name.
    return QString("%1\n%2 = %3")
        .arg(name, plot.label.isEmpty() ? QStringLiteral("y") : plot.label,
             QString::number(plot.y[hit.index], 'f', 2));
}

bool GraphWidget::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    // Tested against rect(), the same target paintEvent() draws into, so the panes cached by
    // painting are used again and the hit matches what is seen.
    const Hit hit = pointAt(rect(), help->pos());
    if (hit.plot == 0) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), pointText(hit), this);
    }
    return true;
}

void GraphWidget::drawPlot(QPainter& painter, const Pane& pane, const Plot& plot,
                           const QColor& colour) const {
    const QRect& area = pane.area;
    const QRectF& range = pane.range;
    if (plot.y.empty()) return;
    // A 1-px cosmetic pen: the cost follows the pixels, not a stroker's outline of every segment
    // (100,000 points: a few milliseconds instead of seconds).
    QPen pen(colour, devicePixel(painter));
    pen.setCosmetic(true);
    painter.setPen(pen);
    const std::size_t n = plot.y.size();
    // A polyline through one point draws nothing, so a single value is shown as a small ring.
    if (n == 1) {
        painter.drawEllipse(pane.pixelAt({plot.xAt(0), plot.y[0]}), 2.0, 2.0);
        return;
    }
    // Far more points than pixels: one vertical stroke per pixel column from its lowest to its
    // highest value draws the same picture in a fraction of the time.
    if (n > static_cast<std::size_t>(area.width()) * 2) {
        const int columns = std::max(1, area.width());
        std::vector<double> low(columns, HUGE_VAL), high(columns, -HUGE_VAL);
        // The column of point i is (x_i - left) * pixels per unit, x_i = firstX + i.
        const double perUnit = area.width() / range.width();
        const double offset = (plot.firstX - range.left()) * perUnit;
        const double* y = plot.y.data();
        for (std::size_t i = 0; i < n; ++i) {
            const double x = plot.x.empty() ? offset + static_cast<double>(i) * perUnit
                                            : (plot.x[i] - range.left()) * perUnit;
            // Points beyond the range are counted into the first or last column, which keeps the
            // index inside the two vectors.
            const int c = x <= 0 ? 0 : std::min(static_cast<int>(x), columns - 1);
            // The argument order matters: min and max return their first argument when the second
            // is NaN, so a missing value leaves the column as it was.
            low[c] = std::min(low[c], y[i]);
            high[c] = std::max(high[c], y[i]);
        }
        // One line on from column to column: down to each column's lowest, up to its highest.
        QPolygonF line;
        line.reserve(2 * columns);
        for (int c = 0; c < columns; ++c) {
            // No point fell into this column. It is left out, and the line runs straight on to the
            // next column that has one.
            if (low[c] > high[c]) continue;
            // Half a pixel in puts the stroke on the middle of its column. Of the points mapped
            // below only y is used, so their x of 0 has no effect.
            const double x = area.left() + c + 0.5;
            line << QPointF(x, pane.pixelAt({0, low[c]}).y())
                 << QPointF(x, pane.pixelAt({0, high[c]}).y());
        }
        // Strokes along pixel columns gain nothing from antialiasing, which would cost most of
        // the time here.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawPolyline(line);
        painter.restore();
        return;
    }
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(n));
    for (std::size_t i = 0; i < n; ++i) {
        line << pane.pixelAt({plot.xAt(i), plot.y[i]});
    }
    painter.drawPolyline(line);
}

namespace {

// A line's colour on white paper: white, yellow and cyan lines would vanish, so light colours
// are drawn darker.
QColor paperColour(const QColor& colour) {
    // Yellow has a grey value of 215 and cyan 167, so both are darkened; pure green, at 127, stays
    // as it is.
    return qGray(colour.rgb()) > 150 ? colour.darker(220) : colour;
}

}  // namespace

void GraphWidget::drawShapesAndPoints(QPainter& painter, const Pane& pane, bool onPaper) const {
    for (const Shape& shape : shapes_) {
        QPen pen(onPaper ? paperColour(shape.colour) : shape.colour, 1.5, shape.style);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A shape with an outline is drawn from its points alone; its area and oval flag count
        // only without one.
        if (!shape.outline.empty()) {
            QPolygonF pixels;
            pixels.reserve(static_cast<qsizetype>(shape.outline.size()));
            for (const QPointF& point : shape.outline)
                pixels << pane.pixelAt(point);
            painter.drawPolygon(pixels);
            continue;
        }
        // The upper corner on screen is the one with the larger y value, hence top() + height()
        // here and top() for the lower corner.
        const QPointF topLeft =
            pane.pixelAt({shape.area.left(), shape.area.top() + shape.area.height()});
        const QPointF bottomRight =
            pane.pixelAt({shape.area.left() + shape.area.width(), shape.area.top()});
        const QRectF pixels(topLeft, bottomRight);
        if (shape.oval) {
            painter.drawEllipse(pixels);
        } else {
            painter.drawRect(pixels);
        }
    }
    for (const PointSet& set : pointSets_) {
        const QColor colour = onPaper ? paperColour(set.colour) : set.colour;
        if (set.marked) {
            for (const QPointF& point : set.points) {
                const QPointF p = pane.pixelAt(point);
                painter.setPen(QPen(colour, 2));
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(p, set.radius, set.radius);
                painter.drawLine(p - QPointF(set.radius + 3, 0), p + QPointF(set.radius + 3, 0));
                painter.drawLine(p - QPointF(0, set.radius + 3), p + QPointF(0, set.radius + 3));
            }
            continue;
        }
        // Dots as wide points of one cosmetic pen, one per pixel however many samples fall on
        // it: 100,000 points cost what the plot's pixels cost.
        QPen pen(colour, 2 * set.radius * devicePixel(painter), Qt::SolidLine, Qt::RoundCap);
        pen.setCosmetic(true);
        painter.setPen(pen);
        const QRect outer = pane.area.adjusted(-4, -4, 4, 4);
        // One flag per pixel of the pane and a 4-pixel border, so dots centred just outside still
        // show the part that reaches in.
        std::vector<bool> taken(static_cast<std::size_t>(outer.width()) * outer.height());
        QPolygonF pixels;
        for (const QPointF& point : set.points) {
            const QPointF p = pane.pixelAt(point);
            // Written as a negated "inside" so that NaN coordinates are turned away as well.
            // Everything past this test can be converted to int and used as an index into taken.
            if (!(outer.left() <= p.x() && p.x() < outer.right() + 1 && outer.top() <= p.y() &&
                  p.y() < outer.bottom() + 1)) {
                continue;  // outside the plot (clipped anyway)
            }
            // Cells are counted row by row: with an outer width of 108, a dot 2 rows down and 3
            // columns in has cell 2 * 108 + 3 = 219.
            const auto cell =
                static_cast<std::size_t>(static_cast<int>(p.y()) - outer.top()) * outer.width() +
                static_cast<std::size_t>(static_cast<int>(p.x()) - outer.left());
            if (taken[cell]) continue;
            taken[cell] = true;
            pixels << p;
        }
        painter.drawPoints(pixels);
    }
    painter.setBrush(Qt::NoBrush);
}

void GraphWidget::drawPointers(QPainter& painter, const Pane& pane, const QFont& font,
                               bool onPaper) const {
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    for (const Pointer& pointer : pointers_) {
        const QColor colour = onPaper ? paperColour(pointer.colour) : pointer.colour;
        const QPointF tip = pane.pixelAt(pointer.at);
        // The direction in pixels (y grows downwards), as a unit vector.
        QPointF way(pointer.direction.x(), -pointer.direction.y());
        const double length = std::hypot(way.x(), way.y());
        // A direction of length 0, or NaN, has no unit vector; the pointer is left out, label
        // included.
        if (!(length > 0)) continue;
        way /= length;
        const QPointF across(-way.y(), way.x());
        // For an arrow to the right with its tip at pixel 100, the head starts at 91, the shaft
        // runs from 85 to 91 and the label is centred on 83 before it is kept within the pane.
        const QPointF base = tip - 9 * way;
        painter.setPen(QPen(colour, 2));
        painter.setBrush(colour);
        painter.drawLine(base - 6 * way, base);
        painter.drawPolygon(QPolygonF{tip, base + 4 * across, base - 4 * across});
        painter.setBrush(Qt::NoBrush);
        // The value inside the plot, on the side of the centre, kept within the pane.
        const QSizeF size(metrics.horizontalAdvance(pointer.label) + 4, metrics.height());
        QPointF corner = base - 8 * way - QPointF(size.width() / 2, size.height() / 2);
        const QRectF area(pane.area);
        corner.setX(std::clamp(corner.x(), area.left() + 1, area.right() - size.width()));
        corner.setY(std::clamp(corner.y(), area.top() + 1, area.bottom() - size.height()));
        const QRectF box(corner, size);
        painter.fillRect(box, onPaper ? QColor(Qt::white) : QColor(255, 255, 255, 220));
        painter.setPen(colour);
        painter.drawText(box, Qt::AlignCenter, pointer.label);
    }
}

void GraphWidget::drawShapeLegend(QPainter& painter, const QRect& area, const QFont& font,
                                  bool onPaper) const {
    const QFontMetrics metrics(font);
    painter.setFont(font);
    // The rows are stacked upwards from the lower left corner, so the first named shape stands at
    // the bottom.
    int y = area.bottom() - 2;
    for (const Shape& shape : shapes_) {
        if (shape.label.isEmpty()) continue;
        const QColor colour = onPaper ? paperColour(shape.colour) : shape.colour;
        const int width = metrics.horizontalAdvance(shape.label);
        // The 24 pixels beyond the text hold a sample of the line from 2 to 18, with the text
        // starting at 22.
        const QRect box(area.left() + 2, y - metrics.height(), width + 24, metrics.height());
        painter.fillRect(box, onPaper ? QColor(Qt::white) : QColor(255, 255, 255, 220));
        painter.setPen(QPen(colour, 1.5, shape.style));
        painter.drawLine(box.left() + 2, box.center().y(), box.left() + 18, box.center().y());
        painter.setPen(colour);
        painter.drawText(box.adjusted(22, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, shape.label);
        y -= metrics.height();
    }
}

// The limits' labels at the left end of their lines, above them (below near the pane's top), on
// a ground of their own so the lines under them never hide them, and never on each other.
std::vector<QRectF> GraphWidget::levelLabelPlaces(const Pane& at, int pane,
                                                  const QFont& font) const {
    const QRect& area = at.area;
    const QFontMetricsF metrics(font);
    std::vector<QRectF> placed;
    for (const Level& level : levels_) {
        if (level.pane != pane || level.label.isEmpty()) continue;
        const double y = at.pixelAt({0, level.y}).y();
        const double height = metrics.height();
        // Above the line where there is room; otherwise one pixel below it, since the pane's
        // clipping would cut the label off.
        const double top = y - height - 1 < area.top() ? y + 1 : y - height - 1;
        QRectF box(area.left() + 4, top, metrics.horizontalAdvance(level.label) + 6, height);
        // Limits close together: each label steps right of the ones it would cover.
        for (bool moved = true; moved;) {
            moved = false;
            for (const QRectF& other : placed) {
                if (box.intersects(other)) {
                    box.moveLeft(other.right() + 6);
                    moved = true;
                }
            }
        }
        // One box per labelled limit of this pane, in the order of levels_; drawLevelLabels()
        // pairs them up again by that order.
        placed.push_back(box);
    }
    return placed;
}

std::vector<QRectF> GraphWidget::levelLabelBoxes(const QRect& target, int pane) const {
    if (pane < 0 || pane >= kPaneCount) return {};
    return levelLabelPlaces(panes(target)[static_cast<std::size_t>(pane)], pane, labelFont());
}

QFont GraphWidget::labelFont() const {
    QFont small = font();
    // render() sizes its painter's font the same way, so levelLabelBoxes() gives the places really
    // drawn as long as that painter carries the widget's font.
    small.setPointSizeF(kLabelPoints);
    return small;
}

void GraphWidget::drawLevelLabels(QPainter& painter, const Pane& at, int pane, const QFont& font,
                                  bool onPaper) const {
    painter.setFont(font);
    const std::vector<QRectF> boxes = levelLabelPlaces(at, pane, font);
    std::size_t next = 0;
    for (const Level& level : levels_) {
        // Must be the same test as in levelLabelPlaces(), or next would run out of step with the
        // boxes.
        if (level.pane != pane || level.label.isEmpty()) continue;
        const QRectF& box = boxes[next++];
        painter.fillRect(box, onPaper ? QColor(Qt::white) : QColor(0x20, 0x20, 0x20, 200));
        painter.setPen(onPaper ? paperColour(level.colour) : level.colour);
        painter.drawText(box, Qt::AlignCenter, level.label);
    }
}

void GraphWidget::drawLegend(QPainter& painter, const QRect& area, int pane, bool onPaper) const {
    std::vector<const Plot*> named;
    for (const auto& [handle, plot] : plots_) {
        if (!plot.label.isEmpty() && plot.pane == pane) named.push_back(&plot);
    }
    if (named.empty()) return;
    // Measures with the font the painter already has; in render() that is the small one
    // drawLevelLabels() sets just before.
    const QFontMetrics metrics(painter.font());
    int width = 0;
    for (const Plot* plot : named)
        width = std::max(width, metrics.horizontalAdvance(plot->label));
    const int row = metrics.height() + 2;
    // The 34 pixels beyond the widest name hold the line sample from 6 to 24, the text from 28 on
    // and a little air; the box ends a few pixels short of the pane's right edge.
    const QRect box(area.right() - width - 40, area.top() + 6, width + 34,
                    row * static_cast<int>(named.size()) + 6);
    painter.setPen(QColor(0x70, 0x70, 0x70));
    painter.setBrush(onPaper ? QColor(Qt::white) : QColor(0x20, 0x20, 0x20, 200));
    painter.drawRect(box);
    painter.setBrush(Qt::NoBrush);
    int y = box.top() + 3;
    for (const Plot* plot : named) {
        painter.setPen(QPen(onPaper ? paperColour(plot->colour) : plot->colour, 2.5));
        painter.drawLine(box.left() + 6, y + row / 2, box.left() + 24, y + row / 2);
        painter.setPen(onPaper ? Qt::black : Qt::white);
        painter.drawText(QRect(box.left() + 28, y, width + 4, row), Qt::AlignVCenter, plot->label);
        y += row;
    }
}

void GraphWidget::drawYAxis(QPainter& painter, const QRect& target, const Pane& pane) const {
    const QRect& area = pane.area;
    const QRectF& range = pane.range;
    const double step = tickStep(range.height());
    // Starts at the first multiple of the step inside the range: -8 to 108 has step 50 and ticks
    // at 0, 50 and 100. The small allowance keeps the last tick when repeated adding ends a hair
    // above the limit.
    for (double y = std::ceil(range.top() / step) * step; y <= range.bottom() + 1e-9; y += step) {
        const QPointF p = pane.pixelAt({range.left(), y});
        painter.drawLine(QPointF(area.left() - 3, p.y()), QPointF(area.left(), p.y()));
        // Rounding can leave a tick at -0 or at something like 1e-17; the test against the step
        // prints those as 0.
        painter.drawText(QRectF(target.left(), p.y() - 7, kLeftMargin - 5, 14),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(std::abs(y) < step * 1e-9 ? 0.0 : y, 'g', 6));
    }
}

void GraphWidget::render(QPainter& painter, const QRect& target, bool onPaper) const {
    painter.save();
    painter.fillRect(target, onPaper ? QBrush(Qt::white) : palette().window());
    QFont font = painter.font();
    font.setPointSizeF(kLabelPoints);
    Pane lowest;
    // A copy, not the reference panes() returns, so the geometry stays the same for the whole
    // drawing even if the cache is refilled meanwhile.
    const std::array<Pane, kPaneCount> geometry = panes(target);
    for (int pane = 0; pane < kPaneCount; ++pane) {
        const Pane& at = geometry[static_cast<std::size_t>(pane)];
        const QRect& area = at.area;
        if (area.isEmpty()) continue;
        // Panes are visited from the top down, so after the loop this is the bottom one, which
        // carries the x axis.
        lowest = at;
        painter.fillRect(area, onPaper ? QColor(Qt::white) : plotBackground_);
        // Keeps lines, shapes and labels inside their pane; it is lifted again before the frame
        // and the axis, which draw in the margins.
        painter.setClipRect(area);
        // The picture belongs to the first pane and is asked for only when shown, so a hidden
        // picture's file is not read.
        if (pane == 0 && pictureShown_ && !picture().isNull()) {
            const QPointF topLeft =
                at.pixelAt({pictureArea_.left(), pictureArea_.top() + pictureArea_.height()});
            const QPointF bottomRight =
                at.pixelAt({pictureArea_.left() + pictureArea_.width(), pictureArea_.top()});
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(topLeft, bottomRight), picture());
        } else if (pane == 0 && !pictureShown_) {
            // The axes through 0, 0, one device pixel wide, on whole pixels.
            QPen pen(onPaper ? QColor(Qt::black) : kZeroAxesColour, devicePixel(painter));
            pen.setCosmetic(true);
            painter.setPen(pen);
            const QPointF zero = at.pixelAt({0, 0});
            // Rounded and moved by half a pixel, the axis runs through the middle of a pixel row
            // or column and is not smeared over two.
            const double x = std::round(zero.x()) + 0.5, y = std::round(zero.y()) + 0.5;
            painter.drawLine(QPointF(area.left(), y), QPointF(area.right() + 1, y));
            painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom() + 1));
        }
        // Limits under the lines, so a line on its limit stays whole.
        for (const Level& level : levels_) {
            if (level.pane != pane) continue;
            QPen pen(onPaper ? paperColour(level.colour) : level.colour, devicePixel(painter),
                     level.style);
            pen.setCosmetic(true);
            painter.setPen(pen);
            const double y = at.pixelAt({0, level.y}).y();
            painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        }
        // Turned on only now, so the straight limits and zero axes above stay sharp, and turned
        // off again before the frame and for the next pane.
        painter.setRenderHint(QPainter::Antialiasing);
        for (const auto& [handle, plot] : plots_) {
            if (plot.pane != pane) continue;
            drawPlot(painter, at, plot, onPaper ? paperColour(plot.colour) : plot.colour);
        }
        if (pane == 0) {
            drawShapesAndPoints(painter, at, onPaper);
            drawShapeLegend(painter, area, font, onPaper);
            drawPointers(painter, at, font, onPaper);
        }
        // Cursors: a cross-hair with a ring, visible on the bright and the dark parts of a
        // picture.
        for (const auto& [number, position] : pane == 0 ? cursors_ : std::map<int, QPointF>{}) {
            const QPointF p = at.pixelAt(position);
            // The wide white stroke goes first and the thin black one on top of it, which leaves a
            // black line with a white edge.
            for (const auto& [colour, width] :
                 {std::pair{QColor(Qt::white), 3.0}, std::pair{QColor(Qt::black), 1.2}}) {
                painter.setPen(QPen(colour, width));
                painter.drawLine(QPointF(area.left(), p.y()), QPointF(area.right(), p.y()));
                painter.drawLine(QPointF(p.x(), area.top()), QPointF(p.x(), area.bottom()));
                painter.drawEllipse(p, 5.0, 5.0);
            }
        }
        drawLevelLabels(painter, at, pane, font, onPaper);
        drawLegend(painter, area, pane, onPaper);
        painter.setClipping(false);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(palette().color(QPalette::Mid));
        // An outline drawn around a rectangle reaches one pixel past its right and bottom edges,
        // so the rectangle is made one smaller to keep the frame inside the area.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        // Pen and font are set here for drawYAxis(), which sets neither, and they still hold for
        // the x axis after the loop.
        painter.setPen(onPaper ? QColor(Qt::black) : palette().color(QPalette::WindowText));
        painter.setFont(font);
        drawYAxis(painter, target, at);
    }

    // The x axis under the lowest pane: ticks and labels at round values.
    const QRectF& lowestRange = lowest.range;
    // With automatic scaling the ticks are at least 1 apart: a width of 2 would give a step of 0.5
    // and is raised to 1. A range set by hand may have finer ticks.
    const double xStep = std::max(tickStep(lowestRange.width()), autoScale_ ? 1.0 : 0.0);
    for (double x = std::ceil(lowestRange.left() / xStep) * xStep; x <= lowestRange.right() + 1e-9;
         x += xStep) {
        const QPointF p = lowest.pixelAt({x, lowestRange.top()});
        painter.drawLine(QPointF(p.x(), lowest.area.bottom()),
                         QPointF(p.x(), lowest.area.bottom() + 3));
        // A label as wide as its text; one at the right end stays whole inside the control.
        const QString label = xLabel_ ? xLabel_(x) : QString::number(x, 'g', 6);
        const double width = std::max(50.0, painter.fontMetrics().horizontalAdvance(label) + 6.0);
        // In a control whose right edge is 399, a label 50 wide centred on 390 would start at 365
        // and be cut off; it is held at 349, and the text is then aligned right instead of
        // centred.
        const double left = std::min(p.x() - width / 2, target.right() - width);
        painter.drawText(QRectF(left, lowest.area.bottom() + 4, width, 14),
                         left < p.x() - width / 2 ? Qt::AlignRight : Qt::AlignCenter, label);
    }
    painter.restore();
}

void GraphWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    render(painter, rect());
}

}  // namespace runtime
