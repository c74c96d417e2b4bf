// The batch report: a header with the project, the standard the samples were judged against, the
// tolerances, the formula and the colour space, repeated on every page; one line per sample
// (number, name, date, the columns the colour space lists — for CIE1976 L*, a*, b*, dL*, da*,
// db*, dE* — the chosen formula's difference where it is not the last, the verdict in its
// colour, the 555 shade code); the statistics block and the shade groups at the end; "第 n 页 / 共
// N 页" at the foot of every page.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

#include "color/batch_statistics.h"
#include "color/named_standard.h"
#include "color/settings_record.h"
#include "color/shade_sort.h"
#include "color/verdicts.h"
#include "report/attestation.h"
#include "store/sample.h"
#include "text/language.h"

class QPagedPaintDevice;

namespace report {

class BatchReport {
  public:
    // The samples table[r] for r in `records` (0-based) of the project at `projectPath`, judged
    // by `ctrl`, their shade codes cut by `shadeBlock` (0: two thirds of the pass limit).
    // Everything is taken at once: the table may change after. The captions and words as
    // `wording` gives them; names and numbers as they are.
    BatchReport(const QString& projectPath, std::span<const store::Sample> table,
                std::span<const int> records, const color::CtrlRecord& ctrl,
                color::ColourSpace space = color::ColourSpace::Cie1976,
                const color::NamedStandard* named = nullptr, double shadeBlock = 0,
                const Attestation& attestation = {},
                text::Wording wording = text::Wording::Chinese);

    int sampleCount() const { return sampleCount_; }
    // The standards the listed samples were judged against, as texts name them, in the order
    // they first appear.
    const QStringList& judgedStandards() const { return judgedStandards_; }
    const color::BatchStatistics& statistics() const { return statistics_; }

    // Lays the report out on the device's pages and draws it. False when it cannot draw.
    bool print(QPagedPaintDevice& device,
               const QDateTime& time = QDateTime::currentDateTime()) const;
    // The report as the bytes of an A4 PDF file.
    std::optional<QByteArray> pdf(const QDateTime& time = QDateTime::currentDateTime()) const;
    // How many pages it takes on an A4 page (as pdf() lays it out).
    int pageCount() const;

  private:
    struct Row {
        int number;
        QString name, date;
        std::vector<double> values;
        std::vector<bool> marked;  // out of the range its formula is meant for
        color::Verdict verdict;
        QString shadeCode;  // 555 shade sorting
        QString standard;   // not empty: the line naming the standard of the samples after it
    };
    // The sizes of a page on a device: fonts, line heights, the header and the foot, and how
    // many sample lines a page holds. Sets the device's margins.
    struct Geometry;
    // Which page every line goes on, planned once for counting and for drawing.
    struct PagePlan {
        int rowsPerPage = 1;
        bool statisticsOnOwnPage = false;  // the block stays whole: it goes on a page of its own
        int pages = 1;
    };
    Geometry measure(QPagedPaintDevice& device) const;
    PagePlan plan(const Geometry& geometry) const;
    // The header's lines under the title: project, standard, tolerances, formula.
    QStringList headerLines() const;
    // "判定所用标准: …": the one standard the samples were judged against (and the box's where
    // it differs), or that there were several.
    QString judgedStandardLine() const;
    // The shade groups at the end: a title line, then each code with its count and samples
    // (long lists go on over more lines).
    QStringList shadeGroupLines() const;
    bool draw(QPagedPaintDevice& device, const Geometry& geometry, const PagePlan& pages,
              const QDateTime& time) const;

    // A caption in the report's wording; a text the core composed, its words in that wording.
    QString say(const char* source) const;
    QString core(const std::string& composed) const;

    text::Wording wording_;
    QString projectPath_;
    color::CtrlRecord ctrl_;
    color::FormulaChoice formula_;
    color::ColourSpace space_;
    int quantities_ = 0;     // the value columns
    std::vector<Row> rows_;  // the samples, and the standards' lines between them
    int sampleCount_ = 0;
    QStringList judgedStandards_;
    std::vector<color::Lab> judgedLabs_;  // the L*a*b* of each, in the same order
    color::ShadeSorting shadeSorting_;
    // The shade groups, then who tested and the signatures: the report's last lines.
    QStringList closingLines_;
    int testerLineIndex_ = 0;  // the 测试人 line among them
    color::BatchStatistics statistics_;
};

}  // namespace report
