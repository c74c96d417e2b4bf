/*
 * Turns a stored sample into the named, judged values of one colour space, and those into list
 * columns and text. A builder per space returns its quantities in a fixed order, and the rest of
 * the code relies on that order: `listed` picks columns by position, and `furtherValuesLine`
 * treats the first three as the main components. `listColumns` produces the columns once for a
 * list; `columnValues` then reads each sample through them. The columns therefore have to be used
 * with the space they were made for.
 */
#include "color/colour_space.h"

#include <cmath>

#include "color/calculation.h"
#include "color/differences.h"
#include "color/statistics.h"
#include "color/whiteness.h"
#include "store/number_text.h"

namespace color {
namespace {

// One row per space, searched in both directions: by space for the title or key, by key for the
// space. A space without a row would have an empty title and key.
struct SpaceNames {
    ColourSpace space;
    std::string_view title, key;
};
constexpr SpaceNames kSpaceNames[] = {
    {ColourSpace::Cie1976, "CIE1976(国际米制)", "cie"},
    {ColourSpace::Hunter, "亨特空间", "hunter"},
    {ColourSpace::Chromaticity, "色品坐标", "xy"},
    {ColourSpace::Whiteness, "白度", "white"},
};

// Leaves `hasStandard` false, which keeps `furtherValuesLine` from printing a difference for this
// quantity.
SpaceQuantity valueOnly(std::string name, std::string meaning, double sample, int decimals = 2) {
    SpaceQuantity q;
    q.name = std::move(name);
    q.meaning = std::move(meaning);
    q.sample = sample;
    q.decimals = decimals;
    return q;
}

// The difference is handed in and not computed here, because it need not be sample minus standard:
// the CIE hue row passes a metric ΔH*, and other rows pass the difference stored with the sample.
SpaceQuantity compared(std::string name, std::string meaning, double sample, double standard,
                       std::string differenceName, double difference, int decimals = 2) {
    SpaceQuantity q = valueOnly(std::move(name), std::move(meaning), sample, decimals);
    q.hasStandard = true;
    q.standard = standard;
    q.differenceName = std::move(differenceName);
    q.difference = difference;
    return q;
}

// The quantities in their order, each moved in (a list of them would copy every name: a
// listing of a million samples makes its quantities a million times).
template <typename... Quantity>
std::vector<SpaceQuantity> inOrder(Quantity&&... quantities) {
    std::vector<SpaceQuantity> q;
    // Reserving the exact number means no reallocation while the quantities are moved in.
    q.reserve(sizeof...(quantities));
    (q.push_back(std::forward<Quantity>(quantities)), ...);
    return q;
}

// The sample's value against the standard's, the difference sample minus standard.
SpaceQuantity against(std::string name, std::string meaning, double sample, double standard,
                      int decimals = 2) {
    // Has to be built before the call below, which moves `name` away.
    std::string differenceName = "d" + name;
    return compared(std::move(name), std::move(meaning), sample, standard,
                    std::move(differenceName), sample - standard, decimals);
}

// Positions matter here: 0 to 2 are L*, a*, b*, and 5 is dE*, which `listed` refers to by number.
// dH* is not the gap between the two hue angles shown: with chroma 10 on both sides, a standard at
// 350° and a sample at 10°, it is 2·10·sin(10°) ≈ 3.47, where plain subtraction would give −340.
std::vector<SpaceQuantity> cieQuantities(const store::Sample& s, const CtrlRecord& ctrl) {
    const Lab standard = standardLab(s);
    const ChromaHue standardCh = chromaHue(standard.a, standard.b);
    std::vector<SpaceQuantity> q = inOrder(
        compared("L*", "明度", s.Lstar, standard.L, "dL*", s.dLstar),
        compared("a*", "红绿", s.astar, standard.a, "da*", s.dastar),
        compared("b*", "黄蓝", s.bstar, standard.b, "db*", s.dbstar),
        compared("C*", "彩度", s.C, standardCh.C, "dC*", s.dC),
        // The metric hue difference, the shorter way round, as colourists read ΔH*.
        compared("h°", "色相角", s.H, standardCh.H, "dH*", cie76(standard, sampleLab(s)).hue),
        valueOnly("dE*", "总色差（仪器）", s.dEstar), valueOnly("ΔE(GS)", "沾色色差", s.degs),
        valueOnly("沾色等级", "沾色灰卡级数", s.ssr, 1));
    q[0].word = lightnessVerdict(s.dLstar, ctrl);
    q[1].word = redGreenVerdict(s.dastar, ctrl);
    q[2].word = yellowBlueVerdict(s.dbstar, ctrl);
    const std::array<bool, 3> beyond = componentsBeyondCast(s.dLstar, s.dastar, s.dbstar, ctrl);
    for (std::size_t i = 0; i < 3; ++i)
        q[i].beyondCast = beyond[i];
    return q;
}

// The standard's Hunter values are recovered as sample minus stored difference: l = 90.5 with dl =
// −0.5 gives a standard of 91.0. The words and the cast check take the same limits from `ctrl` as
// the CIE components do.
std::vector<SpaceQuantity> hunterQuantities(const store::Sample& s, const CtrlRecord& ctrl) {
    std::vector<SpaceQuantity> q = inOrder(
        compared("L(H)", "亨特明度", s.l, s.l - s.dl, "dL(H)", s.dl),
        compared("a(H)", "亨特红绿", s.a, s.a - s.da, "da(H)", s.da),
        compared("b(H)", "亨特黄蓝", s.b, s.b - s.db, "db(H)", s.db),
        valueOnly("ΔE(H)", "亨特总色差", std::sqrt(s.dl * s.dl + s.da * s.da + s.db * s.db)));
    q[0].word = lightnessVerdict(s.dl, ctrl);
    q[1].word = redGreenVerdict(s.da, ctrl);
    q[2].word = yellowBlueVerdict(s.db, ctrl);
    const std::array<bool, 3> beyond = componentsBeyondCast(s.dl, s.da, s.db, ctrl);
    for (std::size_t i = 0; i < 3; ++i)
        q[i].beyondCast = beyond[i];
    return q;
}

// The standard's Y, x, y are derived from its L*a*b*, while the sample's are read as stored. x and
// y need four decimals: 0.3138 and 0.3121 would both read 0.31 with two.
std::vector<SpaceQuantity> chromaticityQuantities(const store::Sample& s) {
    const Xyz standard = xyzFromLab(standardLab(s));
    const double sum = standard.X + standard.Y + standard.Z;
    return {
        against("Y", "亮度因数", s.Y, standard.Y),
        against("x", "色品坐标 x", s.x, standard.X / sum, 4),
        against("y", "色品坐标 y", s.y, standard.Y / sum, 4),
    };
}

std::vector<SpaceQuantity> whitenessQuantities(const store::Sample& s, const CtrlRecord& ctrl) {
    // Either side may hold a value that is not a number, such as the index of the other hue.
    // Subtraction carries it on, so the difference is then absent too, even if only one side lacks
    // the value.
    const WhitenessValues w = sampleWhiteness(s), standard = standardWhiteness(s);
    std::vector<SpaceQuantity> q = inOrder(against("W10", "CIE白度", w.W10, standard.W10),
                                           against("T10", "CIE淡色调", w.T10, standard.T10),
                                           against("YI", "黄度指数(E313)", w.YI, standard.YI),
                                           against("R457", "R457蓝光白度", w.R457, standard.R457),
                                           against("WH", "亨特白度", w.WH, standard.WH),
                                           against("GW", "白度指数 GW", w.GW, standard.GW),
                                           against("WS", "白度指数 WS", w.WS, standard.WS),
                                           against("WB", "偏蓝白度指数", w.WB, standard.WB),
                                           against("WY", "偏黄白度指数", w.WY, standard.WY));
    // Depends on the sample alone, not on the standard, and marks just the CIE whiteness and tint.
    const bool outside = !w.cieApplies();
    q[0].outOfRange = q[1].outOfRange = outside;
    // With no whiteness tolerance set, W10 carries no word at all, which differs from carrying
    // Pass.
    if (whitenessToleranceSet(ctrl)) {
        q[0].word =
            whitenessVerdict(s, ctrl) == Verdict::Pass ? Verdict::Pass : Verdict::LowWhiteness;
    }
    return q;
}

// Which quantities a list shows, and which of their differences, in order.
struct Listed {
    // Index into the vector `spaceQuantities` returns for the same space.
    int quantity;
    bool difference;
};
// Values come first, then differences, then the space's own total where it has one: 5 is dE* in
// CIE, 3 is ΔE(H) in Hunter. Whiteness lists four of its nine quantities; the others appear in
// `furtherValuesLine`. Reordering a builder's quantities means changing these numbers too.
std::vector<Listed> listed(ColourSpace space) {
    switch (space) {
        case ColourSpace::Cie1976:
            return {{0, false}, {1, false}, {2, false}, {0, true},
                    {1, true},  {2, true},  {5, false}};
        case ColourSpace::Hunter:
            return {{0, false}, {1, false}, {2, false}, {0, true},
                    {1, true},  {2, true},  {3, false}};
        case ColourSpace::Chromaticity:
            return {{0, false}, {1, false}, {2, false}, {0, true}, {1, true}, {2, true}};
        case ColourSpace::Whiteness:
            return {{0, false}, {1, false}, {2, false}, {3, false},
                    {0, true},  {1, true},  {2, true},  {3, true}};
    }
    return {};
}

double pick(const std::vector<SpaceQuantity>& quantities, const ListColumn& column,
            const store::Sample& sample, const CtrlRecord& ctrl) {
    // The judged difference has index −1 and is no element of `quantities`, so it must be handled
    // before the lookup below.
    if (column.quantity < 0) return totalDifference(sample, formulaChoice(ctrl));
    const SpaceQuantity& q = quantities[static_cast<std::size_t>(column.quantity)];
    return column.difference ? q.difference : q.sample;
}

}  // namespace

std::string_view spaceTitle(ColourSpace space) {
    for (const SpaceNames& n : kSpaceNames) {
        if (n.space == space) return n.title;
    }
    return {};
}

std::string_view spaceKey(ColourSpace space) {
    for (const SpaceNames& n : kSpaceNames) {
        if (n.space == space) return n.key;
    }
    return {};
}

// The match is exact, including case: "cie" gives Cie1976, "CIE" gives nothing.
std::optional<ColourSpace> spaceFromKey(std::string_view key) {
    for (const SpaceNames& n : kSpaceNames) {
        if (n.key == key) return n.space;
    }
    return std::nullopt;
}

// The number and order of the quantities depend on the space, not on the sample. A value that does
// not exist stays in its place as not-a-number; leaving it out would shift every later index that
// the columns hold.
std::vector<SpaceQuantity> spaceQuantities(const store::Sample& sample, ColourSpace space,
                                           const CtrlRecord& ctrl) {
    switch (space) {
        case ColourSpace::Cie1976: return cieQuantities(sample, ctrl);
        case ColourSpace::Hunter: return hunterQuantities(sample, ctrl);
        case ColourSpace::Chromaticity: return chromaticityQuantities(sample);
        case ColourSpace::Whiteness: return whitenessQuantities(sample, ctrl);
    }
    return {};
}

Directions spaceDirections(const store::Sample& sample, const CtrlRecord& ctrl, ColourSpace space) {
    // Chromaticity and whiteness have no direction words of their own and use the CIE ones.
    if (space != ColourSpace::Hunter) return failedDirections(sample, ctrl);
    // The same rules on the Hunter differences.
    return failedDirections(sample.dl, sample.da, sample.db,
                            whitenessVerdict(sample, ctrl) != Verdict::Pass, ctrl);
}

std::string valueText(double value, int decimals) {
    // Tested first, so that an absent value reads as a dash and not as whatever number formatting
    // makes of it.
    if (std::isnan(value)) return "-";
    return fixedText(value, decimals);
}

std::string markedValueText(const SpaceQuantity& quantity) {
    std::string text = valueText(quantity.sample, quantity.decimals);
    if (quantity.outOfRange) text += std::string(" ") + kOutOfRangeMark;
    return text;
}

std::string furtherValuesLine(const std::vector<SpaceQuantity>& quantities, ColourSpace space) {
    std::string line;
    const auto add = [&line](const std::string& name, double value, int decimals) {
        // An absent value drops out together with its name and separator, so no dash appears in
        // this line.
        if (std::isnan(value)) return;
        if (!line.empty()) line += "  ";
        line += name + " " + valueText(value, decimals);
    };
    // The CIE standard has a line of its own; the other spaces' standards are shown here.
    if (space == ColourSpace::Hunter || space == ColourSpace::Chromaticity) {
        for (std::size_t i = 0; i < 3 && i < quantities.size(); ++i)
            add((i == 0 ? "标准 " : "") + quantities[i].name, quantities[i].standard,
                quantities[i].decimals);
    }
    // Starts after the three main components. Each value is followed directly by its difference,
    // if it has a standard.
    for (std::size_t i = 3; i < quantities.size(); ++i) {
        const SpaceQuantity& q = quantities[i];
        // The meter's dE* is the total row's or the formulas' line's already.
        if (space == ColourSpace::Cie1976 && q.name == "dE*") continue;
        add(q.name, q.sample, q.decimals);
        if (q.hasStandard) add(q.differenceName, q.difference, q.decimals);
    }
    return line;
}

// Without a word the result is empty, even if `beyondCast` is set.
std::string quantityWord(const SpaceQuantity& quantity) {
    return quantity.word ? componentWordUtf8(*quantity.word, quantity.beyondCast) : std::string();
}

std::string quantityNote(const SpaceQuantity& quantity) {
    std::string note = quantityWord(quantity);
    // The space is added only after a word, so a mark standing alone has no leading blank.
    if (quantity.outOfRange) note += std::string(note.empty() ? "" : " ") + kOutOfRangeMark;
    return note;
}

std::vector<ListColumn> listColumns(ColourSpace space, const FormulaChoice& formula) {
    // The names and decimals come from a sample's quantities; any sample gives the same.
    const std::vector<SpaceQuantity> names = spaceQuantities(store::Sample{}, space, CtrlRecord{});
    std::vector<ListColumn> columns;
    // Each column keeps its quantity's index, so that values can later be read without comparing
    // names.
    for (const Listed& l : listed(space)) {
        const SpaceQuantity& q = names[static_cast<std::size_t>(l.quantity)];
        columns.push_back(
            {l.difference ? q.differenceName : q.name, q.decimals, l.quantity, l.difference});
    }
    // The meter's dE* already closes the CIE list.
    if (!(space == ColourSpace::Cie1976 && formula.formula == Formula::MeterDE))
        columns.push_back({formulaName(formula), 2, -1, false});
    return columns;
}

double columnValue(const store::Sample& sample, ColourSpace space, const ListColumn& column,
                   const CtrlRecord& ctrl) {
    // Returns before the quantities are built, as the judged difference needs none of them.
    if (column.quantity < 0) return totalDifference(sample, formulaChoice(ctrl));
    // Builds all of the space's quantities to read one; for a whole row `columnValues` does that
    // work once.
    return pick(spaceQuantities(sample, space, ctrl), column, sample, ctrl);
}

// The result runs parallel to `columns`: value i belongs to column i, and absent values keep their
// place as not-a-number.
std::vector<double> columnValues(const store::Sample& sample, ColourSpace space,
                                 const std::vector<ListColumn>& columns, const CtrlRecord& ctrl) {
    const std::vector<SpaceQuantity> quantities = spaceQuantities(sample, space, ctrl);
    std::vector<double> values;
    values.reserve(columns.size());
    for (const ListColumn& column : columns)
        values.push_back(pick(quantities, column, sample, ctrl));
    return values;
}

bool columnOutOfRange(const store::Sample& sample, ColourSpace space, const ListColumn& column,
                      const CtrlRecord& ctrl) {
    // Only the whiteness builder sets the mark, and it concerns a value, not its difference.
    // Answering the other cases here avoids building the quantities and keeps the index −1 away
    // from the lookup below.
    if (column.quantity < 0 || column.difference || space != ColourSpace::Whiteness) return false;
    return spaceQuantities(sample, space, ctrl)[static_cast<std::size_t>(column.quantity)]
        .outOfRange;
}

}  // namespace color
