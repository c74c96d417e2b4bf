#include "report/report_content.h"

#include <QCoreApplication>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <new>

#include "color/display_colour.h"
#include "color/formula.h"
#include "color/limits.h"
#include "color/verdicts.h"
#include "color/whiteness.h"
#include "store/sample_date.h"
#include "text/core_words.h"
#include "text/text.h"
#include "text/verdict_word.h"

namespace report {
namespace {

using Alignment = report::ReportDocument::Alignment;

void newLines(report::ReportDocument& d, int count) {
    for (int i = 0; i < count; ++i)
        d.newLine();
}

// A caption of the report as its wording gives it ("测试报告", "Test Report", "测试报告 Test
// Report").
QString say(text::Wording w, const char* source) {
    return text::worded(w, "report", source);
}

// The verdict of row 23: the word, and after a cast or out of tolerance the direction words of
// the components outside their tolerance (or the largest component's, said to be only that),
// each followed by two tabs; every piece its own run.
void appendVerdict(report::ReportDocument& d, const store::Sample& s, const color::CtrlRecord& ctrl,
                   color::ColourSpace space, text::Wording w) {
    const color::Verdict verdict = color::totalVerdict(s, ctrl);
    if (verdict == color::Verdict::Pass) {
        d.appendText(text::verdictWordIn(w, verdict));
        return;
    }
    d.appendText(text::verdictWordIn(w, verdict) + "\t\t");
    // The words the detail view shows: only components outside their tolerance.
    const color::Directions directions = color::spaceDirections(s, ctrl, space);
    const QString largestOnly =
        directions.largestOnly
            ? say(w, QT_TRANSLATE_NOOP("report", "（各分量均在容差内，此为最大分量）"))
            : QString();
    for (std::size_t i = 0; i < directions.words.size(); ++i) {
        const std::string word =
            color::componentWordUtf8(directions.words[i], directions.beyondCast[i]);
        d.appendText(text::coreTextIn(w, word) + largestOnly + "\t\t");
    }
}

// How many of a space's quantities its lines of values, differences and standard carry: the
// three of a colour space, W10, T10, YI and R457 of whiteness.
std::size_t mainQuantities(color::ColourSpace space) {
    return space == color::ColourSpace::Whiteness ? 4 : 3;
}

enum class Part { Sample, Difference, Standard };

// The size of the lines set into the report's empty lines: small enough that the page holds
// what it held, large enough to read.
constexpr double kSmallPoints = 10;

// "L*=93.10   a*=-0.79   b*=0.31" from the space's quantities [from, to): the sample's values,
// their differences or the standard's; a value the CIE formula is not meant for is marked.
QString quantityLine(const std::vector<color::SpaceQuantity>& quantities, std::size_t from,
                     std::size_t to, Part part, text::Wording w) {
    QStringList items;
    for (std::size_t i = from; i < to && i < quantities.size(); ++i) {
        const color::SpaceQuantity& q = quantities[i];
        if (part != Part::Sample && !q.hasStandard) continue;
        const double value = part == Part::Sample       ? q.sample
                             : part == Part::Difference ? q.difference
                                                        : q.standard;
        if (std::isnan(value)) continue;
        QString item = text::coreTextIn(w, (part == Part::Difference ? q.differenceName : q.name) +
                                               "=" + color::valueText(value, q.decimals));
        if (part == Part::Sample && q.outOfRange)
            item += QString("（%1）").arg(text::coreWordIn(w, color::kOutOfRangeMark));
        items << item;
    }
    return items.join("   ");
}

// The report's rows in order, section by section; the numbers are its rows. The text state
// carries from one section to the next, as it does from row to row.

// Rows 1-9: the title, the sample's name and date.
void appendTitleAndSample(ReportDocument& d, const store::Sample& s, const QString& webAddress,
                          text::Wording w) {
    d.setFooter("<shortdate>", webAddress, "<pagenofm>");
    d.setFace("宋体");
    d.setSize(24);
    d.setBold(true);
    d.setColour(Qt::black);
    d.setAlignment(Alignment::Centre);

    newLines(d, 2);                                                 // 1
    d.appendLine(say(w, QT_TRANSLATE_NOOP("report", "测试报告")));  // 2
    newLines(d, 3);                                                 // 3
    d.setSize(16);
    d.setAlignment(Alignment::Left);
    d.appendText(say(w, QT_TRANSLATE_NOOP("report", "样品名称:")));  // 4
    d.setSize(14);
    d.setBold(false);
    d.appendText(text::fromGbk(s.name));  // 5
    newLines(d, 3);                       // 6
    d.setBold(true);
    d.appendText(say(w, QT_TRANSLATE_NOOP("report", "采样时间: ")));  // 7
    d.setBold(false);
    d.appendText(QString::fromStdString(store::sampleDate(s)));  // 8
    newLines(d, 2);                                              // 9
}

// Rows 10-17: the measured values.
void appendTestData(ReportDocument& d, const store::Sample& s,
                    const std::vector<color::SpaceQuantity>& quantities, color::ColourSpace space,
                    text::Wording w) {
    d.setSize(16);
    d.setBold(true);
    d.appendText(say(w, QT_TRANSLATE_NOOP("report", "测试数据:")));  // 10
    d.newLine();                                                     // 11
    d.setAlignment(Alignment::Centre);
    d.appendText(QString::asprintf("X=%3.2f   Y=%3.2f   Z=%3.2f", s.X, s.Y, s.Z));  // 12
    d.newLine();                                                                    // 13
    d.appendText(QString::asprintf("x=%0.4f   y=%0.4f", s.x, s.y));                 // 14
    newLines(d, 2);                                                                 // 15
    if (space == color::ColourSpace::Cie1976) {
        d.appendText(QString::asprintf("L*=%3.2f   a*=%3.2f   b*=%3.2f", s.Lstar, s.astar,
                                       s.bstar));  // 16
        // Chroma and hue in the line the report keeps empty after it, a size smaller so the
        // page holds what it held.
        d.newLine();
        d.setSize(kSmallPoints);
        d.appendText(quantityLine(quantities, 3, 5, Part::Sample, w));
        d.setSize(16);
        d.newLine();  // 17
        return;
    }
    d.appendText(quantityLine(quantities, 0, mainQuantities(space), Part::Sample, w));  // 16
    newLines(d, 2);                                                                     // 17
}

// Rows 18-23: the differences and the verdict; judged by another formula than the meter's dE*,
// that formula's difference and every formula's.
void appendAnalysis(ReportDocument& d, const store::Sample& s, const color::CtrlRecord& ctrl,
                    const std::vector<color::SpaceQuantity>& quantities, color::ColourSpace space,
                    text::Wording w) {
    d.setAlignment(Alignment::Left);
    d.appendText(say(w, QT_TRANSLATE_NOOP("report", "分析结果:")));  // 18
    d.newLine();                                                     // 19
    d.setAlignment(Alignment::Centre);
    if (space == color::ColourSpace::Cie1976) {
        d.appendText(QString::asprintf("dL*=%3.2f   da*=%3.2f   db*=%3.2f", s.dLstar, s.dastar,
                                       s.dbstar));  // 20
        // The chroma and hue differences, and the staining scale where colour fastness is
        // tested (a grey-scale rating read to one decimal), in the line kept empty after it.
        d.newLine();
        d.setSize(kSmallPoints);
        d.appendText(quantityLine(quantities, 3, 5, Part::Difference, w) + "   " +
                     quantityLine(quantities, 6, quantities.size(), Part::Sample, w));
        d.setSize(16);
        d.newLine();  // 21
    } else {
        d.appendText(
            quantityLine(quantities, 0, mainQuantities(space), Part::Difference, w));  // 20
        newLines(d, 2);                                                                // 21
    }
    // Judged by another formula than the meter's dE*, the report names it and gives every
    // formula's difference; with dE* it reads as it always has.
    const color::FormulaChoice formula = color::formulaChoice(ctrl);
    const bool otherFormula = formula.formula != color::Formula::MeterDE;
    const QString formulaName = QString::fromStdString(color::formulaName(formula));
    if (otherFormula) {
        d.appendText(QString("%1=%2 ")
                         .arg(formulaName)
                         .arg(color::totalDifference(s, formula), 0, 'f', 2));  // 22
    } else {
        d.appendText(QString::asprintf("dE*=%3.2f ", s.dEstar));  // 22
    }
    appendVerdict(d, s, ctrl, space, w);  // 23
    if (otherFormula) {
        const color::SampleDifferences all = color::sampleDifferences(s, formula);
        d.newLine();  // directly under the verdict: the page keeps its room
        d.appendText(text::coreTextIn(w, color::differencesRow(all, "=", formula.formula)));
    }
}

// The sample and its standard as colour swatches side by side, as the detail view shows them,
// each named with its sRGB value.
void appendSwatches(ReportDocument& d, const store::Sample& s, text::Wording w) {
    d.setSize(14);
    d.appendText("\t\t" + say(w, QT_TRANSLATE_NOOP("report", "色样:")) + "  ");
    const struct {
        const char* what;
        color::Lab lab;
    } swatches[] = {{QT_TRANSLATE_NOOP("report", "样品"), color::sampleLab(s)},
                    {QT_TRANSLATE_NOOP("report", "标准"), color::standardLab(s)}};
    for (const auto& swatch : swatches) {
        const color::DisplayColour shown = color::displayColour(swatch.lab);
        d.setFill(QColor::fromRgb(static_cast<QRgb>(shown.rgb())));
        d.setColour(swatch.lab.L > 55 ? QColor(0x20, 0x20, 0x20) : QColor(0xF4, 0xF4, 0xF4));
        d.appendText(QString("      %1      ").arg(say(w, swatch.what)));
        d.setFill(QColor());
        d.setColour(Qt::black);
        d.appendText(
            QString(" %1    ").arg(QString::fromStdString(color::displayColourText(shown))));
    }
    d.setSize(14);
}

// Rows 24-31: the standard the sample was judged against, and the tolerances.
void appendStandardAndLimits(ReportDocument& d, const store::Sample& s,
                             const color::CtrlRecord& ctrl,
                             const std::vector<color::SpaceQuantity>& quantities,
                             color::ColourSpace space, const color::NamedStandard* named,
                             text::Wording w) {
    const color::FormulaChoice formula = color::formulaChoice(ctrl);
    const bool otherFormula = formula.formula != color::Formula::MeterDE;
    const QString formulaName = QString::fromStdString(color::formulaName(formula));
    newLines(d, 3);  // 24
    d.setAlignment(Alignment::Left);
    d.appendText(say(w, QT_TRANSLATE_NOOP("report", "标准对比数据:")));  // 25
    d.setSize(14);
    d.setBold(false);
    d.appendText("\t\t");  // 26
    // The standard the sample's differences were computed against (the meter's, or the one of
    // the last recalculation), not whatever stands in the standard fields now.
    d.appendText(QString::asprintf("L*=%3.2f   a*=%3.2f   b*=%3.2f", s.Lstar - s.dLstar,
                                   s.astar - s.dastar, s.bstar - s.dbstar));  // 27
    // The library standard it is, where the sample was judged against one.
    if (const std::string name = color::standardNameFor(s, named); !name.empty())
        d.appendText("   " + QString::fromStdString(name));
    d.newLine();
    // The standard in the chosen space too.
    if (space != color::ColourSpace::Cie1976) {
        d.appendText("\t\t" +
                     quantityLine(quantities, 0, mainQuantities(space), Part::Standard, w));
        d.newLine();
    }
    appendSwatches(d, s, w);
    newLines(d, 2);  // 28
    d.setBold(true);
    d.appendText(say(w, QT_TRANSLATE_NOOP("report", "判断条件:")));  // 29
    d.setBold(false);
    d.appendText("\t\t\t\t");  // 30
    if (otherFormula) {
        d.appendText(text::coreTextIn(
            w, color::totalLimitsText(ctrl, formulaName.toStdString(), "   ")));  // 31
        d.newLine();
        d.appendText("\t\t\t\t\t\t" + QString::fromStdString(color::formulaFactors(formula)));
    } else {
        d.appendText(text::coreTextIn(
            w, QString::asprintf("合格(dE*<%3.2f)   偏色(%3.2f<dE*<%3.2f)   超差(dE*>%3.2f)",
                                 ctrl.dEPass, ctrl.dEPass, ctrl.dECast, ctrl.dECast)
                   .toStdString()));  // 31
    }
    // A whiteness tolerance judges every sample too.
    if (const std::string whiteness = color::whitenessToleranceText(ctrl); !whiteness.empty()) {
        d.newLine();
        d.appendText("\t\t\t\t\t\t" + say(w, QT_TRANSLATE_NOOP("report", "白度:")) + " " +
                     text::coreTextIn(w, whiteness));
    }
}

// Rows 32-37: how the meter measures.
void appendTestConditions(ReportDocument& d, text::Wording w) {
    newLines(d, 2);  // 32
    d.setSize(16);
    d.setBold(true);
    d.appendText(say(w, QT_TRANSLATE_NOOP("report", "测试条件:")));  // 33
    d.setBold(false);
    d.appendText(say(w, QT_TRANSLATE_NOOP(
                            "report", "     0/d 照明条件  D65光源  10°视场  符合CIE1976 ")));  // 34
    d.newLine();                                                                               // 35
    d.setSize(14);
    d.appendText(
        say(w, QT_TRANSLATE_NOOP("report", "               测试仪器(VEXA-60系列) ")));  // 36
    newLines(d, 3);                                                                     // 37
}

// The project's notes in the seven lines kept for them (row 39 and its empty lines).
constexpr int kNoteLines = 7;

// Row 38 and the notes, in the body's face; how many lines they took.
int appendNotes(ReportDocument& d, const QString& notes, text::Wording w) {
    d.setSize(16);
    d.setBold(true);
    d.appendLine(say(w, QT_TRANSLATE_NOOP("report", "备注:")));  // 38
    // The project's notes in the seven lines kept for them, in the body's face.
    int noteLines = 0;
    d.setSize(12);
    d.setBold(false);
    for (const QString& line : notes.split('\n')) {
        if (noteLines == kNoteLines || (notes.isEmpty())) break;
        d.appendLine("    " + line.trimmed());
        ++noteLines;
    }
    return noteLines;
}

// Rows 39-44: what is left of the notes' lines, the test's environment, the tester, the time.
// `extraLines`: the lines of text added above for the colour space and the whiteness
// tolerance; each takes two of the empty lines kept for the notes, so the page ends where it did.
// The signatures take the three empty lines under the tester (and more lines where there are
// more of them).
void appendSignature(ReportDocument& d, int noteLines, int extraLines,
                     const Attestation& attestation, text::Wording w) {
    d.setSize(16);
    d.setBold(true);
    newLines(d, std::max(0, kNoteLines - noteLines - 2 * extraLines));  // 39
    d.appendLine(
        say(w, QT_TRANSLATE_NOOP("report", "测试环境:           温度:        湿度:")));  // 40
    if (attestation.meterCheck.isEmpty()) {                                              // 41
        d.newLine();
    } else {
        d.setSize(12);
        d.appendLine(attestation.meterCheck);
        d.setSize(16);
    }
    d.appendLine(testerLine(attestation, w));  // 42
    const QStringList signatures = signatureLines(attestation, w);
    d.setSize(12);
    for (const QString& line : signatures)
        d.appendLine(line);
    d.setSize(16);
    newLines(d, std::max(0, 3 - static_cast<int>(signatures.size())));  // 43
    d.setBold(false);
    // A buyer's reading of the date: the ISO form where the month's name would be Chinese.
    d.appendLine(w == text::Wording::Chinese
                     ? QString("报告生成时间: <longdate> <time>")
                     : say(w, QT_TRANSLATE_NOOP("report", "报告生成时间:")) +
                           " <shortdate> <time>");  // 44
    d.setSize(12);
}

}  // namespace

QString webAddressFromText(std::string_view text) {
    // The first line, whatever its line end; a CR alone ends it too.
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    return text::fromGbk(line).trimmed();
}

QString makerWebAddress() {
    std::ifstream file("report.ini", std::ios::binary);
    std::string line;
    if (!file || !std::getline(file, line)) return {};
    return webAddressFromText(line);
}

std::unique_ptr<report::ReportDocument> buildReport(
    const store::Sample& s, const color::CtrlRecord& ctrl, const QString& webAddress,
    const QString& notes, color::ColourSpace space, const color::NamedStandard* named,
    const Attestation& attestation, text::Wording w) {
    std::unique_ptr<report::ReportDocument> document(new (std::nothrow) report::ReportDocument);
    if (!document) return nullptr;
    report::ReportDocument& d = *document;
    const std::vector<color::SpaceQuantity> quantities = color::spaceQuantities(s, space, ctrl);
    appendTitleAndSample(d, s, webAddress, w);
    appendTestData(d, s, quantities, space, w);
    appendAnalysis(d, s, ctrl, quantities, space, w);
    appendStandardAndLimits(d, s, ctrl, quantities, space, named, w);
    appendTestConditions(d, w);
    const int extraLines = (space != color::ColourSpace::Cie1976 ? 1 : 0) +
                           (color::whitenessToleranceSet(ctrl) ? 1 : 0);
    appendSignature(d, appendNotes(d, notes, w), extraLines, attestation, w);
    return document;
}

}  // namespace report
