/*
 * Lays out and paints the process control document from texts and a chart callback handed over
 * ready made, so nothing is computed here about the process itself. pdf() wraps print() for a
 * document in memory, and print() draws on whatever paged device it gets. One running height, y,
 * carries the layout downwards from title to header, chart, figures and violations, so each block
 * must advance it before the next is drawn. Only the violation list can turn the page.
 */
#include "report/process_control_report.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "report/paper.h"
#include "text/language.h"

namespace report {
namespace {

constexpr double kMarginMm = 15;
constexpr double kChartHeightMm = 120;
// QT_TRANSLATE_NOOP only marks the text for translation and leaves it unchanged; the wording is
// applied when say() is called.
constexpr const char* kTitle = QT_TRANSLATE_NOOP("report", "过程控制报告");

}  // namespace

QString ProcessControlReport::say(const char* source) const {
    return text::worded(wording_, "report", source);
}

ProcessControlReport::ProcessControlReport(QStringList headerLines, QStringList figureLines,
                                           QStringList violationLines, text::Wording wording,
                                           ChartDrawing drawChart)
    : header_(std::move(headerLines)),
      figures_(std::move(figureLines)),
      violations_(std::move(violationLines)),
      wording_(wording),
      drawChart_(std::move(drawChart)) {}

std::optional<QByteArray> ProcessControlReport::pdf(const QDateTime& time) const {
    return pdfOf(say(kTitle), 300, [&](QPagedPaintDevice& device) { return print(device, time); });
}

bool ProcessControlReport::print(QPagedPaintDevice& device, const QDateTime& time) const {
    // The margins come before the paint rectangle is read, because its width and height depend on
    // them.
    device.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                          QPageLayout::Millimeter);
    const int resolution = device.logicalDpiX();
    const QRectF page = device.pageLayout().paintRectPixels(resolution);
    // Device pixels per millimetre: at 300 dpi about 11.81, which makes the 120 mm chart 1417
    // pixels high.
    const double mm = resolution / 25.4;
    const QFont title = paperFont(15, true, &device), head = paperFont(9, false, &device),
                bold = paperFont(9, true, &device), cell = paperFont(8, false, &device);
    const double titleLine = QFontMetricsF(title).height() * 1.5;
    const double headLine = QFontMetricsF(head).height() * 1.3;
    const double line = QFontMetricsF(cell).height() * 1.25;
    const double footer = QFontMetricsF(head).height() * 2;

    QPainter painter;
    if (!painter.begin(&device)) return false;
    int pageNumber = 1;
    // Closes the current page. It reads pageNumber by reference, so it must run before the number
    // goes up, and it leaves the head font set on the painter.
    const auto foot = [&] {
        painter.setFont(head);
        painter.setPen(Qt::black);
        // The text takes the lower two thirds of the reserved footer height; the upper third stays
        // as a gap below the list.
        const QRectF at(0, page.height() - footer / 1.5, page.width(), footer / 1.5);
        painter.drawText(at, Qt::AlignHCenter | Qt::AlignVCenter,
                         say(QT_TRANSLATE_NOOP("report", "第 %1 页")).arg(pageNumber));
        painter.drawText(at, Qt::AlignRight | Qt::AlignVCenter, time.toString("yyyy-MM-dd HH:mm"));
    };

    painter.setFont(title);
    painter.drawText(QRectF(0, 0, page.width(), titleLine), Qt::AlignCenter, say(kTitle));
    double y = titleLine;
    painter.setFont(head);
    for (const QString& text : header_) {
        painter.drawText(QRectF(0, y, page.width(), headLine), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
        y += headLine;
    }
    y += line * 0.5;
    const QRect chart(0, static_cast<int>(y), static_cast<int>(page.width()),
                      static_cast<int>(kChartHeightMm * mm));
    // The callback may change pen, font or transform; save and restore keep that from reaching the
    // texts below.
    painter.save();
    drawChart_(painter, chart, resolution);
    painter.restore();
    y += chart.height() + line;

    // The figures in two columns.
    painter.setFont(cell);
    // Rounded up, so the left column takes the odd one: of 5 figures, 0 to 2 go left and 3 and 4
    // right, starting again at the top row.
    const int half = static_cast<int>((figures_.size() + 1) / 2);
    for (int k = 0; k < figures_.size(); ++k) {
        const double x = k < half ? 0 : page.width() / 2;
        const double at = y + (k < half ? k : k - half) * line;
        painter.drawText(QRectF(x, at, page.width() / 2, line), Qt::AlignLeft | Qt::AlignVCenter,
                         figures_[k]);
    }
    y += half * line + line;

    // The points that broke a rule, on as many pages as they take.
    const double bottom = page.height() - footer;
    painter.setFont(bold);
    painter.drawText(QRectF(0, y, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                     violations_.isEmpty()
                         ? say(QT_TRANSLATE_NOOP("report", "没有点违反判异规则"))
                         : say(QT_TRANSLATE_NOOP("report", "违反判异规则的点（%1 个）"))
                               .arg(violations_.size()));
    y += line;
    painter.setFont(cell);
    for (const QString& text : violations_) {
        // Tested before drawing, so a line that would reach into the footer moves whole to the
        // next page.
        if (y + line > bottom) {
            foot();
            device.newPage();
            ++pageNumber;
            y = 0;
            // foot() switched to the head font, so the list's font is set again.
            painter.setFont(cell);
        }
        painter.drawText(QRectF(0, y, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += line;
    }
    // The loop foots a page only when leaving it; the last page, or the only one, gets its foot
    // here.
    foot();
    painter.end();
    return true;
}

}  // namespace report
