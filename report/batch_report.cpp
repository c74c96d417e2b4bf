/*
 * Lays out a batch of judged samples as a paged report: a table, a statistics block, and closing
 * lines with the shade groups, the tester and the signatures. The constructor does the judging and
 * keeps the texts and values; printing then measures, plans and draws them. measure turns fonts
 * and margins into device pixels, plan counts the pages from that, and draw breaks the pages again
 * by the same rules. The total in the footer is right only while plan and draw agree. Lines naming
 * a standard and sample rows share one list, told apart by whether the standard's text is empty.
 */
#include "report/batch_report.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "color/colour_space.h"
#include "color/formula.h"
#include "color/limits.h"
#include "color/verdicts.h"
#include "color/whiteness.h"
#include "report/paper.h"
#include "store/sample_date.h"
#include "text/core_words.h"
#include "text/language.h"
#include "text/text.h"
#include "text/verdict_word.h"

namespace report {
namespace {

// Column widths in millimetres: number, name, date, then each value, the verdict, the shade code.
constexpr double kNumberMm = 9, kNameMm = 30, kDateMm = 21, kVerdictMm = 13, kShadeMm = 11;
constexpr double kMarginMm = 15;
// A value column is 12.5 mm, narrower where a space lists more values than that fits on A4.
constexpr double kValueMm = 12.5;
// This comes to 96 mm: seven columns fit at the full 12.5 mm (87.5 mm), while eight get 12 mm
// each.
constexpr double kValuesRoomMm =
    210 - 2 * kMarginMm - kNumberMm - kNameMm - kDateMm - kVerdictMm - kShadeMm;
// How many sample numbers a line of the shade groups lists.
constexpr int kGroupNumbersPerLine = 16;
// The mark after a value its formula is not meant for; the header says what it means.
constexpr const char* kMark = "†";

}  // namespace

// The source is a phrase marked with QT_TRANSLATE_NOOP in the context "report". The mark is what
// lets the translation tools find it, as the look-up here sees only a pointer.
QString BatchReport::say(const char* source) const {
    return text::worded(wording_, "report", source);
}

// For texts the color functions have already composed; the report's own phrases go through say.
QString BatchReport::core(const std::string& composed) const {
    return text::coreTextIn(wording_, composed);
}

BatchReport::BatchReport(const QString& projectPath, std::span<const store::Sample> table,
                         std::span<const int> records, const color::CtrlRecord& ctrl,
                         color::ColourSpace space, const color::NamedStandard* named,
                         double shadeBlock, const Attestation& attestation, text::Wording wording)
    : wording_(wording),
      projectPath_(projectPath),
      ctrl_(ctrl),
      formula_(color::formulaChoice(ctrl)),
      space_(space),
      shadeSorting_(color::shadeSorting(ctrl, shadeBlock)) {
    // Goes before the loop, because the columns settled here decide which values each row holds.
    statistics_ = color::batchStatistics(table, records, ctrl, space);
    quantities_ = static_cast<int>(statistics_.columns.size());
    QString previousStandard;
    for (const int r : records) {
        // Record numbers outside the table are skipped. The test for a negative one comes first,
        // so that the cast to unsigned cannot turn it into a large index.
        if (r < 0 || static_cast<std::size_t>(r) >= table.size()) continue;
        const store::Sample& s = table[r];
        // The standard as texts name it, and the library's name where it is one.
        QString standard = QString::fromStdString(color::standardText(color::standardLab(s)));
        if (const std::string name = color::standardNameFor(s, named); !name.empty())
            standard += "  " + QString::fromStdString(name);
        // The text decides what counts as one standard, so two that read alike are listed once.
        // judgedLabs_ grows in step and keeps the numbers that judgedStandardLine compares.
        if (judgedStandards_.empty() || !judgedStandards_.contains(standard)) {
            judgedStandards_.push_back(standard);
            judgedLabs_.push_back(color::standardLab(s));
        }
        // Where the samples were judged against more than one standard, a line naming the
        // standard goes before each run of samples judged against it.
        if (standard != previousStandard) rows_.push_back(Row{0, {}, {}, {}, {}, {}, {}, standard});
        // Only the sample just before is compared, so samples judged by A, B and A again get three
        // standard lines though there are two standards.
        previousStandard = standard;
        // The number is the place in the table, not in the report: records 4 and 9 are listed as 5
        // and 10. The empty last field marks this as a sample's row.
        Row row{r + 1,
                text::fromGbk(s.name),
                QString::fromStdString(store::sampleDate(s)),
                {},
                {},
                color::totalVerdict(s, ctrl),
                QString::fromStdString(color::shadeCodeOf(s, shadeSorting_)),
                {}};
        // Values and marks both follow the order of statistics_.columns, as draw reads the two
        // with one column index.
        row.values = color::columnValues(s, space, statistics_.columns, ctrl);
        for (const color::ListColumn& column : statistics_.columns)
            row.marked.push_back(color::columnOutOfRange(s, space, column, ctrl));
        rows_.push_back(std::move(row));
    }
    // With a single standard the header names it, so its line in the table would only repeat it
    // and use up a row.
    if (judgedStandards_.size() == 1) {
        std::erase_if(rows_, [](const Row& row) { return !row.standard.isEmpty(); });
    }
    // Counted over the sample rows alone, since standard lines may still be in the list.
    sampleCount_ = static_cast<int>(std::count_if(
        rows_.begin(), rows_.end(), [](const Row& row) { return row.standard.isEmpty(); }));
    // Has to wait until rows_ is complete, as the groups are gathered from it.
    closingLines_ = shadeGroupLines();
    closingLines_.push_back({});
    // Taken after the blank line and before the tester's line is added, so it is the index that
    // line is about to get: after five group lines the blank has index 5 and the tester 6. draw
    // uses it to set the line in bold.
    testerLineIndex_ = static_cast<int>(closingLines_.size());
    closingLines_.push_back(testerLine(attestation, wording));
    closingLines_.append(signatureLines(attestation, wording));
}

QStringList BatchReport::shadeGroupLines() const {
    // The two vectors run in parallel over the sample rows. A group's members are indices into
    // them, so a standard line let in to only one would shift the numbers listed.
    std::vector<std::string> codes;
    std::vector<int> numbers;
    for (const Row& row : rows_) {
        if (!row.standard.isEmpty()) continue;
        codes.push_back(row.shadeCode.toStdString());
        numbers.push_back(row.number);
    }
    const std::vector<color::ShadeGroup> groups = color::shadeGroups(codes);
    QStringList lines = {core(color::shadeSortingText(shadeSorting_)) + "   " +
                         say(QT_TRANSLATE_NOOP("report", "共 %1 组")).arg(groups.size())};
    for (const color::ShadeGroup& group : groups) {
        // Both languages would say the count twice: the Chinese measure word serves both.
        const text::Wording countWording =
            wording_ == text::Wording::Both ? text::Wording::Chinese : wording_;
        // The count is padded to five characters, so 7 and 120 end in the same place. arg acts on
        // the worded phrase alone, so a "%1" in a shade code would stay as it is.
        QString line = QString::fromStdString(group.code) + "   " +
                       text::worded(countWording, "report", QT_TRANSLATE_NOOP("report", "%1 个"))
                           .arg(group.members.size(), 5) +
                       "   ";
        // Further lines of a group begin with as many spaces as the first has characters before
        // its numbers.
        const QString indent(line.size(), ' ');
        for (std::size_t i = 0; i < group.members.size(); ++i) {
            // Breaking before a number, and not before the first, leaves no line without numbers:
            // 20 members give one line of 16 and one of 4.
            if (i > 0 && i % kGroupNumbersPerLine == 0) {
                lines.push_back(line);
                line = indent;
            }
            line += QString::number(numbers[group.members[i]]) +
                    (i + 1 < group.members.size() ? ", " : "");
        }
        lines.push_back(line);
    }
    return lines;
}

// The drawing is handed over as a callback to print, so a PDF and any other device go through the
// same code. It captures by reference and is good only during this call.
std::optional<QByteArray> BatchReport::pdf(const QDateTime& time) const {
    return pdfOf(say(QT_TRANSLATE_NOOP("report", "批量检测报告")), 600,
                 [&](QPagedPaintDevice& device) { return print(device, time); });
}

// The statistics block: a rule, five rows and the counts.
constexpr int kStatisticsLines = static_cast<int>(color::kStatisticRows.size()) + 2;

// Lengths are in device pixels and mm is the pixels in one millimetre, so a Geometry is good only
// for the device it was measured on. rowsPerPage counts lines of height `line`, the unit in which
// plan and draw count the rows, the statistics and the closing lines.
struct BatchReport::Geometry {
    QRectF page;
    double mm = 0;
    QFont title, head, cell, bold;
    double line = 0, headLine = 0, titleLine = 0;
    double headerHeight = 0, footerHeight = 0;
    int rowsPerPage = 1;
};

BatchReport::Geometry BatchReport::measure(QPagedPaintDevice& device) const {
    // The margins are set first, because the paint rectangle read below depends on them.
    device.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                          QPageLayout::Millimeter);
    Geometry g;
    const int resolution = device.logicalDpiX();
    g.page = device.pageLayout().paintRectPixels(resolution);
    // 25.4 mm make an inch, so at 600 dots an inch a millimetre is about 23.6 pixels.
    g.mm = resolution / 25.4;
    g.title = paperFont(15, true, &device);
    g.head = paperFont(9, false, &device);
    g.cell = paperFont(8, false, &device);
    g.bold = paperFont(8, true, &device);
    g.line = QFontMetricsF(g.cell).height() * 1.25;
    g.headLine = QFontMetricsF(g.head).height() * 1.3;
    g.titleLine = QFontMetricsF(g.title).height() * 1.5;
    // Must cover what drawHeader uses: the title, the head lines, a gap of 0.3 line and the column
    // titles with the rule under them. The 1.6 leaves another 0.3 line before the first row.
    g.headerHeight = g.titleLine + g.headLine * headerLines().size() + g.line * 1.6;
    g.footerHeight = QFontMetricsF(g.head).height() * 2;
    const double bodyHeight = g.page.height() - g.headerHeight - g.footerHeight;
    // Rounded down, so that the last row stays clear of the footer. At least 1, because plan
    // divides by it and draw takes a remainder by it.
    g.rowsPerPage = std::max(1, static_cast<int>(bodyHeight / g.line));
    return g;
}

