/*
 * Turns colours into CGATS text and such text back into colours. Reading has two stages: a state
 * machine goes through the lines and gathers field names, conditions and raw sets, then each set
 * is converted to X, Y, Z from its spectrum, XYZ or L*a*b* fields. Between the two, the counts,
 * the field names and the conditions are checked, because the conversion looks its values up by
 * field name and position. A fault in any stage fills the caller's problem and drops the whole
 * result, so a partial list is not returned.
 */
#include "exchange/cgats.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "color/exchange_lab.h"
#include "color/spectral.h"
#include "exchange/exchange_numbers.h"

namespace exchange {
namespace {

// The order here must match the order in which cgatsText appends a set's values. The header's
// field count is taken from this array too.
constexpr std::string_view kFields[] = {"SAMPLE_ID", "SAMPLE_NAME", "SAMPLE_DATE", "XYZ_X", "XYZ_Y",
                                        "XYZ_Z",     "LAB_L",       "LAB_A",       "LAB_B"};

// A value as a CGATS token: quoted when it holds a blank, a quote or a comment sign, or is
// empty; a quote inside doubled.
std::string token(const std::string& text) {
    // A plain text passes unchanged; 5" disc becomes "5"" disc", which tokensOf turns back into
    // the same text.
    if (!text.empty() && text.find_first_of(" \t\"#") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string quoted(const std::string& text) {
    // A bare token holds no quote, so a quote at the front shows that token() has already quoted
    // the text. Calling front() is valid because an empty text comes back as two quotes.
    std::string out = token(text);
    return out.front() == '"' ? out : "\"" + out + "\"";
}

// The tokens of one line: blanks separate them, a quoted token keeps its blanks ("" is a quote
// inside it), a # outside quotes begins a comment. False for a quote left open.
bool tokensOf(std::string_view line, std::vector<std::string>& tokens) {
    // The caller reuses one vector for all lines. A blank line or one with only a comment leaves
    // it empty and still returns true.
    tokens.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // The carriage return counts as a blank, because lines are cut at the line feed and CR LF
        // files leave it at the end.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::string value;
            ++i;
            for (;;) {
                // A quoted token cannot run on into the next line.
                if (i >= line.size()) return false;
                if (line[i] == '"') {
                    // Two quotes in a row stand for one and the token goes on; a single one closes
                    // it. So "a""b" gives a"b.
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        value += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += line[i++];
            }
            tokens.push_back(std::move(value));
        } else {
            // A bare token runs to the next blank, so a # inside it is kept: A#1 is one token.
            // Only a # where a token would start begins a comment.
            const std::size_t end = line.find_first_of(" \t\r", i);
            tokens.emplace_back(line.substr(i, end == std::string_view::npos ? end : end - i));
            i = end == std::string_view::npos ? line.size() : end;
        }
    }
    return true;
}

std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The wavelength a SPECTRAL_ field is of (SPECTRAL_380, SPECTRAL_NM380, SPECTRAL_NM_380); 0 for
// another field.
int spectralWavelength(const std::string& field) {
    // The name must be in upper case already, as readCgats stores it. For SPECTRAL_NM_380 the
    // steps leave NM_380, then _380, then 380.
    std::string_view rest(field);
    if (rest.substr(0, 9) != "SPECTRAL_") return 0;
    rest.remove_prefix(9);
    if (rest.substr(0, 2) == "NM") rest.remove_prefix(2);
    if (!rest.empty() && rest.front() == '_') rest.remove_prefix(1);
    // Four digits at most keep std::stoi within range, and the test for digits keeps it from
    // throwing.
    if (rest.empty() || rest.size() > 4 ||
        !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(std::string(rest));
}

// Filled while the header is read but judged only after the data, because a file with spectral
// fields does not need it. The line is that of the last condition noted, and 0 when there was
// none.
struct Conditions {
    std::string illuminant, observer;  // "D65", "10"; empty where the file says nothing
    int line = 0;
    // Both must be stated: a file that names no illuminant or no observer is not taken to be D65
    // and 10°.
    bool d65TenDegree() const { return illuminant == "D65" && observer == "10"; }
    std::string named() const {
        return "illuminant " + (illuminant.empty() ? std::string("(not named)") : illuminant) +
               " and the " + (observer.empty() ? std::string("(not named)") : observer + "°") +
               " observer";
    }
};

// WEIGHTING_FUNCTION "ILLUMINANT, D65" / "OBSERVER, 10 degree", or ILLUMINANT and OBSERVER of
// their own.
void noteCondition(Conditions& c, const std::string& key, const std::string& value, int line) {
    // Both spellings are brought to one form: "ILLUMINANT, D65" splits at the comma into the key
    // ILLUMINANT and the value D65. A later line replaces what an earlier one said.
    std::string what = upper(key), given = value;
    if (what == "WEIGHTING_FUNCTION") {
        const std::size_t comma = value.find(',');
        if (comma == std::string::npos) return;
        what = upper(value.substr(0, comma));
        given = value.substr(comma + 1);
    }
    // For a value of blanks only the search gives npos, which erases the whole text and leaves it
    // empty.
    given.erase(0, given.find_first_not_of(" \t"));
    if (what == "ILLUMINANT") {
        // Only the first word counts, so "D65 daylight" is D65.
        c.illuminant = upper(given.substr(0, given.find_first_of(" \t")));
        c.line = line;
    } else if (what == "OBSERVER") {
        std::string digits;
        for (const char ch : given) {
            if (ch < '0' || ch > '9') break;
            digits += ch;
        }
        // "10 degree" and "10°" both become 10, the form d65TenDegree compares with. A text
        // without leading digits is kept whole so that the refusal can quote it.
        c.observer = digits.empty() ? given : digits;
        c.line = line;
    }
}

}  // namespace

std::string cgatsText(const ExchangeHeader& header, std::span<const ExchangedColour> colours,
                      int xyzDecimals) {
    std::string out(kCgatsIdentifier);
    out += "\r\n";
    const auto line = [&out](const std::string& text) { out += text + "\r\n"; };
    line("ORIGINATOR " + quoted(header.originator));
    line("DESCRIPTOR " + quoted(header.description));
    line("CREATED " + quoted(header.created));
    line("INSTRUMENTATION \"VEXA-60\"");
    // readCgats needs these two conditions to accept the XYZ fields written below; without them it
    // would refuse the program's own files.
    line("WEIGHTING_FUNCTION \"ILLUMINANT, D65\"");
    line("WEIGHTING_FUNCTION \"OBSERVER, 10 degree\"");
    line("KEYWORD \"MEASUREMENT_GEOMETRY\"");
    line("MEASUREMENT_GEOMETRY \"0/d\"");
    line("KEYWORD \"SAMPLE_DATE\"");
    line("NUMBER_OF_FIELDS " + std::to_string(std::size(kFields)));
    line("BEGIN_DATA_FORMAT");
    std::string fields;
    for (const std::string_view f : kFields)
        fields += (fields.empty() ? "" : " ") + std::string(f);
    line(fields);
    line("END_DATA_FORMAT");
    line("NUMBER_OF_SETS " + std::to_string(colours.size()));
    line("BEGIN_DATA");
    for (const ExchangedColour& c : colours) {
        // L*a*b* comes from the unrounded X, Y, Z, so it can differ slightly from what the rounded
        // XYZ values in the same row would give. On reading back, the XYZ fields are used and
        // these are ignored.
        const color::Lab lab = color::exchangeLabOfXyz(c.xyz);
        std::string set = token(c.id) + " " + token(c.name) + " " + token(c.date);
        for (const double v : {c.xyz.X, c.xyz.Y, c.xyz.Z})
            set += " " + fixedNumber(v, xyzDecimals);
        for (const double v : {lab.L, lab.a, lab.b})
            set += " " + fixedNumber(v, 4);
        line(set);
    }
    line("END_DATA");
    return out;
}

std::optional<std::vector<ExchangedColour>> readCgats(std::string_view text, ReadProblem& problem) {
    // A UTF-8 byte order mark would otherwise become part of the identifier token.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const auto refuse = [&problem](int line, std::string why) {
        problem = {line > 0 ? "line " + std::to_string(line) : std::string(), std::move(why)};
        return std::nullopt;
    };
    // Format goes back to Header when it ends, so further keywords may stand between the field
    // names and the data. Done ends the loop, and text after END_DATA is not looked at.
    enum class Part { Identifier, Header, Format, Data, Done } part = Part::Identifier;
    std::vector<std::string> fields, tokens;
    std::vector<std::pair<int, std::vector<std::string>>> sets;
    // Empty when the file declares no count; the check against the real number is then skipped.
    std::optional<long> declaredFields, declaredSets;
    Conditions conditions;
    std::string created;  // the file's date, for sets that have none of their own
    int lineNumber = 0;
    std::size_t at = 0;
    while (at < text.size() && part != Part::Done) {
        // Without a final line feed the last line runs to the end of the text, and the next
        // position lies past the end, which stops the loop.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (!tokensOf(line, tokens)) return refuse(lineNumber, "a quote is not closed");
        // The line has been counted already, so blank and comment lines do not shift the numbers
        // in messages.
        if (tokens.empty()) continue;
        const std::string key = upper(tokens.front());
        switch (part) {
            case Part::Identifier:
                // The file's identifier stands alone on its first line (CGATS.17, or another
                // program's own, such as CTI3).
                if (tokens.size() != 1 || tokens.front().size() > 32)
                    return refuse(lineNumber,
                                  "no CGATS file: its first line is no identifier "
                                  "such as CGATS.17");
                part = Part::Header;
                break;
            case Part::Header:
                if (key == "BEGIN_DATA_FORMAT") {
                    part = Part::Format;
                } else if (key == "BEGIN_DATA") {
                    if (fields.empty())
                        return refuse(lineNumber,
                                      "BEGIN_DATA before the fields are named "
                                      "(BEGIN_DATA_FORMAT … END_DATA_FORMAT)");
                    part = Part::Data;
                } else if (key == "NUMBER_OF_FIELDS" || key == "NUMBER_OF_SETS") {
                    const auto n = tokens.size() == 2 ? numberOf(tokens[1]) : std::nullopt;
                    // The comparison with the truncated value refuses fractions: 2.5 is not equal
                    // to 2.
                    if (!n || *n < 0 || *n != static_cast<long>(*n))
                        return refuse(lineNumber, key + " is no count");
                    (key == "NUMBER_OF_FIELDS" ? declaredFields : declaredSets) =
                        static_cast<long>(*n);
                } else if (tokens.size() >= 2) {
                    noteCondition(conditions, key, tokens[1], lineNumber);
                    if (key == "CREATED") created = isoDateOf(tokens[1]);
                }
                break;
            case Part::Format:
                if (key == "END_DATA_FORMAT") {
                    part = Part::Header;
                    break;
                }
                // Names may be spread over several lines and add up. They are put in upper case
                // because the lookups below use upper-case names.
                for (const std::string& f : tokens)
                    fields.push_back(upper(f));
                break;
            case Part::Data:
                if (key == "END_DATA") {
                    part = Part::Done;
                    break;
                }
                // One line is one set. It is kept raw with its line number, since its source and
                // scale are not settled until all of the text has been read.
                sets.emplace_back(lineNumber, tokens);
                break;
            case Part::Done: break;
        }
    }
    // Also reached by a text that holds only blank lines and comments.
    if (part == Part::Identifier) return refuse(0, "the file is empty");
    if (fields.empty())
        return refuse(0,
                      "no CGATS file: no fields are named (BEGIN_DATA_FORMAT … "
                      "END_DATA_FORMAT)");
    if (part == Part::Format) return refuse(lineNumber, "END_DATA_FORMAT is missing");
    if (part != Part::Done)
        return refuse(lineNumber, part == Part::Data ? "END_DATA is missing"
                                                     : "no data (BEGIN_DATA … END_DATA)");
    // The cast is sound because negative counts were refused when the header was read.
    if (declaredFields && static_cast<std::size_t>(*declaredFields) != fields.size())
        return refuse(0, "NUMBER_OF_FIELDS says " + std::to_string(*declaredFields) + ", " +
                             std::to_string(fields.size()) + " fields are named");
    if (declaredSets && static_cast<std::size_t>(*declaredSets) != sets.size())
        return refuse(0, "NUMBER_OF_SETS says " + std::to_string(*declaredSets) +
                             ", the data has " + std::to_string(sets.size()) + " sets");

    std::map<std::string, std::size_t> column;
    color::Spectrum grid;
    std::vector<std::size_t> spectralColumns;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A name must lead to one column, because values are fetched by name.
        if (!column.emplace(fields[i], i).second)
            return refuse(0, "the field " + fields[i] + " is named twice");
        if (const int w = spectralWavelength(fields[i]); w > 0) {
            // The two lists grow together, so the reflectances appended later in the order of
            // spectralColumns line up with these wavelengths.
            grid.wavelengths.push_back(w);
            spectralColumns.push_back(i);
        }
    }
    const auto has = [&column](std::initializer_list<const char*> names) {
        return std::all_of(names.begin(), names.end(),
                           [&column](const char* n) { return column.count(n) > 0; });
    };
    enum class Source { Spectrum, Xyz, Lab } source;
    // Spectral fields win over XYZ, and XYZ over L*a*b*. A group counts only when it is complete:
    // with XYZ_X and XYZ_Y alone the L*a*b* fields are tried.
    if (!spectralColumns.empty()) {
        source = Source::Spectrum;
    } else if (has({"XYZ_X", "XYZ_Y", "XYZ_Z"})) {
        source = Source::Xyz;
    } else if (has({"LAB_L", "LAB_A", "LAB_B"})) {
        source = Source::Lab;
    } else {
        return refuse(0,
                      "no colour: the fields hold no XYZ_X XYZ_Y XYZ_Z, no LAB_L LAB_A LAB_B "
                      "and no SPECTRAL_ values");
    }
    // A spectrum is exempt because its X, Y, Z are calculated here from the reflectance, whatever
    // conditions the header names.
    if (source != Source::Spectrum && !conditions.d65TenDegree()) {
        return refuse(conditions.line,
                      "the file's values are for " + conditions.named() +
                          "; only D65 and the 10° observer are read (they are not converted)");
    }
    // Reflectance up to 3 (CxF's own limit for a fraction) is a fraction; more, per cent.
    double scale = 1;
    if (source == Source::Spectrum) {
        // One scale holds for the whole file, so that dark samples are not misread: if a single
        // value is 45, it becomes 0.45 and a 2.5 in another set becomes 0.025.
        for (const auto& [line, values] : sets) {
            for (const std::size_t i : spectralColumns) {
                // The length of the sets has not been checked yet, hence the test of the index.
                // Values that are no numbers are passed over here and refused in the conversion.
                const auto v = i < values.size() ? numberOf(values[i]) : std::nullopt;
                if (v && *v >= color::kMostReflectance) scale = 0.01;
            }
        }
    }

