// A graph control: a plot area with axes, a picture placed in graph coordinates, cursors and
// lines (y values at x = 0, 1, 2, ... or from another first x). Lines may sit in up to four
// panes, one above the other in their order, sharing the x axis; each pane is scaled to its own
// lines and limits. It draws
// onto any QPainter, so the screen, a printer and a test image share one drawing.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <vector>

namespace runtime {

class GraphWidget : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kPaneCount = 4;
    struct Plot {
        std::vector<double> y;
        QColor colour;
        QString label;          // named in the legend
        int pane = 0;           // 0 to kPaneCount - 1, from the top; all share the x axis
        double firstX = 0;      // the x of y[0]; the next ones follow one apart
        std::vector<double> x;  // when not empty: the x of each y, rising (dates as days)
        double xAt(std::size_t i) const {
            return x.empty() ? firstX + static_cast<double>(i) : x[i];
        }
    };
    // A horizontal dashed line across a pane at `y` (a limit), kept in view by the scale, with
    // its label at its right end.
    struct Level {
        double y;
        QColor colour;
        int pane = 0;
        Qt::PenStyle style = Qt::DashLine;
        QString label;
    };
    // A rectangle or an ellipse outlined in graph units (limits drawn as boxes or circles), or
    // a closed outline through points (a limit traced around the standard).
    struct Shape {
        QRectF area;  // x, y of the lower-left corner, width, height
        QColor colour;
        Qt::PenStyle style = Qt::SolidLine;
        bool oval = false;
        std::vector<QPointF> outline;  // when not empty, drawn instead of the area
        QString label;                 // when not empty, named in a legend at the bottom left
    };
    // A point beyond the range, drawn at the border as an arrow pointing the way it lies, with
    // its value beside it.
    struct Pointer {
        QPointF at;         // on the border, in graph units
        QPointF direction;  // the way to the point itself
        QColor colour;
        QString label;
    };
    // Single points in graph units, each a dot of `radius` pixels; `marked` draws a ring and a
    // cross instead, for the one point that matters.
    struct PointSet {
        std::vector<QPointF> points;
        QColor colour;
        double radius = 2;
        bool marked = false;
    };
    // A point of a plot under the mouse.
    struct Hit {
        int plot = 0;  // handle; 0 for none
        std::size_t index = 0;
    };

    explicit GraphWidget(QWidget* parent = nullptr);

    void setRange(double xMinimum, double xMaximum, double yMinimum, double yMaximum);
    // The range follows the lines plotted (with a margin); without lines the set range shows.
    void setAutoScale(bool autoScale);
    QRectF range() const;
    void setPlotBackground(const QColor& colour);

    // The picture covering `area` (x, y of its lower-left corner, width, height) in graph units.
    void setPicture(const QImage& picture, const QRectF& area);
    // The same from an image file, read when the picture is first wanted (a start need not wait
    // for a picture that is not shown yet).
    void setPictureFile(const QString& file, const QRectF& area);
    void clearPicture();
    bool hasPicture() const { return !picture().isNull(); }
    // The picture drawn (its own axes with it), or in its place sharp axes through 0, 0: a
    // picture magnified far beyond its pixels draws its axes blurred and off their place.
    // Grey on screen, so the black cursor stands out from them.
    void setPictureShown(bool shown);
    static constexpr QRgb kZeroAxesColour = 0x606060;
    bool pictureShown() const { return pictureShown_; }

    void setCursorPosition(int cursor, QPointF position);
    void removeCursor(int cursor);
    bool hasCursor(int cursor) const;
    QPointF cursorPosition(int cursor) const;

