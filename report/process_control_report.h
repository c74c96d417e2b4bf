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

#include "text/language.h"

class QPagedPaintDevice;
class QPainter;

namespace report {

class ProcessControlReport {
  public:
    // `drawChart` draws the chart into a rectangle of the page (on paper) of a device of the
    // resolution given (dots per inch).
    using ChartDrawing = std::function<void(QPainter&, const QRect&, int dpi)>;
    // The lines as the caller words them; the page's own captions in `wording`.
    ProcessControlReport(QStringList headerLines, QStringList figureLines,
                         QStringList violationLines, text::Wording wording, ChartDrawing drawChart);

    bool print(QPagedPaintDevice& device,
               const QDateTime& time = QDateTime::currentDateTime()) const;
    std::optional<QByteArray> pdf(const QDateTime& time = QDateTime::currentDateTime()) const;

  private:
    QString say(const char* source) const;

    QStringList header_, figures_, violations_;
    text::Wording wording_;
    ChartDrawing drawChart_;
};

}  // namespace report
