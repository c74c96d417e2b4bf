#include "runtime/graph_widget.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace runtime {
namespace {

constexpr int kLeftMargin = 36;
constexpr int kBottomMargin = 22;
constexpr int kTopMargin = 8;
constexpr int kRightMargin = 10;

// About five round steps across a range: 1, 2 or 5 times a power of ten.
double tickStep(double span) {
    if (!(span > 0)) return 1;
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

QPointF GraphWidget::cursorPosition(int cursor) const {
    const auto it = cursors_.find(cursor);
    return it == cursors_.end() ? QPointF() : it->second;
}

QRect GraphWidget::plotArea(const QRect& target) const {
    return target.adjusted(kLeftMargin, kTopMargin, -kRightMargin, -kBottomMargin);
}

QPointF GraphWidget::toPixel(const QRect& area, QPointF value) const {
    const double x = area.left() + (value.x() - range_.left()) / range_.width() * area.width();
    const double y = area.bottom() - (value.y() - range_.top()) / range_.height() * area.height();
    return {x, y};
}

void GraphWidget::render(QPainter& painter, const QRect& target) const {
    painter.save();
    painter.fillRect(target, palette().window());
    const QRect area = plotArea(target);
    painter.fillRect(area, Qt::white);
    painter.setClipRect(area);
    if (!picture_.isNull()) {
        const QPointF topLeft =
            toPixel(area, {pictureArea_.left(), pictureArea_.top() + pictureArea_.height()});
        const QPointF bottomRight =
            toPixel(area, {pictureArea_.left() + pictureArea_.width(), pictureArea_.top()});
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(topLeft, bottomRight), picture_);
    }
    // Cursors: a cross-hair with a ring, visible on the bright and the dark parts of a picture.
    for (const auto& [number, position] : cursors_) {
        const QPointF p = toPixel(area, position);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const auto& [color, width] :
             {std::pair{QColor(Qt::white), 3.0}, std::pair{QColor(Qt::black), 1.2}}) {
            painter.setPen(QPen(color, width));
            painter.drawLine(QPointF(area.left(), p.y()), QPointF(area.right(), p.y()));
            painter.drawLine(QPointF(p.x(), area.top()), QPointF(p.x(), area.bottom()));
            painter.drawEllipse(p, 5.0, 5.0);
        }
    }
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(area.adjusted(0, 0, -1, -1));

    // Axes: ticks and labels at round values.
    painter.setPen(palette().color(QPalette::WindowText));
    QFont font = painter.font();
    font.setPointSizeF(7.5);
    painter.setFont(font);
    const double xStep = tickStep(range_.width());
    for (double x = std::ceil(range_.left() / xStep) * xStep; x <= range_.right() + 1e-9;
         x += xStep) {
        const QPointF p = toPixel(area, {x, range_.top()});
        painter.drawLine(QPointF(p.x(), area.bottom()), QPointF(p.x(), area.bottom() + 3));
        painter.drawText(QRectF(p.x() - 25, area.bottom() + 4, 50, 14), Qt::AlignCenter,
                         QString::number(x, 'g', 6));
    }
    const double yStep = tickStep(range_.height());
    for (double y = std::ceil(range_.top() / yStep) * yStep; y <= range_.bottom() + 1e-9;
         y += yStep) {
        const QPointF p = toPixel(area, {range_.left(), y});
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
