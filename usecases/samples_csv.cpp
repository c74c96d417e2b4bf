#include "usecases/samples_csv.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <cstring>
#include <string_view>

#include "color/formula.h"
#include "color/shade_sort.h"
#include "color/verdicts.h"
#include "store/csv_field.h"
#include "store/file_write.h"
#include "store/number_text.h"
#include "store/project_file.h"
#include "store/sample_date.h"
#include "text/text.h"

namespace usecases {
namespace {

// The name as UTF-8: its bytes where they are plain, else read as GBK.
std::string utf8Name(const store::Sample& s) {
    const std::string_view plain = plainSampleName(s);
    return plain.empty() ? text::fromGbk(s.name).toStdString() : std::string(plain);
}

// A value that does not exist for the sample is an empty cell.
std::string csvValue(double value, int decimals) {
    return std::isnan(value) ? std::string() : color::valueText(value, decimals);
}

// The colour space's columns: every quantity with its standard's value and the difference, the
// words that judge, the difference the verdict is by and the verdict; for whiteness whether the
// CIE formula applies. Numbers stay plain numbers for a spreadsheet.
std::string spaceHeader(color::ColourSpace space, const color::CtrlRecord& ctrl) {
    std::string line;
    for (const color::SpaceQuantity& q : color::spaceQuantities(store::Sample{}, space, ctrl)) {
        line += "," + q.name;
        if (q.hasStandard) line += ",标准" + q.name + "," + q.differenceName;
        if (q.word) line += "," + q.differenceName + "判定";
    }
    if (space == color::ColourSpace::Whiteness) line += ",CIE白度适用范围";
    return line + "," + color::formulaName(color::formulaChoice(ctrl)) + ",判定";
}

void appendSpaceRow(std::string& csv, const store::Sample& s, color::ColourSpace space,
                    const color::CtrlRecord& ctrl) {
    bool outside = false;
    for (const color::SpaceQuantity& q : color::spaceQuantities(s, space, ctrl)) {
        csv += ',' + csvValue(q.sample, q.decimals);
        if (q.hasStandard) {
            csv += ',' + csvValue(q.standard, q.decimals);
            csv += ',' + csvValue(q.difference, q.decimals);
        }
        if (q.word) csv += ',' + color::quantityWord(q);
        outside = outside || q.outOfRange;
    }
    if (space == color::ColourSpace::Whiteness) {
        csv += ',';
        csv += outside ? color::kOutOfRangeMark : "适用";
    }
    csv += ',' + color::valueText(color::totalDifference(s, color::formulaChoice(ctrl)), 2);
    csv += ',';
    csv += color::verdictUtf8(color::totalVerdict(s, ctrl));
}

std::string header(const SamplesCsv& r) {
    // UTF-8 with a byte-order mark, so spreadsheet programs read the Chinese right.
    std::string csv = "\xEF\xBB\xBF序号,样品,时间";
    if (r.space) {
        csv += spaceHeader(*r.space, *r.ctrl);
    } else {
        // The project header's titles of the 35 values (its first two, 样品 and 时间, are above).
        const QStringList titles =
            text::fromGbk(store::btstr()).split(' ', Qt::SkipEmptyParts).mid(2);
        for (const QString& title : titles)
            csv += "," + title.toStdString();
        if (r.formulaColumns)
            csv += "," + color::formulaName(color::formulaChoice(*r.ctrl)) + ",判定";
    }
    if (r.named) csv += ",标准";
    return csv + "," + color::kShadeTitle + "\r\n";
}

}  // namespace

std::string_view plainSampleName(const store::Sample& s) {
    const std::string_view name(s.name, strnlen(s.name, store::kNameMaxBytes));
    for (const char c : name) {
        if (c <= ' ' || c >= 0x7F || c == '\\') return {};
    }
    return name;
}

bool writeSamplesCsv(const std::string& path, const SamplesCsv& r) {
    if (!r.ctrl) return false;
    const color::ShadeSorting shadeSorting = color::shadeSorting(*r.ctrl, r.shadeBlock);
    const color::FormulaChoice formula = color::formulaChoice(*r.ctrl);
    std::string csv = header(r);
    // The rows go to the file piece by piece; the header is the first piece.
    std::size_t next = 0;
    bool headerGiven = false;
    const auto rows = [&](std::string_view& piece) {
        if (!headerGiven) {
            headerGiven = true;
            piece = csv;
            return true;
        }
        csv.clear();
        for (; next < r.samples.size() && csv.size() < kWrittenPieceBytes; ++next) {
            const int k = r.samples[next];
            if (k < 1 || static_cast<std::size_t>(k) > r.table.size()) continue;
            const store::Sample& s = r.table[static_cast<std::size_t>(k - 1)];
            csv += std::to_string(k);
            csv += ',';
            csv += store::csvField(utf8Name(s));
            csv += ',';
            store::appendSampleDate(csv, s);
            if (r.space) {
                appendSpaceRow(csv, s, *r.space, *r.ctrl);
            } else {
                for (const store::StoredValue& value : store::storedValues()) {
                    csv += ',';
                    store::appendFixed(csv, s.*value.field, value.decimals);
                }
                if (r.formulaColumns) {
                    csv += ',';
                    store::appendFixed(csv, color::totalDifference(s, formula), 2);
                    csv += ",";
                    csv += color::verdictUtf8(color::totalVerdict(s, *r.ctrl));
                }
            }
            // The last columns: the library standard's name where there is one, the shade code.
            if (r.named) csv += "," + store::csvField(color::standardNameFor(s, &*r.named));
            csv += "," + color::shadeCodeOf(s, shadeSorting) + "\r\n";
        }
        piece = csv;
        return true;
    };
    return store::replaceFileWith(path, rows);
}

}  // namespace usecases