BatchReport::PagePlan BatchReport::plan(const Geometry& geometry) const {
    PagePlan plan;
    plan.rowsPerPage = geometry.rowsPerPage;
    const int samples = static_cast<int>(rows_.size());  // the standards' lines too
    // Division rounded up: 45 rows at 40 a page give (45 + 39) / 40 = 2. An empty table still has
    // one page.
    plan.pages = std::max(1, (samples + plan.rowsPerPage - 1) / plan.rowsPerPage);
    // With 45 rows this is 5. Rows that fill the last page exactly give 40, not 0, so the page
    // counts as full.
    const int onLast = samples - (plan.pages - 1) * plan.rowsPerPage;
    // The block is never split. At 40 lines a page and 7 for the block, 33 rows leave it room and
    // 34 send it to a new page. With no rows it stays on the first page, which would otherwise be
    // blank.
    plan.statisticsOnOwnPage = samples > 0 && onLast + kStatisticsLines > plan.rowsPerPage;
    if (plan.statisticsOnOwnPage) ++plan.pages;
    // The shade groups after a blank line, going on over as many pages as they need.
    int used = (plan.statisticsOnOwnPage ? 0 : onLast) + kStatisticsLines + 1;
    for (int k = 0; k < closingLines_.size(); ++k) {
        // draw makes the same test before each closing line, and a change to one needs the same
        // change in the other. The blank line can take the count one past a full page, hence >=
        // and not ==.
        if (used >= plan.rowsPerPage) {
            ++plan.pages;
            used = 0;
        }
        ++used;
    }
    return plan;
}