    int addPlot(Plot plot);  // returns the plot's handle (> 0)
    void setPlotLabel(int handle, const QString& label);
    void addLevel(Level level);
    void addShape(Shape shape);
    void addPoints(PointSet points);
    void addPointer(Pointer pointer);
    const std::vector<Pointer>& pointers() const { return pointers_; }
    void deletePlots();  // the levels, shapes and points too
    const std::vector<Shape>& shapes() const { return shapes_; }
    const std::vector<PointSet>& pointSets() const { return pointSets_; }
    const std::map<int, Plot>& plots() const { return plots_; }
    const std::vector<Level>& levels() const { return levels_; }
    // How the x axis labels a value (a date for days); without it, the number.
    void setXLabels(std::function<QString(double x)> label);
    // What a hover over point `index` of a plot names (the sample); without it, its number.
    void setPointNames(std::function<QString(std::size_t index)> nameOf);

    // One pane as drawn into a target: its rectangle and the values it shows, and the one
    // mapping between values and pixels that drawing and the hover share.
    struct Pane {
        QRect area;  // empty when the pane is not shown
        QRectF range;
        QPointF pixelAt(QPointF value) const;
        double xValueAt(double pixelX) const;
    };
    // The panes in `target` (the widget: rect()): computed once and kept until the graph
    // changes or is drawn into another target, so a paint and the hovers after it share them.
    const std::array<Pane, kPaneCount>& panes(const QRect& target) const;

    // Where things are when the graph is drawn into `target` (the widget: rect()).
    QRect paneArea(const QRect& target, int pane) const;  // empty when the pane is not shown
    QRectF paneRange(int pane) const;
    QPointF pixelOf(const QRect& target, int plot, std::size_t index) const;
    // Where the limits' labels of a pane stand, in the order of their levels.
    std::vector<QRectF> levelLabelBoxes(const QRect& target, int pane) const;
    // The plotted point nearest to `position` within a few pixels, and the text a hover shows.
    Hit pointAt(const QRect& target, QPointF position) const;
    QString pointText(Hit hit) const;

    // Draws the whole graph into `target` (widget, printer page, image). On paper the
    // backgrounds are white and lines too light for white paper are drawn darker.
    void render(QPainter& painter, const QRect& target, bool onPaper = false) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;  // tooltips

  private:
    QRect plotArea(const QRect& target) const;
    QRect computePaneArea(const QRect& target, int pane) const;
    // The graph changed: the kept panes are stale, and it is drawn again.
    void changed();
    void drawPlot(QPainter& painter, const Pane& pane, const Plot& plot,
                  const QColor& colour) const;
    void drawShapesAndPoints(QPainter& painter, const Pane& pane, bool onPaper) const;
    std::vector<QRectF> levelLabelPlaces(const Pane& at, int pane, const QFont& font) const;
    QFont labelFont() const;
    void drawPointers(QPainter& painter, const Pane& pane, const QFont& font, bool onPaper) const;
    void drawShapeLegend(QPainter& painter, const QRect& area, const QFont& font,
                         bool onPaper) const;
    void drawLevelLabels(QPainter& painter, const Pane& at, int pane, const QFont& font,
                         bool onPaper) const;
    void drawLegend(QPainter& painter, const QRect& area, int pane, bool onPaper) const;
    void drawYAxis(QPainter& painter, const QRect& target, const Pane& pane) const;

    QRectF range_{0, 0, 100, 100};  // x, y of the lower-left corner, width, height
    bool autoScale_ = false;
    QColor plotBackground_{Qt::white};
    // The picture, read from pictureFile_ where it is still to be read.
    const QImage& picture() const;
    mutable QImage picture_;
    mutable QString pictureFile_;
    QRectF pictureArea_;
    bool pictureShown_ = true;
    std::map<int, QPointF> cursors_;
    std::map<int, Plot> plots_;
    std::vector<Level> levels_;
    std::vector<Shape> shapes_;
    std::vector<PointSet> pointSets_;
    std::vector<Pointer> pointers_;
    std::function<QString(std::size_t)> pointName_;
    std::function<QString(double)> xLabel_;
    int nextPlot_ = 1;
    mutable bool panesKept_ = false;
    mutable QRect panesTarget_;
    mutable std::array<Pane, kPaneCount> panes_;
};

}  // namespace runtime
