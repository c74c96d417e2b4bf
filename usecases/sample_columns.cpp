#include "usecases/sample_columns.h"

#include <QString>
#include <QStringList>
#include <cmath>

#include "color/formula.h"
#include "store/number_text.h"
#include "store/project_file.h"
#include "store/sample_date.h"
#include "text/core_words.h"
#include "text/text.h"

namespace usecases {
namespace {

// The name as UTF-8: its bytes where they are plain, else read as GBK.
std::string utf8Name(const store::Sample& s) {
    const std::string_view plain = plainSampleName(s);
    return plain.empty() ? text::fromGbk(s.name).toStdString() : std::string(plain);
}

// The next cell of the row, its strings' room kept from the row before.
SampleCell& next(std::vector<SampleCell>& cells, std::size_t& at, SampleCell::Kind kind) {
    if (at == cells.size()) cells.emplace_back();
    SampleCell& cell = cells[at++];
    cell.kind = kind;
    cell.text.clear();
    cell.decimals = 0;
    cell.verdict.reset();
    return cell;
}

void number(std::vector<SampleCell>& cells, std::size_t& at, double value, int decimals,
            bool spaceValue) {
    SampleCell& cell = next(cells, at, SampleCell::Kind::Number);
    cell.decimals = decimals;
    // A value that does not exist for the sample is an empty cell.
    if (spaceValue) {
        if (!std::isnan(value)) cell.text = color::valueText(value, decimals);
    } else {
        store::appendFixed(cell.text, value, decimals);
    }
}

void word(std::vector<SampleCell>& cells, std::size_t& at, std::string_view text,
          std::optional<color::Verdict> verdict = std::nullopt) {
    SampleCell& cell = next(cells, at, SampleCell::Kind::Word);
    cell.text = text;
    cell.verdict = verdict;
}

}  // namespace

std::vector<std::string> sampleColumnTitles(const SamplesCsv& r) {
    std::vector<std::string> titles = {"序号", "样品", "时间"};
    if (r.space) {
        // Every quantity with its standard's value and the difference, the words that judge,
        // the difference the verdict is by and the verdict; for whiteness whether the CIE
        // formula applies.
        for (const color::SpaceQuantity& q :
             color::spaceQuantities(store::Sample{}, *r.space, *r.ctrl)) {
            titles.push_back(q.name);
            if (q.hasStandard) {
                titles.push_back("标准" + q.name);
                titles.push_back(q.differenceName);
            }
            if (q.word) titles.push_back(q.differenceName + "判定");
        }
        if (*r.space == color::ColourSpace::Whiteness) titles.push_back("CIE白度适用范围");
        titles.push_back(color::formulaName(color::formulaChoice(*r.ctrl)));
        titles.push_back("判定");
    } else {
        // The project header's titles of the 35 values (its first two, 样品 and 时间, are above).
        const QStringList stored =
            text::fromGbk(store::btstr()).split(' ', Qt::SkipEmptyParts).mid(2);
        for (const QString& title : stored)
            titles.push_back(title.toStdString());
        if (r.formulaColumns) {
            titles.push_back(color::formulaName(color::formulaChoice(*r.ctrl)));
            titles.push_back("判定");
        }
    }
    if (r.named) titles.push_back("标准");
    titles.push_back(color::kShadeTitle);
    // An English header where it is asked for (programs read today's Chinese one): each title's
    // words in English, a word joined to a name ("标准L*", "dL*判定") set apart by a blank.
    if (r.wording == text::Wording::English) {
        for (std::string& title : titles) {
            if (title.rfind("标准", 0) == 0 && title.size() > 6) title.insert(6, " ");
            const std::size_t verdict = title.rfind("判定");
            if (verdict != std::string::npos && verdict > 0 && title.size() == verdict + 6)
                title.insert(verdict, " ");
            title = text::coreTextIn(text::Wording::English, title).toStdString();
        }
    }
    return titles;
}

bool ChosenSamples::next(const store::Sample*& sample, int& k) {
    sample = nullptr;
    if (!r_.pieces) {
        // From the table: each listed sample it holds, in the list's order.
        while (next_ < r_.samples.size()) {
            k = r_.samples[next_++];
            if (k >= 1 && static_cast<std::size_t>(k) <= r_.table.size()) {
                sample = &r_.table[static_cast<std::size_t>(k - 1)];
                return true;
            }
        }
        return true;
    }
    // From the pieces: each sample as it comes, given where it is the next one listed.
    while (next_ < r_.samples.size() && !ended_) {
        if (inPiece_ == piece_.size()) {
            if (!r_.pieces(piece_)) return false;
            inPiece_ = 0;
            ended_ = piece_.empty();
            continue;
        }
        const store::Sample& s = piece_[inPiece_++];
        if (++number_ != r_.samples[next_]) continue;
        ++next_;
        sample = &s;
        k = number_;
        return true;
    }
    return true;
}

SampleRowMaker::SampleRowMaker(const SamplesCsv& r)
    : r_(r),
      shadeSorting_(color::shadeSorting(*r.ctrl, r.shadeBlock)),
      formula_(color::formulaChoice(*r.ctrl)) {}

void SampleRowMaker::cells(const store::Sample& s, int k, std::vector<SampleCell>& cells) const {
    std::size_t at = 0;
    SampleCell& position = next(cells, at, SampleCell::Kind::Number);
    position.text = std::to_string(k);
    next(cells, at, SampleCell::Kind::Name).text = utf8Name(s);
    store::appendSampleDate(next(cells, at, SampleCell::Kind::Date).text, s);
    const color::CtrlRecord& ctrl = *r_.ctrl;
    if (r_.space) {
        bool outside = false;
        for (const color::SpaceQuantity& q : color::spaceQuantities(s, *r_.space, ctrl)) {
            number(cells, at, q.sample, q.decimals, true);
            if (q.hasStandard) {
                number(cells, at, q.standard, q.decimals, true);
                number(cells, at, q.difference, q.decimals, true);
            }
            if (q.word)
                word(cells, at, color::quantityWord(q),
                     q.beyondCast ? color::Verdict::OutOfTolerance : *q.word);
            outside = outside || q.outOfRange;
        }
        if (*r_.space == color::ColourSpace::Whiteness)
            word(cells, at, outside ? color::kOutOfRangeMark : "适用");
        number(cells, at, color::totalDifference(s, formula_), 2, true);
        const color::Verdict verdict = color::totalVerdict(s, ctrl);
        word(cells, at, color::verdictUtf8(verdict), verdict);
    } else {
        for (const store::StoredValue& value : store::storedValues())
            number(cells, at, s.*value.field, value.decimals, false);
        if (r_.formulaColumns) {
            number(cells, at, color::totalDifference(s, formula_), 2, false);
            const color::Verdict verdict = color::totalVerdict(s, ctrl);
            word(cells, at, color::verdictUtf8(verdict), verdict);
        }
    }
    // The last columns: the library standard's name where there is one, the shade code.
    if (r_.named)
        next(cells, at, SampleCell::Kind::Name).text = color::standardNameFor(s, &*r_.named);
    word(cells, at, color::shadeCodeOf(s, shadeSorting_));
    cells.resize(at);
}

}  // namespace usecases