// measure reserves height by the number of these lines and draw prints the same list, so a line
// added here moves the table down by itself.
QStringList BatchReport::headerLines() const {
    const color::CtrlRecord& c = ctrl_;
    const QString name = QString::fromStdString(color::formulaName(formula_));
    QStringList lines = {
        say(QT_TRANSLATE_NOOP("report", "工程")) + ": " + projectPath_,
        judgedStandardLine(),
        say(QT_TRANSLATE_NOOP("report", "判定基准")) + ": " +
            core(color::limitsSentence(c, name.toStdString())),
        say(QT_TRANSLATE_NOOP("report", "判定公式")) + ": " +
            QString::fromStdString(color::formulaFactors(formula_)) + "   " +
            say(QT_TRANSLATE_NOOP("report", "色度空间")) + ": " +
            core(std::string(color::spaceTitle(space_))) + "   " +
            say(QT_TRANSLATE_NOOP("report", "样品数")) + ": " + QString::number(sampleCount_),
    };
    const std::string whiteness = color::whitenessToleranceText(c);
    if (!whiteness.empty())
        lines.push_back(say(QT_TRANSLATE_NOOP("report", "白度容差")) + ": " + core(whiteness));
    lines.push_back(core(color::shadeSortingText(shadeSorting_)));
    // The key to the mark is printed only for the whiteness space, whose range of use it states.
    if (space_ == color::ColourSpace::Whiteness) {
        lines.push_back(
            QString("%1 %2 ").arg(kMark, color::kOutOfRangeMark) +
            say(QT_TRANSLATE_NOOP(
                "report", "（CIE 白度只适用于 40 < W10 < 5Y − 280、−4 < T10 < 2 的近白色）")));
    }
    return lines;
}

