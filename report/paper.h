// What every printed document shares: its type face at a size on the device it is drawn on, and
// the document made as the bytes of an A4 PDF file in memory.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPaintDevice;

namespace report {

// 宋体 at `points`, measured on `device`.
QFont paperFont(double points, bool bold, QPaintDevice* device);

// A4 at `resolution` dots per inch, titled `title`, drawn by `print`; nothing when it cannot draw.
std::optional<QByteArray> pdfOf(const QString& title, int resolution,
                                const std::function<bool(QPagedPaintDevice&)>& print);

}  // namespace report
