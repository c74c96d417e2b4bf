// A graph control: a plot area with axes, a picture placed in graph coordinates and cursors.
// It draws onto any QPainter, so the screen, a printer and a test image share one drawing.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <map>
#include <vector>

namespace runtime {

class GraphWidget : public QWidget {
    Q_OBJECT
  public:
    explicit GraphWidget(QWidget* parent = nullptr);

    void setRange(double xMinimum, double xMaximum, double yMinimum, double yMaximum);
    QRectF range() const { return range_; }

    // The picture covering `area` (x, y of its lower-left corner, width, height) in graph units.
    void setPicture(const QImage& picture, const QRectF& area);
    void clearPicture();
    bool hasPicture() const { return !picture_.isNull(); }

    void setCursorPosition(int cursor, QPointF position);
    QPointF cursorPosition(int cursor) const;

    // Draws the whole graph into `target` (widget, printer page, image).
    void render(QPainter& painter, const QRect& target) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect plotArea(const QRect& target) const;
    QPointF toPixel(const QRect& area, QPointF value) const;

    QRectF range_{0, 0, 100, 100};  // x, y of the lower-left corner, width, height
    QImage picture_;
    QRectF pictureArea_;
    std::map<int, QPointF> cursors_;
};

}  // namespace runtime
