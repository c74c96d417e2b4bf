// A standard of record: a named colour with its tolerances, its formula and its whiteness
// limits, in numbered versions (a change makes a new version; the old stays). How it judges (the
// settings record it gives), how it is taken from the settings in force, and its line in the
// library's CSV file. Pure functions; the library that keeps the versions is the history's.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "color/differences.h"
#include "color/formula.h"
#include "color/settings_record.h"
#include "store/project_standard.h"

namespace color {

struct NamedStandard {
    std::string name;  // UTF-8, e.g. "漂白棉 A-12"
    int version = 0;   // 1 for the first; 0 for one not yet in a library
    Lab lab{};
    double dEPass = 0, dECast = 0;  // of the formula's total difference
    double dLTol = 0, dLCast = 0, daTol = 0, daCast = 0, dbTol = 0, dbCast = 0;
    FormulaChoice formula;
    double whitenessPass = 0, whitenessCast = 0;  // 0: not set
    std::string note;
    std::string createdBy;
    std::string createdAt;  // ISO 8601 UTC
    // When it was retired (ISO 8601 UTC): a version that retires the standard, kept for the
    // record and no longer offered; empty while the standard is in use.
    std::string retired;
    // Where and when this version was made, once for all (a unique id made with it): a version
    // sent twice, or renumbered by the lab, is still known as itself. Empty for a version made
    // before versions had one.
    std::string origin;
    // Whether two versions judge alike and say the same (the name, version and who made it
    // when aside).
    bool sameContent(const NamedStandard& other) const;
};

// `ctrl` judging by `standard`: its L*a*b* in the standard box, its limits, formula and
// whiteness limits; what ctrl holds besides (colorSpace, the spare values) stays.
CtrlRecord judgedBy(const CtrlRecord& ctrl, const NamedStandard& standard);
// A standard made of the settings in force (the typed standard, the limits, the formula).
NamedStandard standardFromSettings(const CtrlRecord& ctrl, std::string name);

// The project's side-file record of the library standard it was judged against (its name,
// version and L*a*b*), and the standard such a record names: nothing for one without L*a*b*.
store::ProjectStandard sideFileRecordOf(const NamedStandard& standard);
std::optional<NamedStandard> standardOfSideFileRecord(const store::ProjectStandard& record);

// The side-file record of a project judged with `ctrl` against `standard` (or its settings
// changed from it): the record above, what `ctrl` judges with, and whether that is no longer the
// standard's own.
store::ProjectStandard sideFileRecordOf(const NamedStandard& standard, const CtrlRecord& ctrl);
// `ctrl` judging as a side file says its project was judged (its standard box, limits, formula
// and whiteness limits); nothing for a record that keeps no settings (an older side file) or
// keeps a line that cannot be read.
std::optional<CtrlRecord> judgedAsKept(const CtrlRecord& ctrl, const store::ProjectStandard& kept);
// Whether `ctrl` judges as `standard` does: its L*a*b* in the standard box, its limits, formula
// and whiteness limits, each as vexa60.ini keeps it (to six decimals).
bool judgesAsStandard(const CtrlRecord& ctrl, const NamedStandard& standard);

// How texts name a version: "漂白棉 A-12 (第 2 版)".
std::string standardVersionName(const NamedStandard& standard);
// The name of `standard` for a sample judged against it (its standard reads the same to two
// decimals), else empty: a name is given only where it is true.
std::string standardNameFor(const store::Sample& sample, const NamedStandard* standard);

// The library's CSV (UTF-8, a title line, CR LF): name, version, L*, a*, b*, the eight limits,
// formula, the two whiteness limits, note, who made it, when.
std::string standardsCsvHeader();
std::string standardCsvLine(const NamedStandard& standard);
// The standards of a CSV file's text (the title line skipped, a byte-order mark too). Nothing,
// with `problem` naming the line and the field, when a line cannot be read: a missing or empty
// name, a value that is no number or a negative limit, a formula that names none.
std::optional<std::vector<NamedStandard>> standardsFromCsv(std::string_view text,
                                                           std::string& problem);

// A standard's name is at most this many characters (the lab's index keeps it whole).
inline constexpr std::size_t kStandardNameMaxCharacters = 64;
// The characters of a UTF-8 text.
std::size_t nameLength(std::string_view utf8);
// What is wrong with a standard before it goes into a library (an empty name, a name too long,
// a negative limit, a pass limit above its cast limit, a value that is no number), or empty.
std::string standardProblem(const NamedStandard& standard);
// Why an L*a*b* can be no measured colour (not numbers, L* outside 0..120, a* or b* beyond
// ±500): a standard's and a check tile's alike; empty when it can be.
std::string labProblem(const Lab& lab);

}  // namespace color
