/*
 * Codes samples by their CMC differences from a standard and gathers them by code. shadeSorting
 * first settles the factors and the block size; the same result should go to the coding and to the
 * report text, so that the text states how the codes were made.
 */
#include "color/shade_sort.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "color/formula.h"
#include "color/statistics.h"
#include "store/key_value_settings.h"

namespace color {

double ShadeBlock = 0;

double readShadeBlock(const std::string& path) {
    return store::positiveNumberIn(store::readSetting(path, kShadeBlockSetting));
}

bool saveShadeBlock(const std::string& path, double block) {
    return store::writeSetting(path, kShadeBlockSetting, store::positiveNumberText(block, 4));
}

ShadeSorting shadeSorting(const CtrlRecord& ctrl, double blockSet) {
    ShadeSorting sorting;
    const FormulaChoice choice = formulaChoice(ctrl);
    if (choice.formula == Formula::Cmc) {
        sorting.l = choice.l;
        sorting.c = choice.c;
    }
    const double passLimit = ctrl.dEPass > 0 ? ctrl.dEPass : 1;
    // A pass limit of 0.15 gives blocks of 0.1; with none set, 1 gives 0.67.
    sorting.block = blockSet > 0 ? blockSet : passLimit * 2 / 3;
    return sorting;
}

int shadeDigit(double part, double block) {
    const double steps = part / block;
    // 0 / 0 ends here as the standard's own block; NaN would pass through the clamp, and its
    // conversion to int is undefined. With block 0.5, a part of 0.6 gives 6 and -0.25 gives 4.
    if (std::isnan(steps)) return 5;
    // std::round takes halves away from zero (and leaves an infinity one, clamped like any other).
    const double digit = 5 + std::round(steps);
    return static_cast<int>(std::clamp(digit, 1.0, 9.0));
}

std::string shadeCode(const Lab& standard, const Lab& sample, const ShadeSorting& sorting) {
    const CmcParts p = cmcParts(standard, sample, sorting.l, sorting.c);
    std::string code;
    for (double part : {p.lightness, p.chroma, p.hue})
        code += static_cast<char>('0' + shadeDigit(part, sorting.block));
    return code;
}

std::string shadeCodeOf(const store::Sample& sample, const ShadeSorting& sorting) {
    return shadeCode(standardLab(sample), sampleLab(sample), sorting);
}

std::string shadeSortingText(const ShadeSorting& sorting) {
    FormulaChoice cmc;
    cmc.formula = Formula::Cmc;
    cmc.l = sorting.l;
    cmc.c = sorting.c;
    return std::string(kShadeTitle) + " " + formulaName(cmc) + " 块 " + fixedText(sorting.block, 2);
}

// The map sorts the codes, and positions are added in list order, so members stay ascending within
// a group.
std::vector<ShadeGroup> shadeGroups(std::span<const std::string> codes) {
    std::map<std::string, std::vector<std::size_t>> byCode;
    for (std::size_t i = 0; i < codes.size(); ++i)
        byCode[codes[i]].push_back(i);
    std::vector<ShadeGroup> groups;
    groups.reserve(byCode.size());
    for (auto& [code, members] : byCode)
        groups.push_back({code, std::move(members)});
    return groups;
}

}  // namespace color