// Where no sample was judged, the line gives the standard in ctrl_. For several standards it gives
// only their number, and the table names them. A single one is named, with the current standard
// beside it where the two differ.
QString BatchReport::judgedStandardLine() const {
    const color::CtrlRecord& c = ctrl_;
    const QString box =
        QString::fromStdString(color::standardText({c.standardL, c.standardA, c.standardB}));
    const QString judgedTitle = say(QT_TRANSLATE_NOOP("report", "判定所用标准")) + ": ";
    if (judgedStandards_.empty()) return say(QT_TRANSLATE_NOOP("report", "标准")) + ": " + box;
    if (judgedStandards_.size() > 1) {
        return judgedTitle +
               say(QT_TRANSLATE_NOOP("report",
                                     "各样品不尽相同（%1 个标准），见表中每组样品前的标准行"))
                   .arg(judgedStandards_.size());
    }
    // The numbers decide, as the report prints them (to two decimals): the judged standard's
    // text may carry its library name, the box's never does.
    const QString judged = judgedStandards_.front();
    // The first entries of judgedLabs_ and judgedStandards_ belong to the same standard. Compared
    // as printed, an L* of 52.301 and one of 52.304 are both 52.30 and count as equal.
    const QString judgedNumbers = QString::fromStdString(color::standardText(judgedLabs_.front()));
    return judgedNumbers == box
               ? judgedTitle + judged
               : judgedTitle + judged +
                     say(QT_TRANSLATE_NOOP("report", "（与当前标准 %1 不同）")).arg(box);
}

// Lays the report out on a PDF writer over a memory buffer and paints nothing. The count is that
// of A4 at 600 dots an inch; other paper may need another number of pages. The buffer is declared
// before the writer, so it outlives it.
int BatchReport::pageCount() const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    return plan(measure(writer)).pages;
}

bool BatchReport::print(QPagedPaintDevice& device, const QDateTime& time) const {
    // One Geometry serves both plan and draw, so the two work with the same rows per page.
    const Geometry geometry = measure(device);
    return draw(device, geometry, plan(geometry), time);
}

