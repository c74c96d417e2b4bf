// The printed page of process control: what was charted (the project or the history's rows,
// the quantity, the tolerances), the chart as the window draws it, the figures (limits, σ̂, MR̄,
// capability, the T² limit) and every point that broke a rule; the list goes on over more pages
// where it needs them. The same texts as the window's.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPainter;

namespace report {

class ProcessControlReport {
  public:
    // `drawChart` draws the chart into a rectangle of the page (on paper) of a device of the
    // resolution given (dots per inch).
    using ChartDrawing = std::function<void(QPainter&, const QRect&, int dpi)>;
    ProcessControlReport(QStringList headerLines, QStringList figureLines,
                         QStringList violationLines, ChartDrawing drawChart);

    bool print(QPagedPaintDevice& device,
               const QDateTime& time = QDateTime::currentDateTime()) const;
    std::optional<QByteArray> pdf(const QDateTime& time = QDateTime::currentDateTime()) const;

  private:
    QStringList header_, figures_, violations_;
    ChartDrawing drawChart_;
};

}  // namespace report
