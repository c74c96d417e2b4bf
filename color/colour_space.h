// The four colour spaces the operator chooses between (色度空间选择) and what each shows of a
// sample: its values, its standard's, their differences and the words that judge them. One
// function gives them to the detail view, the table, the graph, both reports, the export and
// vexa-cli, so a value reads the same wherever it is shown.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "color/formula.h"
#include "color/settings_record.h"
#include "color/verdicts.h"
#include "store/sample.h"

namespace color {

enum class ColourSpace { Cie1976, Hunter, Chromaticity, Whiteness };
inline constexpr std::array<ColourSpace, 4> kColourSpaces = {
    ColourSpace::Cie1976, ColourSpace::Hunter, ColourSpace::Chromaticity, ColourSpace::Whiteness};

// The box's caption ("CIE1976(国际米制)", "亨特空间", "色品坐标", "白度").
std::string_view spaceTitle(ColourSpace space);
// The word vexa-cli and vexa-cm.ini name it by: cie, hunter, xy, white.
std::string_view spaceKey(ColourSpace space);
std::optional<ColourSpace> spaceFromKey(std::string_view key);

// One quantity of a sample in a space. A value that does not exist for this sample (no
// yellowness of a black, the whiteness index of the other hue) is not a number.
struct SpaceQuantity {
    std::string name;     // "W10": column titles and fields
    std::string meaning;  // "CIE白度": what an operator calls it, where the name is not enough
    int decimals = 2;
    double sample = 0;
    bool hasStandard = false;  // the standard's value and the difference exist
    double standard = 0;
    std::string differenceName;  // "dW10"
    double difference = 0;
    // The word that judges the difference (a direction, 白度低), where the space judges it.
    std::optional<Verdict> word;
    bool beyondCast = false;  // the difference lies beyond its cast limit too: 超差
    bool outOfRange = false;  // CIE whiteness and tint of a sample they are not meant for
};

// Every quantity `space` shows of `sample`, judged by `ctrl`'s tolerances.
std::vector<SpaceQuantity> spaceQuantities(const store::Sample& sample, ColourSpace space,
                                           const CtrlRecord& ctrl);

// The direction words of a sample that did not pass, as the detail view of `space` shows its
// components: the Hunter differences' words in the Hunter space, the CIE ones elsewhere (see
// failedDirections), 白度低 where its whiteness failed.
Directions spaceDirections(const store::Sample& sample, const CtrlRecord& ctrl, ColourSpace space);

// The mark of a value outside the range its formula is meant for.
inline constexpr const char* kOutOfRangeMark = "超出适用范围";

// A value as every text shows it: fixed to its decimals ("0.00", never "-0.00"), "-" where it
// does not exist.
std::string valueText(double value, int decimals);
// The sample's value with the mark when it is out of range ("61.20 超出适用范围").
std::string markedValueText(const SpaceQuantity& quantity);

// The space's quantities after its first three, in one line ("C* 1.35  h° 163.61  dC* 0.02
// …"), and for Hunter and chromaticity first the standard's three ("标准 L(H) 91.00 …"): what
// the detail view shows under its fields.
std::string furtherValuesLine(const std::vector<SpaceQuantity>& quantities, ColourSpace space);
// A quantity's note: its judging word ("偏亮 超差" beyond its cast limit), and the out-of-range
// mark ("白度低 超出适用范围").
std::string quantityNote(const SpaceQuantity& quantity);
// The judging word alone as every text shows it ("偏亮", "偏亮 超差"); empty without one.
std::string quantityWord(const SpaceQuantity& quantity);

// The columns a list of samples shows in a space (the table, the batch report, vexa-cli show,
// stats and export): the space's main values, their differences, and last the difference the
// total verdict is by (named by its formula), so the verdict stands beside its value.
struct ListColumn {
    std::string name;
    int decimals = 2;
    int quantity = -1;        // index into spaceQuantities; -1 for the judged difference
    bool difference = false;  // the quantity's difference rather than its value
};
std::vector<ListColumn> listColumns(ColourSpace space, const FormulaChoice& formula);
// The value of one column for `sample`, from the same quantities.
double columnValue(const store::Sample& sample, ColourSpace space, const ListColumn& column,
                   const CtrlRecord& ctrl);
// All columns' values at once (one computation of the space's quantities).
std::vector<double> columnValues(const store::Sample& sample, ColourSpace space,
                                 const std::vector<ListColumn>& columns, const CtrlRecord& ctrl);
// Whether a column's value carries the out-of-range mark for this sample.
bool columnOutOfRange(const store::Sample& sample, ColourSpace space, const ListColumn& column,
                      const CtrlRecord& ctrl);

}  // namespace color