    std::vector<ExchangedColour> colours;
    colours.reserve(sets.size());
    for (const auto& [line, values] : sets) {
        // This check must come before the lookups below, which index values by column without a
        // test of their own.
        if (values.size() != fields.size())
            return refuse(line, std::to_string(values.size()) + " values for " +
                                    std::to_string(fields.size()) + " fields");
        // Leaves the target untouched and returns false for a text that is no number. The field
        // must exist, since at() throws otherwise; the choice of source makes sure of that.
        const auto value = [&](const char* field, double& into) {
            const auto v = numberOf(values[column.at(field)]);
            if (v) into = *v;
            return v.has_value();
        };
        ExchangedColour c;
        if (column.count("SAMPLE_ID")) c.id = values[column.at("SAMPLE_ID")];
        // The Id steps in only when there is no SAMPLE_NAME column. An empty name in an existing
        // column stays empty and is refused further down.
        c.name = column.count("SAMPLE_NAME") ? values[column.at("SAMPLE_NAME")] : c.id;
        if (column.count("SAMPLE_DATE")) {
            const std::string& given = values[column.at("SAMPLE_DATE")];
            c.date = isoDateOf(given);
            // An empty date is allowed and takes the file's date; one that is given but cannot be
            // read refuses the file.
            if (c.date.empty() && !given.empty())
                return refuse(line, "SAMPLE_DATE \"" + given + "\" is no date (YYYY-MM-DD)");
        }
        if (c.date.empty()) c.date = created;
        if (source == Source::Spectrum) {
            // Each set starts from a copy with the wavelengths filled in and no reflectances.
            color::Spectrum s = grid;
            for (const std::size_t i : spectralColumns) {
                const auto v = numberOf(values[i]);
                if (!v) return refuse(line, fields[i] + " \"" + values[i] + "\" is no number");
                s.reflectance.push_back(*v * scale);
            }
            std::string why;
            const auto xyz = color::xyzOfReflectance(s, why);
            if (!xyz) return refuse(line, why);
            c.xyz = *xyz;
            c.fromSpectrum = true;
        } else if (source == Source::Xyz) {
            // Each field name is paired with the member it fills, so the value is written in place
            // and the message can name the field.
            for (const auto& [field, into] : {std::pair<const char*, double*>{"XYZ_X", &c.xyz.X},
                                              {"XYZ_Y", &c.xyz.Y},
                                              {"XYZ_Z", &c.xyz.Z}}) {
                if (!value(field, *into))
                    return refuse(line, std::string(field) + " \"" + values[column.at(field)] +
                                            "\" is no number");
            }
        } else {
            color::Lab lab{};
            for (const auto& [field, into] : {std::pair<const char*, double*>{"LAB_L", &lab.L},
                                              {"LAB_A", &lab.a},
                                              {"LAB_B", &lab.b}}) {
                if (!value(field, *into))
                    return refuse(line, std::string(field) + " \"" + values[column.at(field)] +
                                            "\" is no number");
            }
            // Checked before the conversion, so that a faulty L*a*b* is reported as such and not
            // as odd X, Y, Z.
            if (const std::string why = color::labProblem(lab); !why.empty())
                return refuse(line, why);
            c.xyz = color::xyzOfExchangeLab(lab);
        }
        // All three sources meet here, so the limits on X, Y, Z are the same for each.
        if (const std::string why = xyzProblem(c.xyz); !why.empty()) return refuse(line, why);
        if (c.name.empty()) return refuse(line, "the set has no name (SAMPLE_NAME or SAMPLE_ID)");
        colours.push_back(std::move(c));
    }
    // A file that declares or holds no sets gives an empty list, which is not a refusal.
    return colours;
}

}  // namespace exchange
