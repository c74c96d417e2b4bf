#include "runtime/graph_widget.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

constexpr int kLeftMargin = 44;
constexpr int kBottomMargin = 22;
constexpr int kTopMargin = 8;
constexpr int kRightMargin = 10;

// About five round steps across a range: 1, 2 or 5 times a power of ten.
double tickStep(double span) {
    if (!(span > 0) || !std::isfinite(span)) return 1;
    const double raw = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (raw <= factor * power) return factor * power;
    }
    return 10 * power;
}

}  // namespace

GraphWidget::GraphWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphWidget::setRange(double xMinimum, double xMaximum, double yMinimum, double yMaximum) {
    range_ = QRectF(xMinimum, yMinimum, xMaximum - xMinimum, yMaximum - yMinimum);
    update();
}

void GraphWidget::setAutoScale(bool autoScale) {
    autoScale_ = autoScale;
    update();
}

QRectF GraphWidget::range() const {
    if (!autoScale_ || plots_.empty()) return range_;
    std::size_t points = 0;
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (const auto& [handle, plot] : plots_) {
        points = std::max(points, plot.y.size());
        for (double v : plot.y) {
            if (!std::isfinite(v)) continue;
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    if (low > high) return range_;
    if (high - low < 1e-9) {  // a flat line sits in the middle
        low -= 1;
        high += 1;
    }
    const double margin = (high - low) * 0.08;
    const double xMaximum = points > 1 ? static_cast<double>(points - 1) : 1.0;
    return QRectF(0, low - margin, xMaximum, high - low + 2 * margin);
}

void GraphWidget::setPlotBackground(const QColor& colour) {
    plotBackground_ = colour;
    update();
}

void GraphWidget::setPicture(const QImage& picture, const QRectF& area) {
    picture_ = picture;
    pictureArea_ = area;
    update();
}

void GraphWidget::clearPicture() {
    picture_ = QImage();
    update();
}

void GraphWidget::setCursorPosition(int cursor, QPointF position) {
    cursors_[cursor] = position;
    update();
}

void GraphWidget::removeCursor(int cursor) {
    cursors_.erase(cursor);
    update();
}

bool GraphWidget::hasCursor(int cursor) const {
    return cursors_.count(cursor) > 0;
}

QPointF GraphWidget::cursorPosition(int cursor) const {
    const auto it = cursors_.find(cursor);
    return it == cursors_.end() ? QPointF() : it->second;
}

int GraphWidget::addPlot(Plot plot) {
    const int handle = nextPlot_++;
    plots_[handle] = std::move(plot);
    update();
    return handle;
}

void GraphWidget::setPlotLabel(int handle, const QString& label) {
    const auto it = plots_.find(handle);
    if (it != plots_.end()) it->second.label = label;
    update();
}

void GraphWidget::deletePlots() {
    plots_.clear();
    update();
}

QRect GraphWidget::plotArea(const QRect& target) const {
    return target.adjusted(kLeftMargin, kTopMargin, -kRightMargin, -kBottomMargin);
}

QPointF GraphWidget::toPixel(const QRect& area, const QRectF& range, QPointF value) const {
    const double x = area.left() + (value.x() - range.left()) / range.width() * area.width();
    const double y = area.bottom() - (value.y() - range.top()) / range.height() * area.height();
    return {x, y};
}

void GraphWidget::drawPlot(QPainter& painter, const QRect& area, const QRectF& range,
                           const Plot& plot, const QColor& colour) const {
    if (plot.y.empty()) return;
    // A 1-px cosmetic pen: the cost follows the pixels, not a stroker's outline of every segment
    // (100,000 points: a few milliseconds instead of seconds).
    QPen pen(colour, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    const std::size_t n = plot.y.size();
    if (n == 1) {
        painter.drawEllipse(toPixel(area, range, {0, plot.y[0]}), 2.0, 2.0);
        return;
    }
    // Far more points than pixels: one vertical stroke per pixel column from its lowest to its
    // highest value draws the same picture in a fraction of the time.
    if (n > static_cast<std::size_t>(area.width()) * 2) {
        const int columns = std::max(1, area.width());
        std::vector<double> low(columns, HUGE_VAL), high(columns, -HUGE_VAL);
        for (std::size_t i = 0; i < n; ++i) {
            const int c = std::min(columns - 1, static_cast<int>(i * columns / n));
            low[c] = std::min(low[c], plot.y[i]);
            high[c] = std::max(high[c], plot.y[i]);
        }
        QPainterPath path;
        for (int c = 0; c < columns; ++c) {
            if (low[c] > high[c]) continue;
            const double x = area.left() + c + 0.5;
            const double yLow = toPixel(area, range, {0, low[c]}).y();
            const double yHigh = toPixel(area, range, {0, high[c]}).y();
            if (path.elementCount() == 0) path.moveTo(x, yLow);
            path.lineTo(x, yLow);
            path.lineTo(x, yHigh);
        }
        painter.drawPath(path);
        return;
    }
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(n));
    for (std::size_t i = 0; i < n; ++i) {
        line << toPixel(area, range, {static_cast<double>(i), plot.y[i]});
    }
    painter.drawPolyline(line);
}

namespace {

// A line's colour on white paper: white, yellow and cyan lines would vanish, so light colours
// are drawn darker.
QColor paperColour(const QColor& colour) {
    return qGray(colour.rgb()) > 150 ? colour.darker(220) : colour;
}

}  // namespace

void GraphWidget::drawLegend(QPainter& painter, const QRect& area, bool onPaper) const {
    std::vector<const Plot*> named;
    for (const auto& [handle, plot] : plots_) {
        if (!plot.label.isEmpty()) named.push_back(&plot);
    }
    if (named.empty()) return;
    const QFontMetrics metrics(painter.font());
    int width = 0;
    for (const Plot* plot : named)
        width = std::max(width, metrics.horizontalAdvance(plot->label));
    const int row = metrics.height() + 2;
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

void GraphWidget::render(QPainter& painter, const QRect& target, bool onPaper) const {
    painter.save();
    painter.fillRect(target, onPaper ? QBrush(Qt::white) : palette().window());
    const QRect area = plotArea(target);
    const QRectF shown = range();
    painter.fillRect(area, onPaper ? QColor(Qt::white) : plotBackground_);
    painter.setClipRect(area);
    if (!picture_.isNull()) {
        const QPointF topLeft =
            toPixel(area, shown, {pictureArea_.left(), pictureArea_.top() + pictureArea_.height()});
        const QPointF bottomRight =
            toPixel(area, shown, {pictureArea_.left() + pictureArea_.width(), pictureArea_.top()});
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(topLeft, bottomRight), picture_);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& [handle, plot] : plots_)
        drawPlot(painter, area, shown, plot, onPaper ? paperColour(plot.colour) : plot.colour);
    // Cursors: a cross-hair with a ring, visible on the bright and the dark parts of a picture.
    for (const auto& [number, position] : cursors_) {
        const QPointF p = toPixel(area, shown, position);
        for (const auto& [colour, width] :
             {std::pair{QColor(Qt::white), 3.0}, std::pair{QColor(Qt::black), 1.2}}) {
            painter.setPen(QPen(colour, width));
            painter.drawLine(QPointF(area.left(), p.y()), QPointF(area.right(), p.y()));
            painter.drawLine(QPointF(p.x(), area.top()), QPointF(p.x(), area.bottom()));
            painter.drawEllipse(p, 5.0, 5.0);
        }
    }
    drawLegend(painter, area, onPaper);
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(area.adjusted(0, 0, -1, -1));

    // Axes: ticks and labels at round values.
    painter.setPen(onPaper ? QColor(Qt::black) : palette().color(QPalette::WindowText));
    QFont font = painter.font();
    font.setPointSizeF(7.5);
    painter.setFont(font);
    const double xStep = std::max(tickStep(shown.width()), autoScale_ ? 1.0 : 0.0);
    for (double x = std::ceil(shown.left() / xStep) * xStep; x <= shown.right() + 1e-9;
         x += xStep) {
        const QPointF p = toPixel(area, shown, {x, shown.top()});
        painter.drawLine(QPointF(p.x(), area.bottom()), QPointF(p.x(), area.bottom() + 3));
        painter.drawText(QRectF(p.x() - 25, area.bottom() + 4, 50, 14), Qt::AlignCenter,
                         QString::number(x, 'g', 6));
    }
    const double yStep = tickStep(shown.height());
    for (double y = std::ceil(shown.top() / yStep) * yStep; y <= shown.bottom() + 1e-9;
         y += yStep) {
        const QPointF p = toPixel(area, shown, {shown.left(), y});
        painter.drawLine(QPointF(area.left() - 3, p.y()), QPointF(area.left(), p.y()));
        painter.drawText(QRectF(target.left(), p.y() - 7, kLeftMargin - 5, 14),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(y, 'g', 6));
    }
    painter.restore();
}

void GraphWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    render(painter, rect());
}

}  // namespace runtime
