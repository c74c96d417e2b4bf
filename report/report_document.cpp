#include "report/report_document.h"

#include "report/paper.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace report {
namespace {

// Tab stops every 12 mm, as a report's columns of labels and values want them.
constexpr double kTabMm = 12.0;

QFont fontOf(const ReportDocument::TextState& state, QPaintDevice* device) {
    QFont font(state.face);
    font.setPointSizeF(state.points);
    font.setBold(state.bold);
    return QFont(font, device);
}

// Where a line goes: its height, its baseline below its top, and its page (from 1).
struct LaidOutLine {
    double height = 0;
    double ascent = 0;
    int page = 1;
};

// The lines' heights and the pages they fall on: a line that does not fit above the foot starts
// a page. A line without text is a narrow gap, so the whole report fits on one page.
std::vector<LaidOutLine> layOutLines(const std::vector<ReportDocument::Line>& lines,
                                     QPaintDevice* device, double bodyBottom) {
    std::vector<LaidOutLine> laid(lines.size());
    const double emptyLine =
        QFontMetricsF(fontOf(ReportDocument::TextState{}, device)).height() * 0.7;
    int page = 1;
    double y = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LaidOutLine& l = laid[i];
        l.height = lines[i].runs.empty() ? emptyLine : 0;
        for (const ReportDocument::Run& run : lines[i].runs) {
            const QFontMetricsF metrics(fontOf(run.state, device));
            l.height = std::max(l.height, metrics.height());
            l.ascent = std::max(l.ascent, metrics.ascent());
        }
        if (y + l.height > bodyBottom && y > 0) {
            ++page;
            y = 0;
        }
        l.page = page;
        y += l.height;
    }
    return laid;
}

// How wide a line is drawn: its runs side by side, a tab going on to the next stop.
double lineWidth(const ReportDocument::Line& line, QPaintDevice* device, double tab) {
    double width = 0;
    for (const ReportDocument::Run& run : line.runs) {
        const QFontMetricsF metrics(fontOf(run.state, device));
        for (const QChar c : run.text) {
            width = c == '\t' ? (std::floor(width / tab) + 1) * tab
                              : width + metrics.horizontalAdvance(c);
        }
    }
    return width;
}

// Draws one line with its top at `y`; a line's alignment is its first run's. A line wider than
// the page (long tolerances, long names) is drawn smaller, on its own baseline, so it stays
// inside the margins whole.
void drawLine(QPainter& painter, const ReportDocument::Line& line, const LaidOutLine& laid,
              double y, double pageWidth, double tab) {
    QPaintDevice* device = painter.device();
    const double width = lineWidth(line, device, tab);
    double x = 0;
    if (!line.runs.empty() &&
        line.runs.front().state.alignment == ReportDocument::Alignment::Centre)
        x = std::max(0.0, (pageWidth - width) / 2);
    const double baseline = y + laid.ascent;
    if (width > pageWidth) {
        const double s = pageWidth / width;
        painter.setWorldTransform(QTransform(s, 0, 0, s, 0, baseline * (1 - s)));
    }
    for (const ReportDocument::Run& run : line.runs) {
        painter.setFont(fontOf(run.state, device));
        painter.setPen(run.state.colour);
        const QFontMetricsF metrics(painter.font());
        QString pending;
        const auto flush = [&] {
            if (pending.isEmpty()) return;
            if (run.state.fill.isValid()) {  // a swatch: the box, framed, under its words
                const double advance = metrics.horizontalAdvance(pending);
                painter.fillRect(QRectF(x, y, advance, laid.ascent + metrics.descent()),
                                 run.state.fill);
                painter.drawRect(QRectF(x, y, advance, laid.ascent + metrics.descent()));
            }
            painter.drawText(QPointF(x, baseline), pending);
            x += metrics.horizontalAdvance(pending);
            pending.clear();
        };
        for (const QChar c : run.text) {
            if (c == '\t') {
                flush();
                x = (std::floor(x / tab) + 1) * tab;
            } else {
                pending += c;
            }
        }
        flush();
    }
    painter.resetTransform();
}

}  // namespace

void ReportDocument::setFooter(const QString& left, const QString& centre, const QString& right) {
    footer_[0] = left;
    footer_[1] = centre;
    footer_[2] = right;
}

void ReportDocument::appendText(const QString& text) {
    lines_.back().runs.push_back({text, state_});
}

void ReportDocument::appendLine(const QString& text) {
    appendText(text);
    newLine();
}

void ReportDocument::newLine() {
    lines_.push_back(Line{});
}

QString ReportDocument::expandTags(const QString& text, const QDateTime& time, int page,
                                   int pages) {
    QString result = text;
    result.replace("<shortdate>", time.toString("yyyy-MM-dd"));
    result.replace("<longdate>", time.toString("yyyy年M月d日"));
    result.replace("<time>", time.toString("HH:mm:ss"));
    result.replace("<pagenofm>", QString("%1/%2").arg(page).arg(pages));
    return result;
}

std::optional<QByteArray> ReportDocument::pdf(const QString& title, const QDateTime& time) const {
    // The printer's high resolution, as a PDF printer would have it.
    return pdfOf(title, 1200, [&](QPagedPaintDevice& device) { return print(device, time); });
}

bool ReportDocument::print(QPagedPaintDevice& printer, const QDateTime& time) const {
    printer.setPageMargins(QMarginsF(20, 15, 20, 12), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const int resolution = printer.logicalDpiX();
    const QRectF page = printer.pageLayout().paintRectPixels(resolution);
    const double tab = kTabMm * resolution / 25.4;
    // The footer's band at the bottom of each page.
    TextState footerState;
    footerState.points = 10;
    const QFont footerFont = fontOf(footerState, &printer);
    const double footerHeight = QFontMetricsF(footerFont).height() * 2;
    const std::vector<LaidOutLine> laid =
        layOutLines(lines_, &printer, page.height() - footerHeight);
    const int pages = laid.empty() ? 1 : laid.back().page;

    const auto drawFooter = [&](int pageNumber) {
        painter.setFont(footerFont);
        painter.setPen(Qt::black);
        const QRectF band(0, page.height() - footerHeight / 1.5, page.width(), footerHeight / 1.5);
        const Qt::Alignment places[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        for (int i = 0; i < 3; ++i) {
            painter.drawText(band, places[i] | Qt::AlignVCenter,
                             expandTags(footer_[i], time, pageNumber, pages));
        }
    };

    int current = 1;
    double y = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (laid[i].page != current) {
            drawFooter(current);
            printer.newPage();
            current = laid[i].page;
            y = 0;
        }
        // The page tags stand in the body too ("报告生成时间: <longdate> <time>").
        Line line = lines_[i];
        for (Run& run : line.runs)
            run.text = expandTags(run.text, time, current, pages);
        drawLine(painter, line, laid[i], y, page.width(), tab);
        y += laid[i].height;
    }
    drawFooter(current);
    return painter.end();
}

}  // namespace report
