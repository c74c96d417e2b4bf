// A report document of our own: text runs with a face, a size, bold, a colour and an alignment,
// arranged in lines, and a page footer with left, centre and right texts. It lays itself out on
// pages of any printer (a PDF file included) and replaces the page tags "<shortdate>",
// "<longdate>", "<time>" and "<pagenofm>", in the footer and the body, as it prints.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

class QPagedPaintDevice;

namespace report {

class ReportDocument {
  public:
    enum class Alignment { Left, Centre };

    struct TextState {
        QString face = "宋体";
        double points = 12;
        bool bold = false;
        QColor colour = Qt::black;
        Alignment alignment = Alignment::Left;
        QColor fill;  // valid: the run's text stands on a box of this colour (a colour swatch)
    };
    struct Run {
        QString text;
        TextState state;
    };
    struct Line {
        std::vector<Run> runs;  // empty: an empty line
    };

    // The page footer.
    void setFooter(const QString& left, const QString& centre, const QString& right);
    QString footerLeft() const { return footer_[0]; }
    QString footerCentre() const { return footer_[1]; }
    QString footerRight() const { return footer_[2]; }

    // The text state for everything appended afterwards.
    void setFace(const QString& face) { state_.face = face; }
    void setSize(double points) { state_.points = points; }
    void setBold(bool bold) { state_.bold = bold; }
    void setColour(const QColor& colour) { state_.colour = colour; }
    void setAlignment(Alignment alignment) { state_.alignment = alignment; }
    void setFill(const QColor& fill) { state_.fill = fill; }  // QColor(): none
    const TextState& state() const { return state_; }

    // Text at the current position of the current line.
    void appendText(const QString& text);
    // Text, then the line ends.
    void appendLine(const QString& text);
    // Ends the current line; on a line without text this leaves an empty line.
    void newLine();

    // The lines so far; the last is the current line.
    const std::vector<Line>& lines() const { return lines_; }

    // Lays the document out on the pages of a printer or a PDF writer and prints it; the time
    // stands in the page tags. False when the device cannot be drawn on.
    bool print(QPagedPaintDevice& device,
               const QDateTime& time = QDateTime::currentDateTime()) const;
    // The document as the bytes of an A4 PDF file, made in memory; nothing when it cannot be
    // drawn.
    std::optional<QByteArray> pdf(const QString& title,
                                  const QDateTime& time = QDateTime::currentDateTime()) const;

    // A footer text with its page tags replaced.
    static QString expandTags(const QString& text, const QDateTime& time, int page, int pages);

  private:
    TextState state_;
    std::vector<Line> lines_{Line{}};
    QString footer_[3];
};

}  // namespace report
