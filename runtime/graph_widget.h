// A graph control: a plot area with axes, a picture placed in graph coordinates, cursors and
// lines (y values at x = 0, 1, 2, ...). It draws onto any QPainter, so the screen, a printer and
// a test image share one drawing.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <map>
#include <vector>

namespace runtime {

class GraphWidget : public QWidget {
    Q_OBJECT
  public:
    struct Plot {
        std::vector<double> y;
        QColor colour;
        QString label;  // named in the legend
    };

    explicit GraphWidget(QWidget* parent = nullptr);

    void setRange(double xMinimum, double xMaximum, double yMinimum, double yMaximum);
    // The range follows the lines plotted (with a margin); without lines the set range shows.
    void setAutoScale(bool autoScale);
    QRectF range() const;
    void setPlotBackground(const QColor& colour);

    // The picture covering `area` (x, y of its lower-left corner, width, height) in graph units.
    void setPicture(const QImage& picture, const QRectF& area);
    void clearPicture();
    bool hasPicture() const { return !picture_.isNull(); }

    void setCursorPosition(int cursor, QPointF position);
    void removeCursor(int cursor);
    bool hasCursor(int cursor) const;
    QPointF cursorPosition(int cursor) const;

    int addPlot(Plot plot);  // returns the plot's handle (> 0)
    void setPlotLabel(int handle, const QString& label);
    void deletePlots();
    const std::map<int, Plot>& plots() const { return plots_; }

    // Draws the whole graph into `target` (widget, printer page, image). On paper the
    // backgrounds are white and lines too light for white paper are drawn darker.
    void render(QPainter& painter, const QRect& target, bool onPaper = false) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect plotArea(const QRect& target) const;
    QPointF toPixel(const QRect& area, const QRectF& range, QPointF value) const;
    void drawPlot(QPainter& painter, const QRect& area, const QRectF& range, const Plot& plot,
                  const QColor& colour) const;
    void drawLegend(QPainter& painter, const QRect& area, bool onPaper) const;

    QRectF range_{0, 0, 100, 100};  // x, y of the lower-left corner, width, height
    bool autoScale_ = false;
    QColor plotBackground_{Qt::white};
    QImage picture_;
    QRectF pictureArea_;
    std::map<int, QPointF> cursors_;
    std::map<int, Plot> plots_;
    int nextPlot_ = 1;
};

}  // namespace runtime
