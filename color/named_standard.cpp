/*
 * Moves a named standard, its L*a*b*, limits and formula, between the settings in force, a
 * project's side-file record and the library's CSV, and tells whether these still agree. The
 * settings path runs through judgedBy and standardFromSettings, which mirror each other field by
 * field; keeping and restoring a project's judging is built on that pair. CSV reading goes cell by
 * cell by position and ends each row in standardProblem, so an imported standard meets the same
 * rules as that check states. The first bad row stops the whole import.
 */
#include "color/named_standard.h"

#include <charconv>
#include <cmath>

#include "color/limits.h"
#include "color/settings_file.h"
#include "color/statistics.h"
#include "store/csv_field.h"
#include "store/number_text.h"

namespace color {
namespace {

// The columns of a full row. Reading needs the first 16; note, creator and creation time may be
// missing.
constexpr int kCsvFields = 19;

// The shortest text that reads back as the same double: an export imported again is the same
// standard, not a rounded new version.
std::string number(double value) {
    return store::shortestNumber(value);
}

// The cells of one CSV record starting at `at`; `at` moves past its line end. Quotes may hold
// commas, doubled quotes and line ends.
std::vector<std::string> nextRecord(std::string_view text, std::size_t& at) {
    // There is one cell from the start, so an empty line gives a single empty cell, which
    // standardsFromCsv recognises and skips.
    std::vector<std::string> cells(1);
    bool quoted = false;
    while (at < text.size()) {
        const char c = text[at++];
        if (quoted) {
            // Within quotes a pair of quotes stands for one, so the look ahead must come before
            // the closing test: "a""b" in the file becomes a"b in the cell.
            if (c == '"' && at < text.size() && text[at] == '"') {
                cells.back() += '"';
                ++at;
            } else if (c == '"') {
                quoted = false;
            } else {
                cells.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else if (c == '\n') {
            // Reached only outside quotes, so a line end within a quoted note stays part of the
            // cell.
            break;
        } else if (c != '\r') {
            cells.back() += c;
        }
    }
    return cells;
}

}  // namespace

// Name, version, origin, creator and creation time are left out: two versions with the same
// judging values, note and retired state count as the same content. Numbers are compared exactly,
// unlike in judgesAsStandard. A field added to the standard that affects judging must be added
// here too.
bool NamedStandard::sameContent(const NamedStandard& o) const {
    return lab.L == o.lab.L && lab.a == o.lab.a && lab.b == o.lab.b && dEPass == o.dEPass &&
           dECast == o.dECast && dLTol == o.dLTol && dLCast == o.dLCast && daTol == o.daTol &&
           daCast == o.daCast && dbTol == o.dbTol && dbCast == o.dbCast && formula == o.formula &&
           whitenessPass == o.whitenessPass && whitenessCast == o.whitenessCast && note == o.note &&
           retired == o.retired;
}

// Works on a copy, so settings that have nothing to do with the standard pass through unchanged.
// Each field set here needs its counterpart in standardFromSettings, or judgesAsStandard would
// compare a value that was never carried over.
CtrlRecord judgedBy(const CtrlRecord& ctrl, const NamedStandard& s) {
    CtrlRecord c = ctrl;
    c.standardL = s.lab.L, c.standardA = s.lab.a, c.standardB = s.lab.b;
    c.dEPass = s.dEPass, c.dECast = s.dECast;
    c.dLTol = s.dLTol, c.dLCast = s.dLCast;
    c.daTol = s.daTol, c.daCast = s.daCast;
    c.dbTol = s.dbTol, c.dbCast = s.dbCast;
    setFormulaChoice(c, s.formula);
    c.whitenessPass = s.whitenessPass, c.whitenessCast = s.whitenessCast;
    return c;
}

// Fills only what the settings hold; version, note, origin and creation details keep their initial
// values.
NamedStandard standardFromSettings(const CtrlRecord& c, std::string name) {
    NamedStandard s;
    s.name = std::move(name);
    s.lab = {c.standardL, c.standardA, c.standardB};
    s.dEPass = c.dEPass, s.dECast = c.dECast;
    s.dLTol = c.dLTol, s.dLCast = c.dLCast;
    s.daTol = c.daTol, s.daCast = c.daCast;
    s.dbTol = c.dbTol, s.dbCast = c.dbCast;
    s.formula = formulaChoice(c);
    s.whitenessPass = c.whitenessPass, s.whitenessCast = c.whitenessCast;
    return s;
}

store::ProjectStandard sideFileRecordOf(const NamedStandard& standard) {
    store::ProjectStandard record;
    record.name = standard.name;
    record.version = standard.version;
    record.hasLab = true;
    record.L = standard.lab.L, record.a = standard.lab.a, record.b = standard.lab.b;
    record.origin = standard.origin;
    return record;
}

store::ProjectStandard sideFileRecordOf(const NamedStandard& standard, const CtrlRecord& ctrl) {
    store::ProjectStandard record = sideFileRecordOf(standard);
    record.settingsLine = formatSettingsLine(ctrl);
    // The line is kept as a value within a record, so the line end that closes it in a settings
    // file is taken off.
    while (!record.settingsLine.empty() &&
           (record.settingsLine.back() == '\n' || record.settingsLine.back() == '\r'))
        record.settingsLine.pop_back();
    record.whitenessPass = ctrl.whitenessPass, record.whitenessCast = ctrl.whitenessCast;
    // Records whether the settings had moved away from the named standard, for instance by a limit
    // changed after it was chosen.
    record.modified = !judgesAsStandard(ctrl, standard);
    return record;
}

// Restores the judging a project was kept with on top of the current settings. The kept line is
// read into a blank record first, and only the standard, limits and formula are carried over, so
// the other settings in that line do not replace the present ones.
std::optional<CtrlRecord> judgedAsKept(const CtrlRecord& ctrl, const store::ProjectStandard& kept) {
    if (kept.settingsLine.empty()) return std::nullopt;
    CtrlRecord read{};
    // A line giving any other count of values is refused whole, since values it did not supply
    // would remain zero and judge as such.
    if (readSettingsText(kept.settingsLine, read) != kSettingsValueCount) return std::nullopt;
    NamedStandard judging = standardFromSettings(read, kept.name);
    // Whiteness limits come from the record's own fields and override whatever
    // standardFromSettings took from the line's record.
    judging.whitenessPass = kept.whitenessPass, judging.whitenessCast = kept.whitenessCast;
    return judgedBy(ctrl, judging);
}

bool judgesAsStandard(const CtrlRecord& ctrl, const NamedStandard& standard) {
    // vexa60.ini keeps six decimals: a value read back from it is the same value.
    const auto same = [](double one, double other) { return std::abs(one - other) < 5e-7; };
    const NamedStandard in = standardFromSettings(ctrl, standard.name);
    const double pairs[][2] = {{in.lab.L, standard.lab.L},
                               {in.lab.a, standard.lab.a},
                               {in.lab.b, standard.lab.b},
                               {in.dEPass, standard.dEPass},
                               {in.dECast, standard.dECast},
                               {in.dLTol, standard.dLTol},
                               {in.dLCast, standard.dLCast},
                               {in.daTol, standard.daTol},
                               {in.daCast, standard.daCast},
                               {in.dbTol, standard.dbTol},
                               {in.dbCast, standard.dbCast},
                               {in.whitenessPass, standard.whitenessPass},
                               {in.whitenessCast, standard.whitenessCast}};
    for (const auto& pair : pairs) {
        if (!same(pair[0], pair[1])) return false;
    }
    return in.formula == standard.formula;
}

// The record's judging line is not read here, so the result has its identity and colour but
// initial limits and formula; judgedAsKept restores those.
std::optional<NamedStandard> standardOfSideFileRecord(const store::ProjectStandard& record) {
    if (!record.hasLab) return std::nullopt;
    NamedStandard s;
    s.name = record.name;
    s.version = record.version;
    s.lab = {record.L, record.a, record.b};
    s.origin = record.origin;
    return s;
}

std::string standardVersionName(const NamedStandard& s) {
    return s.name + " (第 " + std::to_string(s.version) + " 版)";
}

std::string standardNameFor(const store::Sample& sample, const NamedStandard* standard) {
    // A sample measured against another colour gets no name, so a text cannot credit it to a
    // standard it was not judged by.
    if (!standard || !judgedAgainst(standardLab(sample), standard->lab)) return {};
    return standardVersionName(*standard);
}

std::string standardsCsvHeader() {
    return "名称,版本,L*,a*,b*,dE合格,dE偏色,dL*合格,dL*偏色,da*合格,da*偏色,db*合格,db*偏色,"
           "判定公式,白度合格,白度偏色,备注,创建人,创建时间\r\n";
}

std::string standardCsvLine(const NamedStandard& s) {
    // The order of the cells must match standardsCsvHeader, the titles and the positions read in
    // standardsFromCsv. Text cells go through csvField because they may hold commas or quotes.
    std::string line = store::csvField(s.name) + "," + std::to_string(s.version);
    for (const double v : {s.lab.L, s.lab.a, s.lab.b, s.dEPass, s.dECast, s.dLTol, s.dLCast,
                           s.daTol, s.daCast, s.dbTol, s.dbCast}) {
        line += "," + number(v);
    }
    line += "," + formulaKey(s.formula);
    line += "," + number(s.whitenessPass) + "," + number(s.whitenessCast);
    line += "," + store::csvField(s.note) + "," + store::csvField(s.createdBy) + "," +
            store::csvField(s.createdAt);
    return line + "\r\n";
}

std::optional<std::vector<NamedStandard>> standardsFromCsv(std::string_view text,
                                                           std::string& problem) {
    // A UTF-8 byte order mark may stand before the titles and is no part of the first cell.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<NamedStandard> standards;
    std::size_t at = 0;
    int line = 0;
    // Indexed by cell position and used only to name the column in a problem; the file's own
    // titles are not compared with them.
    static const char* const kTitles[kCsvFields] = {
        "名称",     "版本",     "L*",      "a*",      "b*",      "dE合格",  "dE偏色",
        "dL*合格",  "dL*偏色",  "da*合格", "da*偏色", "db*合格", "db*偏色", "判定公式",
        "白度合格", "白度偏色", "备注",    "创建人",  "创建时间"};
    while (at < text.size()) {
        ++line;
        const std::vector<std::string> cells = nextRecord(text, at);
        // Skipped unread, so a file without titles would lose its first standard. A file with
        // titles alone gives an empty list, not a failure.
        if (line == 1) continue;                              // the titles
        if (cells.size() == 1 && cells[0].empty()) continue;  // an empty line
        // Returning its result leaves the function with nothing, so standards read from earlier
        // rows are dropped and an import is never partial.
        const auto fail = [&](int field, const std::string& why) {
            problem = "line " + std::to_string(line) + ": " +
                      (field >= 0 ? std::string(kTitles[field]) + " " : std::string()) + why;
            return std::nullopt;
        };
        if (cells.size() < 16)
            return fail(-1,
                        "has " + std::to_string(cells.size()) + " fields, at least 16 are needed");
        NamedStandard s;
        s.name = store::csvFieldText(cells[0]);
        if (s.name.empty()) return fail(0, "is empty");
        if (nameLength(s.name) > kStandardNameMaxCharacters)
            return fail(
                0, "is longer than " + std::to_string(kStandardNameMaxCharacters) + " characters");
        const auto version = store::wholeNumber(cells[1]);
        // A version cell that is no whole number of 1 or more, such as an empty one or 1.5, does
        // not fail the row but gives version 0.
        s.version = version && *version >= 1 && *version == std::floor(*version)
                        ? static_cast<int>(*version)
                        : 0;
        // In column order from L* at cell 2 to the last db* limit at cell 12, which is why the
        // loop reads cell 2 + i.
        double* numbers[] = {&s.lab.L,  &s.lab.a, &s.lab.b,  &s.dEPass, &s.dECast, &s.dLTol,
                             &s.dLCast, &s.daTol, &s.daCast, &s.dbTol,  &s.dbCast};
        for (int i = 0; i < 11; ++i) {
            const auto value = store::wholeNumber(cells[static_cast<std::size_t>(2 + i)]);
            if (!value)
                return fail(2 + i,
                            "\"" + cells[static_cast<std::size_t>(2 + i)] + "\" is no number");
            *numbers[i] = *value;
        }
        const auto formula = formulaFromKey(cells[13]);
        if (!formula) return fail(13, "\"" + cells[13] + "\" names no formula");
        s.formula = *formula;
        const auto pass = store::wholeNumber(cells[14]), cast = store::wholeNumber(cells[15]);
        if (!pass) return fail(14, "\"" + cells[14] + "\" is no number");
        if (!cast) return fail(15, "\"" + cells[15] + "\" is no number");
        s.whitenessPass = *pass, s.whitenessCast = *cast;
        if (cells.size() > 16) s.note = store::csvFieldText(cells[16]);
        if (cells.size() > 17) s.createdBy = store::csvFieldText(cells[17]);
        if (cells.size() > 18) s.createdAt = store::csvFieldText(cells[18]);
        // The cells are readable by now; this checks their values together, such as a pass limit
        // above its cast limit.
        if (const std::string why = standardProblem(s); !why.empty()) return fail(-1, why);
        standards.push_back(std::move(s));
    }
    return standards;
}

std::size_t nameLength(std::string_view utf8) {
    std::size_t characters = 0;
    for (const char c : utf8) {
        // UTF-8 continuation bytes have the top bits 10, so the three bytes of 第 count as one
        // character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;  // not a continuation
    }
    return characters;
}

std::string labProblem(const Lab& lab) {
    // Must come before the range test: every comparison with a NaN is false, so it would pass as
    // lying within range.
    for (const double v : {lab.L, lab.a, lab.b}) {
        if (!std::isfinite(v)) return "L*, a* and b* must be numbers";
    }
    if (lab.L < 0 || lab.L > 120 || std::abs(lab.a) > 500 || std::abs(lab.b) > 500)
        return "L* must lie from 0 to 120, a* and b* within ±500";
    return {};
}

std::string standardProblem(const NamedStandard& s) {
    if (s.name.empty()) return "the name is empty";
    if (s.name.find_first_of("\r\n\t") != std::string::npos)
        return "the name holds a line end or a tab";
    if (nameLength(s.name) > kStandardNameMaxCharacters)
        return "the name is longer than " + std::to_string(kStandardNameMaxCharacters) +
               " characters";
    if (std::string why = labProblem(s.lab); !why.empty()) return why;
    // What an empty standard box holds: no measured standard is that.
    if (s.lab.L == 0 && s.lab.a == 0 && s.lab.b == 0)
        return "L* 0, a* 0, b* 0 is an empty standard, not one measured";
    const LimitPair limits[] = {{"dE", s.dEPass, s.dECast},
                                {"dL*", s.dLTol, s.dLCast},
                                {"da*", s.daTol, s.daCast},
                                {"db*", s.dbTol, s.dbCast},
                                {"white", s.whitenessPass, s.whitenessCast}};
    // A zero is an unset limit here: pass 0.5 with cast 0 is accepted, pass 1 with cast 0.5 is
    // not.
    const auto problem = limitProblem(limits, ZeroLimit::IsUnset);
    if (!problem) return {};
    const std::string name = problem->pair.name;
    return problem->fault == LimitFault::NotANumberOrNegative
               ? "the " + name + " limits must be numbers of 0 or more"
               : "the " + name + " pass limit is above its cast limit";
}

}  // namespace color
