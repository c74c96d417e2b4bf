#include "report/batch_report.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "color/verdicts.h"
#include "store/sample_date.h"
#include "text/text.h"

namespace report {
namespace {

// Column widths in millimetres: number, name, date, then each value, then the verdict.
constexpr double kNumberMm = 9, kNameMm = 30, kDateMm = 21, kValueMm = 12.5, kVerdictMm = 13;
constexpr double kMarginMm = 15;

QFont font(double points, bool bold, QPaintDevice* device) {
    QFont f("宋体");
    f.setPointSizeF(points);
    f.setBold(bold);
    return QFont(f, device);
}

QString verdictWord(color::Verdict verdict) {
    return text::fromUtf8(color::verdictUtf8(verdict));
}

}  // namespace

BatchReport::BatchReport(const QString& projectPath, std::span<const store::Sample> table,
                         std::span<const int> records, const color::CtrlRecord& ctrl)
    : projectPath_(projectPath),
      ctrl_(ctrl),
      formula_(color::formulaChoice(ctrl)),
      quantities_(formula_.formula == color::Formula::MeterDE ? 7 : 8) {
    for (const int r : records) {
        if (r < 0 || static_cast<std::size_t>(r) >= table.size()) continue;
        const store::Sample& s = table[r];
        Row row{r + 1,
                text::fromGbk(s.name),
                QString::fromStdString(store::sampleDate(s)),
                {},
                color::totalVerdict(s, ctrl)};
        for (int q = 0; q < quantities_; ++q)
            row.values.push_back(color::batchQuantity(s, q, formula_));
        rows_.push_back(std::move(row));
    }
    statistics_ = color::batchStatistics(table, records, ctrl);
}

std::optional<QByteArray> BatchReport::pdf(const QDateTime& time) const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle("批量检测报告");
        writer.setCreator("VEXA-cm");
        if (!print(writer, time)) return std::nullopt;
    }
    return buffer.data();
}

int BatchReport::pageCount() const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    return layOut(writer, false, QDateTime::currentDateTime());
}

bool BatchReport::print(QPagedPaintDevice& device, const QDateTime& time) const {
    return layOut(device, true, time) > 0;
}

