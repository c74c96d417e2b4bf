// 555 shade sorting: each sample's CMC(l:c) parts (lightness, chroma, hue, each divided by its
// weighting) cut into blocks of size b around its standard, and coded d = 5 + round(part / b)
// (halves away from zero), kept within 1 … 9. The code is the three digits in the order
// lightness, chroma, hue: "555" is the standard's own block, "655" a block lighter. Dyehouses
// put pieces of one code together so that the parts of one garment match.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "color/differences.h"
#include "color/settings_record.h"
#include "store/sample.h"

namespace color {

struct ShadeSorting {
    double l = 2, c = 1;  // the CMC factors
    double block = 0;     // b, in CMC units
};

// The block size the operator set (vexa-cm.ini "shade-block="); 0 when not set, and then two
// thirds of the CMC pass limit, so the pass range splits into three blocks each way.
extern double ShadeBlock;
inline constexpr const char* kShadeBlockSetting = "shade-block";
// Reads it from the settings file at `path` (0 when missing or not a positive number), and
// writes it (0 takes the line out; false on failure).
double readShadeBlock(const std::string& path);
bool saveShadeBlock(const std::string& path, double block);

// The sorting the settings make: CMC's factors of the chosen formula (2:1 unless CMC is chosen
// with others), and the block size set, else two thirds of the total pass limit (of 1 CMC unit
// where no pass limit is set).
ShadeSorting shadeSorting(const CtrlRecord& ctrl, double blockSet);

// One part's digit.
int shadeDigit(double part, double block);
// The code of `sample` against `standard`: "555", "465", ...
std::string shadeCode(const Lab& standard, const Lab& sample, const ShadeSorting& sorting);
// The code of a project's sample against the standard its differences refer to.
std::string shadeCodeOf(const store::Sample& sample, const ShadeSorting& sorting);

// The title of the code's column and line wherever it is shown.
inline constexpr const char* kShadeTitle = "555分档";
// The sorting in words for reports: "555分档 CMC(2:1) 块 0.67".
std::string shadeSortingText(const ShadeSorting& sorting);

// Samples of one code, in the order of the codes.
struct ShadeGroup {
    std::string code;
    std::vector<std::size_t> members;  // positions in the list the codes came from
};
std::vector<ShadeGroup> shadeGroups(std::span<const std::string> codes);

}  // namespace color
