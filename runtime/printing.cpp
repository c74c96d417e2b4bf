/*
 * Puts controls and lines of text on paper through one open job and one set of settings, both
 * shared by all calls. The first print opens the job, and each further one goes below the last by
 * way of a running height. The job ends after each print or, with eject-after off, stays open
 * until that setting is switched on again. Graphs are rendered anew through an image; other
 * controls are printed as a grab of the screen.
 */
#include "runtime/printing.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "runtime/dialogs.h"
#include "runtime/graph_widget.h"
#include "runtime/ui_state.h"

namespace runtime {
namespace {

struct PrintSettings {
    bool colour = true;
    bool landscape = false;
    double areaWidthMm = 0;   // 0: the page's width
    double areaHeightMm = 0;  // 0: in proportion to the control
    double xOffsetMm = 0;
    double yOffsetMm = 0;
    bool frame = true;
    bool ejectAfter = true;
    bool dialog = true;
};

// The painter is declared after the printer so that it is destroyed first, while the device it
// paints on still exists.
struct PrintJob {
    std::unique_ptr<QPrinter> printer;
    QPainter painter;
    double y = 0;  // device pixels used from the top of the page
    bool ok = true;
};

PrintSettings settings;
std::unique_ptr<PrintJob> job;

// An inch is 25.4 mm, so 600 dpi gives about 23.6 pixels per mm.
double pixelsPerMm(const QPrinter& printer) {
    return printer.resolution() / 25.4;
}

// Opens a job: the printer set up from the settings, then the print dialog.
bool beginJob() {
    // An open job is reused as it is: changes to orientation, colour, dialog or top offset wait
    // for the next job.
    if (job) return true;
    auto next = std::make_unique<PrintJob>();
    next->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& printer = *next->printer;
    printer.setPageOrientation(settings.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setColorMode(settings.colour ? QPrinter::Color : QPrinter::GrayScale);
    printer.setDocName("VEXA-cm");
    // Every page keeps a margin, whatever the printer's own edge.
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    if (settings.dialog && !dialogService().printDialog(printer)) return false;
    if (!next->painter.begin(&printer)) return false;
    next->y = settings.yOffsetMm * pixelsPerMm(printer);
    // Stored only now, so a cancelled dialog or a printer that cannot start leaves no half-open
    // job behind.
    job = std::move(next);
    return true;
}

int endJob() {
    // No open job counts as success, so eject-after can be switched on at any time.
    if (!job) return 0;
    // Ending the painter completes the document, so its result is taken before the job is dropped.
    const bool ok = job->painter.end() && job->ok;
    job.reset();
    return ok ? 0 : -1;
}

int finishPrint() {
    return settings.ejectAfter ? endJob() : 0;
}

}  // namespace

int SetPrintAttribute(int attribute, int value) {
    switch (attribute) {
        case ATTR_PRINT_IN_COLOUR: settings.colour = value != 0; return 0;
        // Lengths arrive in tenths of a millimetre: 1500 is 150 mm.
        case ATTR_PRINT_AREA_HEIGHT: settings.areaHeightMm = value / 10.0; return 0;
        case ATTR_PRINT_ORIENTATION: settings.landscape = value == 1; return 0;
        case ATTR_PRINT_FRAME: settings.frame = value != 0; return 0;
        case ATTR_PRINT_EJECT_AFTER:
            settings.ejectAfter = value != 0;
            return settings.ejectAfter ? endJob() : 0;
        case ATTR_PRINT_AREA_WIDTH: settings.areaWidthMm = value / 10.0; return 0;
        case ATTR_PRINT_X_OFFSET: settings.xOffsetMm = value / 10.0; return 0;
        case ATTR_PRINT_Y_OFFSET: settings.yOffsetMm = value / 10.0; return 0;
        case ATTR_PRINT_DIALOG: settings.dialog = value != 0; return 0;
        default: return -1;
    }
}

int PrintCtrl(int panel, int control, int) {
    ControlState* c = findControl(panel, control);
    if (!c || !c->widget) return -1;
    if (!beginJob()) return -2;
    QPrinter& printer = *job->printer;
    const double mm = pixelsPerMm(printer);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The picture keeps the control's proportions within the print area.
    const double width = settings.areaWidthMm > 0
                             ? std::min(settings.areaWidthMm * mm, 1.0 * page.width())
                             : page.width();
    const QSize size = c->widget->size();
    // A control of 400 by 300 pixels printed 100 mm wide comes out 75 mm high.
    double height = width * size.height() / std::max(1, size.width());
    if (settings.areaHeightMm > 0) height = std::min(height, settings.areaHeightMm * mm);
    const QRect target(static_cast<int>(settings.xOffsetMm * mm), static_cast<int>(job->y),
                       static_cast<int>(width), static_cast<int>(height));
    QPainter& painter = job->painter;
    if (auto* graph = qobject_cast<GraphWidget*>(c->widget)) {
        // Laid out at the control's own size, so the page shows what the screen does.
        const double scale = target.width() / std::max(1, size.width());
        drawGraphOnPaper(*graph, painter, QRectF(target), static_cast<int>(96 * scale));
    } else {
        painter.drawPixmap(target, c->widget->grab());
    }
    if (settings.frame) painter.drawRect(target);
    // Leaves a gap of 4 mm for the next print, which matters only while the job stays open.
    job->y = target.bottom() + 4 * mm;
    return finishPrint();
}

void drawGraphOnPaper(const GraphWidget& graph, QPainter& painter, const QRectF& target, int dpi) {
    // Drawn afresh at four times a screen's sharpness, then placed on the page.
    constexpr int kSharpness = 4;
    // At 192 dpi a target 1600 pixels wide is laid out 800 wide, as on a 96 dpi screen, and
    // painted on an image 3200 wide.
    const double toScreen = 96.0 / std::max(1, dpi);
    const QSize size(std::max(1, static_cast<int>(target.width() * toScreen)),
                     std::max(1, static_cast<int>(target.height() * toScreen)));
    QImage picture(size * kSharpness, QImage::Format_ARGB32_Premultiplied);
    // The ratio lets the graph draw in layout units while the image holds four times as many
    // pixels each way; it must be set before the painter begins.
    picture.setDevicePixelRatio(kSharpness);
    picture.fill(Qt::white);
    QPainter onPicture(&picture);
    graph.render(onPicture, QRect(QPoint(0, 0), size), /*onPaper=*/true);
    onPicture.end();
    painter.drawImage(target, picture);
}

int PrintTextBuffer(const QString& text) {
    if (!beginJob()) return -2;
    QPainter& painter = job->painter;
    QFont font("宋体");
    font.setPointSizeF(12);
    painter.setFont(font);
    const QRect page = job->printer->pageLayout().paintRectPixels(job->printer->resolution());
    // The height is measured after the font is set, in printer pixels. The box is two line heights
    // tall, which spaces the next print, and spans the page, so the left offset plays no part.
    const QRect line(0, static_cast<int>(job->y), page.width(), painter.fontMetrics().height() * 2);
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop, text);
    job->y = line.bottom();
    return finishPrint();
}

}  // namespace runtime