// Counts the pages, and draws them when `draw`; 0 when the device cannot be drawn on.
int BatchReport::layOut(QPagedPaintDevice& device, bool draw, const QDateTime& time) const {
    device.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                          QPageLayout::Millimeter);
    const int resolution = device.logicalDpiX();
    const QRectF page = device.pageLayout().paintRectPixels(resolution);
    const double mm = resolution / 25.4;
    const QFont title = font(15, true, &device), head = font(9, false, &device),
                cell = font(8, false, &device), bold = font(8, true, &device);
    const double line = QFontMetricsF(cell).height() * 1.25;
    const double headLine = QFontMetricsF(head).height() * 1.3;
    const double titleLine = QFontMetricsF(title).height() * 1.5;

    // The header: title, project, standard, tolerances, formula, then the column titles.
    const color::CtrlRecord& c = ctrl_;
    const QString name = QString::fromStdString(color::formulaName(formula_));
    const QStringList headLines = {
        QString("工程: %1").arg(projectPath_),
        QString("标准: L* %1   a* %2   b* %3")
            .arg(c.standardL, 0, 'f', 2)
            .arg(c.standardA, 0, 'f', 2)
            .arg(c.standardB, 0, 'f', 2),
        QString("判定基准: 合格(%1≤%2)  偏色(%2<%1≤%3)  超差(%1>%3)   dL* ±%4  da* ±%5  db* ±%6")
            .arg(name)
            .arg(c.dEPass, 0, 'f', 2)
            .arg(c.dECast, 0, 'f', 2)
            .arg(c.dLTol, 0, 'f', 2)
            .arg(c.daTol, 0, 'f', 2)
            .arg(c.dbTol, 0, 'f', 2),
        QString("判定公式: %1   样品数: %2")
            .arg(QString::fromStdString(color::formulaFactors(formula_)))
            .arg(rows_.size()),
    };
    const double headerHeight = titleLine + headLine * headLines.size() + line * 1.6;
    const double footerHeight = QFontMetricsF(head).height() * 2;
    const double bodyHeight = page.height() - headerHeight - footerHeight;
    const int rowsPerPage = std::max(1, static_cast<int>(bodyHeight / line));
    // The statistics block stays whole: five rows, the counts and a gap.
    const int statisticsRows = 5 + 2;
    const int samples = static_cast<int>(rows_.size());
    int pages = std::max(1, (samples + rowsPerPage - 1) / rowsPerPage);
    const int onLast = samples - (pages - 1) * rowsPerPage;
    if (samples > 0 && onLast + statisticsRows > rowsPerPage) ++pages;
    if (!draw) return pages;

    QPainter painter;
    if (!painter.begin(&device)) return 0;
    // Column edges.
    std::vector<double> left = {0, kNumberMm * mm, (kNumberMm + kNameMm) * mm};
    double x = (kNumberMm + kNameMm + kDateMm) * mm;
    for (int q = 0; q < quantities_; ++q) {
        left.push_back(x);
        x += kValueMm * mm;
    }
    const double verdictLeft = x;
    const auto valueRect = [&](int q, double y) {
        return QRectF(left[3 + static_cast<std::size_t>(q)], y, kValueMm * mm - 1.5 * mm, line);
    };

    const auto drawHeader = [&](int pageNumber) {
        painter.setPen(Qt::black);
        painter.setFont(title);
        painter.drawText(QRectF(0, 0, page.width(), titleLine), Qt::AlignCenter, "批量检测报告");
        painter.setFont(head);
        double y = titleLine;
        for (const QString& text : headLines) {
            painter.drawText(QRectF(0, y, page.width(), headLine), Qt::AlignLeft | Qt::AlignVCenter,
                             text);
            y += headLine;
        }
        y += line * 0.3;
        painter.setFont(bold);
        const auto title = [&](double at, double width, const QString& text, bool right) {
            painter.drawText(QRectF(at, y, width, line),
                             (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
        };
        title(left[0], kNumberMm * mm, "序号", false);
        title(left[1], kNameMm * mm, "样品名称", false);
        title(left[2], kDateMm * mm, "采集时间", false);
        for (int q = 0; q < quantities_; ++q) {
            title(valueRect(q, y).left(), valueRect(q, y).width(),
                  QString::fromStdString(color::batchQuantityName(q, formula_)), true);
        }
        title(verdictLeft + 2 * mm, kVerdictMm * mm, "判定", false);
        painter.drawLine(QPointF(0, y + line), QPointF(verdictLeft + kVerdictMm * mm, y + line));
        painter.setFont(head);
        painter.drawText(
            QRectF(0, page.height() - footerHeight / 1.5, page.width(), footerHeight / 1.5),
            Qt::AlignHCenter | Qt::AlignVCenter,
            QString("第 %1 页 / 共 %2 页").arg(pageNumber).arg(pages));
        painter.drawText(
            QRectF(0, page.height() - footerHeight / 1.5, page.width(), footerHeight / 1.5),
            Qt::AlignRight | Qt::AlignVCenter, time.toString("yyyy-MM-dd HH:mm"));
    };

    int pageNumber = 1;
    drawHeader(pageNumber);
    double y = headerHeight;
    int onPage = 0;
    const auto nextRow = [&] {
        if (onPage == rowsPerPage) {
            device.newPage();
            drawHeader(++pageNumber);
            y = headerHeight;
            onPage = 0;
        }
    };
    for (const Row& row : rows_) {
        nextRow();
        painter.setFont(cell);
        painter.setPen(Qt::black);
        const auto text = [&](double at, double width, const QString& t, bool right) {
            painter.drawText(QRectF(at, y, width, line),
                             (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, t);
        };
        text(left[0], kNumberMm * mm, QString::number(row.number), false);
        const QString shown =
            QFontMetricsF(cell).elidedText(row.name, Qt::ElideRight, kNameMm * mm - 1.5 * mm);
        text(left[1], kNameMm * mm, shown, false);
        text(left[2], kDateMm * mm, row.date, false);
        for (int q = 0; q < quantities_; ++q) {
            painter.drawText(valueRect(q, y), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(row.values[static_cast<std::size_t>(q)], 'f', 2));
        }
        painter.setPen(QColor::fromRgb(static_cast<QRgb>(color::verdictRgb(row.verdict))));
        text(verdictLeft + 2 * mm, kVerdictMm * mm, verdictWord(row.verdict), false);
        y += line;
        ++onPage;
    }

    // The statistics block, whole on one page.
    if (samples > 0 && onPage + statisticsRows > rowsPerPage) {
        device.newPage();
        drawHeader(++pageNumber);
        y = headerHeight;
        onPage = 0;
    }
    painter.setPen(Qt::black);
    painter.drawLine(QPointF(0, y + line * 0.4),
                     QPointF(verdictLeft + kVerdictMm * mm, y + line * 0.4));
    y += line;
    painter.setFont(bold);
    for (int r = 0; r < static_cast<int>(color::kStatisticRows.size()); ++r) {
        const color::StatisticRow& statistic = color::kStatisticRows[static_cast<std::size_t>(r)];
        painter.drawText(QRectF(left[1], y, kNameMm * mm, line), Qt::AlignLeft | Qt::AlignVCenter,
                         statistic.title);
        for (int q = 0; q < quantities_; ++q) {
            const double value = statistics_.value(r, q);
            painter.drawText(valueRect(q, y), Qt::AlignRight | Qt::AlignVCenter,
                             samples ? QString::number(value, 'f', statistic.decimals) : "-");
        }
        y += line;
    }
    painter.drawText(QRectF(left[1], y, page.width() - left[1], line),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(color::verdictCountsLine(statistics_.verdicts)));
    painter.end();
    return pageNumber;
}

}  // namespace report