bool BatchReport::draw(QPagedPaintDevice& device, const Geometry& g, const PagePlan& pages,
                       const QDateTime& time) const {
    const QRectF& page = g.page;
    const double mm = g.mm, line = g.line, headLine = g.headLine, titleLine = g.titleLine;
    const double headerHeight = g.headerHeight, footerHeight = g.footerHeight;
    const QStringList headLines = headerLines();

    QPainter painter;
    // A device that cannot be painted on ends the report here with false. Once begun, the first
    // page is already open, so newPage is needed only from the second on.
    if (!painter.begin(&device)) return false;
    // Column edges.
    const double valueMm =
        quantities_ > 0 ? std::min(kValueMm, kValuesRoomMm / quantities_) : kValueMm;
    // Entries 0 to 2 are the number, name and date columns. The value columns follow, which is why
    // valueRect adds 3.
    std::vector<double> left = {0, kNumberMm * mm, (kNumberMm + kNameMm) * mm};
    double x = (kNumberMm + kNameMm + kDateMm) * mm;
    for (int q = 0; q < quantities_; ++q) {
        left.push_back(x);
        x += valueMm * mm;
    }
    const double verdictLeft = x;
    const double shadeLeft = verdictLeft + (kVerdictMm + 1) * mm;
    // The 1.5 mm taken off the width keeps right-aligned numbers away from the next column.
    const auto valueRect = [&](int q, double y) {
        return QRectF(left[3 + static_cast<std::size_t>(q)], y, valueMm * mm - 1.5 * mm, line);
    };

    // Draws all that repeats on a page, the footer included. It changes the painter's font and
    // pen, so whatever is drawn next has to set its own font.
    const auto drawHeader = [&](int pageNumber) {
        painter.setPen(Qt::black);
        painter.setFont(g.title);
        painter.drawText(QRectF(0, 0, page.width(), titleLine), Qt::AlignCenter,
                         say(QT_TRANSLATE_NOOP("report", "批量检测报告")));
        painter.setFont(g.head);
        double y = titleLine;
        for (const QString& text : headLines) {
            // A line longer than the page (both languages) is set smaller, never cut.
            QFont fitted = g.head;
            const double needed = QFontMetricsF(fitted).horizontalAdvance(text);
            // A text 1200 wide on a page 1000 wide goes from 9 pt to 9 × 1000 / 1200 × 0.98 = 7.35
            // pt. The 0.98 is slack, as text width does not shrink exactly in step with the size.
            // Each line starts from the full size again, so one long line does not shrink the
            // next.
            if (needed > page.width())
                fitted.setPointSizeF(fitted.pointSizeF() * page.width() / needed * 0.98);
            painter.setFont(fitted);
            painter.drawText(QRectF(0, y, page.width(), headLine), Qt::AlignLeft | Qt::AlignVCenter,
                             text);
            y += headLine;
        }
        painter.setFont(g.head);
        y += line * 0.3;
        painter.setFont(g.bold);
        // A title wider than its column ("CMC(2:1)", "ΔE00(2:1:1)") is set smaller, never cut.
        const auto title = [&](double at, double width, const QString& text, bool right) {
            QFont fitted = g.bold;
            const double room = right ? width : width - 1.5 * mm;  // a gap before the next
            const double needed = QFontMetricsF(fitted).horizontalAdvance(text);
            if (needed > room) fitted.setPointSizeF(fitted.pointSizeF() * room / needed * 0.98);
            painter.setFont(fitted);
            painter.drawText(QRectF(at, y, width, line),
                             (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
            painter.setFont(g.bold);
        };
        title(left[0], kNumberMm * mm, say(QT_TRANSLATE_NOOP("report", "序号")), false);
        title(left[1], kNameMm * mm, say(QT_TRANSLATE_NOOP("report", "样品名称")), false);
        title(left[2], kDateMm * mm, say(QT_TRANSLATE_NOOP("report", "采集时间")), false);
        for (int q = 0; q < quantities_; ++q) {
            title(valueRect(q, y).left(), valueRect(q, y).width(),
                  core(statistics_.columns[static_cast<std::size_t>(q)].name), true);
        }
        title(verdictLeft + 2 * mm, kVerdictMm * mm, say(QT_TRANSLATE_NOOP("report", "判定")),
              false);
        title(shadeLeft, kShadeMm * mm, say(QT_TRANSLATE_NOOP("report", "分档")), false);
        painter.drawLine(QPointF(0, y + line), QPointF(shadeLeft + kShadeMm * mm, y + line));
        painter.setFont(g.head);
        // The text takes the lower two thirds of the footer's height, which leaves a gap under the
        // last row.
        painter.drawText(
            QRectF(0, page.height() - footerHeight / 1.5, page.width(), footerHeight / 1.5),
            Qt::AlignHCenter | Qt::AlignVCenter,
            say(QT_TRANSLATE_NOOP("report", "第 %1 页 / 共 %2 页"))
                .arg(pageNumber)
                .arg(pages.pages));
        painter.drawText(
            QRectF(0, page.height() - footerHeight / 1.5, page.width(), footerHeight / 1.5),
            Qt::AlignRight | Qt::AlignVCenter, time.toString("yyyy-MM-dd HH:mm"));
    };

    int pageNumber = 1;
    drawHeader(pageNumber);
    double y = headerHeight;
    // The number goes up before the header is drawn, because the footer prints it. y returns to
    // the first row; a caller that counts lines must reset its own count.
    const auto newPage = [&] {
        device.newPage();
        drawHeader(++pageNumber);
        y = headerHeight;
    };
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        // i counts the standard lines too, as plan does. Breaking before a row, and not after one,
        // opens no empty page when the rows fill the last page exactly.
        if (i > 0 && i % static_cast<std::size_t>(pages.rowsPerPage) == 0) newPage();
        // Set for each row, since a new page or a standard's line leaves another font behind.
        painter.setFont(g.cell);
        painter.setPen(Qt::black);
        if (!row.standard.isEmpty()) {
            painter.setFont(g.bold);
            painter.drawText(QRectF(left[1], y, page.width() - left[1], line),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             say(QT_TRANSLATE_NOOP("report", "判定所用标准")) + " " + row.standard);
            y += line;
            continue;
        }
        const auto text = [&](double at, double width, const QString& t, bool right) {
            painter.drawText(QRectF(at, y, width, line),
                             (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, t);
        };
        text(left[0], kNumberMm * mm, QString::number(row.number), false);
        // A long name is shortened with an ellipsis, 1.5 mm short of the date column.
        const QString shown =
            QFontMetricsF(g.cell).elidedText(row.name, Qt::ElideRight, kNameMm * mm - 1.5 * mm);
        text(left[1], kNameMm * mm, shown, false);
        text(left[2], kDateMm * mm, row.date, false);
        for (int q = 0; q < quantities_; ++q) {
            const auto k = static_cast<std::size_t>(q);
            const QString value = QString::fromStdString(
                color::valueText(row.values[k], statistics_.columns[k].decimals));
            painter.drawText(valueRect(q, y), Qt::AlignRight | Qt::AlignVCenter,
                             row.marked[k] ? value + kMark : value);
        }
        // The verdict's colour is for this one cell; pen and font are put back before the shade
        // code.
        painter.setPen(QColor::fromRgb(static_cast<QRgb>(color::verdictRgb(row.verdict))));
        // A verdict in both languages ("偏色 Cast") is set smaller where it would run into the
        // shade code.
        const QString verdict = text::verdictWordIn(wording_, row.verdict);
        const double room = kVerdictMm * mm - 1.5 * mm;
        const double needed = QFontMetricsF(g.cell).horizontalAdvance(verdict);
        if (needed > room) {
            QFont fitted = g.cell;
            fitted.setPointSizeF(fitted.pointSizeF() * room / needed * 0.98);
            painter.setFont(fitted);
        }
        text(verdictLeft + 2 * mm, kVerdictMm * mm, verdict, false);
        painter.setFont(g.cell);
        painter.setPen(Qt::black);
        text(shadeLeft, kShadeMm * mm, row.shadeCode, false);
        y += line;
    }

    // The statistics block, whole on one page.
    if (pages.statisticsOnOwnPage) newPage();
    // The pen and font are set anew here, as the code above may have just drawn a header.
    painter.setPen(Qt::black);
    painter.drawLine(QPointF(0, y + line * 0.4),
                     QPointF(shadeLeft + kShadeMm * mm, y + line * 0.4));
    y += line;
    painter.setFont(g.bold);
    for (const color::StatisticRow& statistic : color::kStatisticRows) {
        painter.drawText(QRectF(left[1], y, kNameMm * mm, line), Qt::AlignLeft | Qt::AlignVCenter,
                         text::coreWordIn(wording_, statistic.title));
        for (int q = 0; q < quantities_; ++q) {
            const auto k = static_cast<std::size_t>(q);
            const color::Statistics& s = statistics_.quantities[k];
            // The deviation one decimal more than the values, as everywhere.
            const int decimals = statistics_.columns[k].decimals + statistic.decimals - 2;
            // A statistic's decimals are stated for a column of two: a 3 there prints three
            // decimals in such a column and two in a column of one.
            painter.drawText(valueRect(q, y), Qt::AlignRight | Qt::AlignVCenter,
                             QString::fromStdString(color::statisticText(statistic, s, decimals)));
        }
        y += line;
    }
    painter.drawText(QRectF(left[1], y, page.width() - left[1], line),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     core(color::verdictCountsLine(statistics_.verdicts)));
    y += line;

    // The shade groups, who tested and the signatures, after a blank line, going on over the
    // pages they need.
    y += line;
    // The lines used on this page, worked back from y, including the blank one. y is a sum of many
    // fractions, so the quotient may be 19.9999 where 20 is meant, and cutting it off would lose a
    // line. The result has to equal the count plan starts from.
    int used = static_cast<int>(std::lround((y - headerHeight) / line));
    for (int k = 0; k < closingLines_.size(); ++k) {
        if (used >= pages.rowsPerPage) {
            newPage();
            used = 0;
        }
        painter.setFont(k == 0 || k == testerLineIndex_ ? g.bold : g.cell);
        painter.drawText(QRectF(left[1], y, page.width() - left[1], line),
                         Qt::AlignLeft | Qt::AlignVCenter, closingLines_[k]);
        y += line;
        ++used;
    }
    painter.end();
    return true;
}

}  // namespace report
