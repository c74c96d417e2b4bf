/*
 * Makes fonts sized for a given paint device, and runs a caller's drawing function on an A4 PDF
 * writer over a memory buffer.
 */
#include "report/paper.h"

#include <QBuffer>
#include <QPdfWriter>

namespace report {

QFont paperFont(double points, bool bold, QPaintDevice* device) {
    QFont f("宋体");
    f.setPointSizeF(points);
    f.setBold(bold);
    return QFont(f, device);
}

std::optional<QByteArray> pdfOf(const QString& title, int resolution,
                                const std::function<bool(QPagedPaintDevice&)>& print) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(resolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(title);
        writer.setCreator("VEXA-cm");
        if (!print(writer)) return std::nullopt;
    }
    // The writer's block has ended by now, so the PDF is finished before its bytes are read.
    return buffer.data();
}

}  // namespace report
