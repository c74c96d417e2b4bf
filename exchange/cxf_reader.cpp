// Reading CxF3 files: validated against the core schema first, then each Object's colour taken
// from its spectrum, its X, Y, Z or its L*a*b*, in that order.
#include <QXmlStreamReader>
#include <map>

#include "color/calculation.h"
#include "color/exchange_lab.h"
#include "color/formula.h"
#include "color/spectral.h"
#include "exchange/cxf.h"
#include "exchange/cxf_names.h"
#include "exchange/exchange_numbers.h"

namespace exchange {
namespace {

// What a ColorSpecification element says: the illuminant, the observer, the wavelengths.
struct Conditions {
    // The defaults serve as text in messages and also fail the D65 and 10° test, so a condition
    // that is not stated counts as a different one.
    std::string illuminant = "(not named)", observer = "(not named)";
    // Empty when the element has no WavelengthRange or its value is no number; colourOf then
    // refuses a spectrum that depends on it.
    std::optional<double> start, increment;
    bool d65TenDegree() const { return illuminant == "D65" && observer == "10_Degree"; }
};

// One colour as it stands in the file, not yet judged. Faults are noted in it and not reported at
// once, so that colourOf can name the object they belong to.
struct ColourValue {
    std::string kind;             // ReflectanceSpectrum, ColorCIEXYZ, ColorCIELab
    std::string conditionsId;     // the ColorSpecification it refers to
    // When present it takes precedence over the start in the ColorSpecification.
    std::optional<double> start;  // a spectrum's own StartWL
    std::vector<double> numbers;  // the spectrum, or X Y Z / L A B
    std::string problem;          // a value that is no number
    qint64 line = 0;
};

// An Object as collected in the first pass. Its references to a ColorSpecification are resolved
// only after the whole file has been read, so the order of the two in the file does not matter.
struct RawObject {
    qint64 line = 0;
    std::string name, id, created, comment;
    std::vector<ColourValue> values;
    std::map<std::string, std::string> tags;  // of the program's TagCollection
    // True once the program's own collection has been seen, even an empty one; readCxf then
    // demands a complete standard.
    bool hasTags = false;
};

std::string s(QStringView text) {
    return text.toString().toStdString();
}

// Splits at white space. A word that is no number adds a 0 to hold its place and only the first
// such word is reported: "4.5 x 5.1" gives 4.5, 0, 5.1 and a problem about x.
std::vector<double> numbersOf(const std::string& text, std::string& problem) {
    std::vector<double> numbers;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(" \t\r\n", at)) != std::string::npos) {
        const std::size_t end = text.find_first_of(" \t\r\n", at);
        const std::string word = text.substr(at, end == std::string::npos ? end : end - at);
        const auto v = numberOf(word);
        if (!v && problem.empty()) problem = "\"" + word + "\" is no number";
        numbers.push_back(v.value_or(0));
        // After the last word this is npos, from which the next search finds nothing, so the loop
        // ends.
        at = end;
    }
    return numbers;
}

// Reads the elements of the file into objects and conditionsById; the schema has been checked.
void readElements(QXmlStreamReader& xml, std::vector<RawObject>& objects,
                  std::map<std::string, Conditions>& conditionsById) {
    // These show which element is open and are reset when it closes. Adding an Object can move the
    // earlier ones in the vector, so the pointer is taken anew from back() each time; entries of
    // the map stay where they are.
    RawObject* object = nullptr;
    Conditions* conditions = nullptr;
    ColourValue* tristimulus = nullptr;
    bool ownTags = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            const QStringView name = xml.name();
            if (name == u"Object") object = nullptr;
            if (name == u"ColorSpecification") conditions = nullptr;
            if (name == u"ColorCIEXYZ" || name == u"ColorCIELab") tristimulus = nullptr;
            if (name == u"TagCollection") ownTags = false;
            continue;
        }
        // Elements of another namespace are skipped, even when they share a name with one of the
        // core schema.
        if (token != QXmlStreamReader::StartElement ||
            xml.namespaceUri() != QLatin1String(kCxfNamespace))
            continue;
        const QStringView name = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (name == u"Object") {
            objects.emplace_back();
            object = &objects.back();
            object->line = xml.lineNumber();
            object->name = s(attributes.value("Name"));
            object->id = s(attributes.value("Id"));
        } else if (name == u"ColorSpecification") {
            conditions = &conditionsById[s(attributes.value("Id"))];
        } else if (conditions && name == u"Illuminant") {
            // readElementText also consumes the closing tag, so such elements do not come back
            // through the branch for end elements.
            conditions->illuminant = s(xml.readElementText());
        } else if (conditions && name == u"CustomIlluminant") {
            // A fixed text that cannot equal D65, so colours under it are turned down and the
            // message says why.
            conditions->illuminant = "a custom illuminant";
        } else if (conditions && name == u"Observer") {
            conditions->observer = s(xml.readElementText());
        } else if (conditions && name == u"WavelengthRange") {
            conditions->start = numberOf(s(attributes.value("StartWL")));
            conditions->increment = numberOf(s(attributes.value("Increment")));
        } else if (!object) {
            // From here on an Object is open, which the branches below rely on when they use the
            // pointer. Those for a ColorSpecification stand above because it is read outside an
            // Object too.
            continue;
        } else if (name == u"CreationDate") {
            object->created = s(xml.readElementText());
        } else if (name == u"Comment") {
            object->comment = s(xml.readElementText());
        } else if (name == u"ReflectanceSpectrum") {
            ColourValue value;
            value.kind = "ReflectanceSpectrum";
            value.conditionsId = s(attributes.value("ColorSpecification"));
            value.line = xml.lineNumber();
            if (attributes.hasAttribute("StartWL"))
                value.start = numberOf(s(attributes.value("StartWL")));
            value.numbers = numbersOf(s(xml.readElementText()), value.problem);
            object->values.push_back(std::move(value));
        } else if (name == u"ColorCIEXYZ" || name == u"ColorCIELab") {
            // The numbers are in child elements that arrive later, so the entry is added now and
            // filled through the pointer until the element closes.
            object->values.emplace_back();
            tristimulus = &object->values.back();
            tristimulus->kind = s(name);
            tristimulus->conditionsId = s(attributes.value("ColorSpecification"));
            tristimulus->line = xml.lineNumber();
        } else if (tristimulus) {
            std::string problem;
            const std::vector<double> v = numbersOf(s(xml.readElementText()), problem);
            if (!problem.empty() && tristimulus->problem.empty())
                tristimulus->problem = s(name) + " " + problem;
            // One number for each child, in the order of the file. colourOf takes them by position
            // as X, Y, Z or L, A, B, which rests on the order the schema sets.
            tristimulus->numbers.push_back(v.empty() ? 0 : v.front());
        } else if (name == u"TagCollection") {
            // Tags count only inside the collection with the program's own name; those of other
            // collections are passed over.
            ownTags = attributes.value("Name") ==
                      QString::fromUtf8(kStandardTags.data(), kStandardTags.size());
            // A foreign collection after the program's own must not clear the flag.
            object->hasTags = object->hasTags || ownTags;
        } else if (ownTags && name == u"Tag") {
            object->tags[s(attributes.value("Name"))] = s(attributes.value("Value"));
        }
    }
}

std::string whereOf(const RawObject& o) {
    return "Object \"" + o.name + "\" (line " + std::to_string(o.line) + ")";
}

// The colour of one object, by the first of its spectrum, X, Y, Z and L*a*b* that can be read.
bool colourOf(const RawObject& o, const std::map<std::string, Conditions>& conditionsById,
              ExchangedColour& c, ReadProblem& problem) {
    const auto conditionsOf = [&conditionsById](const ColourValue& v) {
        const auto found = conditionsById.find(v.conditionsId);
        // A reference to an unknown Id gives the defaults: no wavelengths, and conditions that are
        // not D65 and 10°.
        return found == conditionsById.end() ? Conditions{} : found->second;
    };
    // One bad number refuses the object, even if another of its colours could be read.
    for (const ColourValue& v : o.values) {
        if (!v.problem.empty()) {
            problem = {whereOf(o), v.kind + " (line " + std::to_string(v.line) + "): " + v.problem};
            return false;
        }
    }
    for (const ColourValue& v : o.values) {
        // The first spectrum decides. If it cannot be used the object is refused, with no fall
        // back to its XYZ or L*a*b*.
        if (v.kind != "ReflectanceSpectrum") continue;
        const Conditions conditions = conditionsOf(v);
        // Only the start can come from the spectrum itself; the increment is taken from the
        // ColorSpecification in each case.
        const std::optional<double> start = v.start ? v.start : conditions.start;
        // Written as not greater than 0 so that a NaN is refused as well.
        if (!start || !conditions.increment || !(*conditions.increment > 0)) {
            problem = {whereOf(o), "its ColorSpecification \"" + v.conditionsId +
                                       "\" gives no WavelengthRange for its ReflectanceSpectrum"};
            return false;
        }
        color::Spectrum spectrum{
            color::evenWavelengths(*start, *conditions.increment, v.numbers.size()), v.numbers};
        std::string why;
        const auto xyz = color::xyzOfReflectance(spectrum, why);
        if (!xyz) {
            problem = {whereOf(o), "ReflectanceSpectrum: " + why};
            return false;
        }
        c.xyz = *xyz;
        c.fromSpectrum = true;
        return true;
    }
    std::string others;
    // The outer loop runs over the kinds, so an XYZ for D65 and 10° is preferred even when an
    // L*a*b* stands before it in the object.
    for (const char* kind : {"ColorCIEXYZ", "ColorCIELab"}) {
        for (const ColourValue& v : o.values) {
            if (v.kind != kind) continue;
            const Conditions conditions = conditionsOf(v);
            if (!conditions.d65TenDegree()) {
                // Other conditions are collected and not refused at once, because a later value
                // may still fit. The list is used only when none does.
                others += (others.empty() ? "" : "; ") + v.kind + " for " + conditions.illuminant +
                          " and " + conditions.observer;
                continue;
            }
            if (v.numbers.size() != 3) continue;
            if (v.kind == "ColorCIEXYZ") {
                c.xyz = {v.numbers[0], v.numbers[1], v.numbers[2]};
            } else {
                const color::Lab lab{v.numbers[0], v.numbers[1], v.numbers[2]};
                if (const std::string why = color::labProblem(lab); !why.empty()) {
                    problem = {whereOf(o), "ColorCIELab: " + why};
                    return false;
                }
                c.xyz = color::xyzOfExchangeLab(lab);
            }
            return true;
        }
    }
    problem = {whereOf(o),
               others.empty()
                   ? "holds no colour (no ReflectanceSpectrum, ColorCIEXYZ or ColorCIELab)"
                   : "holds " + others +
                         " only; only D65 and 10_Degree are read (they are not converted)"};
    return false;
}

// The program's tags of a standard into `c.standard`.
bool standardOf(const RawObject& o, ExchangedColour& c, ReadProblem& problem) {
    // Takes the name and the X, Y, Z from the colour, so both must be filled before this is
    // called.
    color::NamedStandard st;
    st.name = c.name;
    st.note = o.comment;
    // Fetches a tag that must be there. A missing one and one that is no number both fill the
    // problem and return false, with different words.
    const auto number = [&](const char* tag, double& into) {
        const auto found = o.tags.find(tag);
        const auto v = found == o.tags.end() ? std::nullopt : numberOf(found->second);
        if (!v) {
            problem = {whereOf(o), "its tag " + std::string(tag) +
                                       (found == o.tags.end() ? " is missing" : " is no number")};
            return false;
        }
        into = *v;
        return true;
    };
    double version = 0;
    if (!number(kTagVersion, version)) return false;
    st.version = static_cast<int>(version);
    // Every limit in the table is required, so a tag added to standardLimitTags makes this refuse
    // files written without it.
    for (const StandardLimitTag& limit : standardLimitTags()) {
        if (!number(limit.name, st.*limit.field)) return false;
    }
    const auto formula = o.tags.find(kTagFormula);
    const auto choice =
        formula == o.tags.end() ? std::nullopt : color::formulaFromKey(formula->second);
    if (!choice) {
        problem = {whereOf(o), "its tag Formula names no formula"};
        return false;
    }
    st.formula = *choice;
    // The text tags are optional; a missing one gives an empty string.
    const auto text = [&o](const char* tag) {
        const auto found = o.tags.find(tag);
        return found == o.tags.end() ? std::string() : found->second;
    };
    st.createdBy = text(kTagCreatedBy);
    st.createdAt = text(kTagCreatedAt);
    st.retired = text(kTagRetired);
    st.origin = text(kTagOrigin);
    // The program's own L*a*b* where the tags keep it and it is the colour's; else the colour's.
    const color::LabValues own = color::labValues(c.xyz.X, c.xyz.Y, c.xyz.Z);
    st.lab = {own.Lstar, own.astar, own.bstar};
    color::Lab tagged{};
    // Each of the three must lie within 0.01. A tagged L of 52.34 against a calculated 52.336
    // differs by 0.004 and passes; 52.36 differs by 0.024, and the calculated values stay.
    if (number(kTagL, tagged.L) && number(kTagA, tagged.a) && number(kTagB, tagged.b) &&
        std::abs(tagged.L - own.Lstar) < 0.01 && std::abs(tagged.a - own.astar) < 0.01 &&
        std::abs(tagged.b - own.bstar) < 0.01)
        st.lab = tagged;
    // A missing L, A or B tag has set the problem above although it is no fault, so it is cleared
    // before success is reported.
    problem = {};
    c.standard = std::move(st);
    return true;
}

}  // namespace

std::optional<std::vector<ExchangedColour>> readCxf(std::string_view text, ReadProblem& problem) {
    // Must come first: readElements takes the structure for granted and does not check it again.
    if (const std::string why = cxfSchemaProblem(text); !why.empty()) {
        problem = {"", "no valid CxF3 file: " + why};
        return std::nullopt;
    }
    // The byte array refers to the caller's text without copying it, so the text must outlive the
    // reader, which ends with this call.
    QXmlStreamReader xml(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
    std::vector<RawObject> objects;
    std::map<std::string, Conditions> conditionsById;
    readElements(xml, objects, conditionsById);
    // The loop in readElements also ends at an error, so without this test a file cut short would
    // pass for a complete one.
    if (xml.hasError()) {
        problem = {"line " + std::to_string(xml.lineNumber()), s(xml.errorString())};
        return std::nullopt;
    }
    std::vector<ExchangedColour> colours;
    for (const RawObject& o : objects) {
        ExchangedColour c;
        c.id = o.id;
        c.name = o.name;
        c.date = isoDateOf(o.created);
        // Comes before standardOf, which compares the tagged L*a*b* with the X, Y, Z found here.
        if (!colourOf(o, conditionsById, c, problem)) return std::nullopt;
        if (const std::string why = xyzProblem(c.xyz); !why.empty()) {
            problem = {whereOf(o), why};
            return std::nullopt;
        }
        if (o.hasTags && !standardOf(o, c, problem)) return std::nullopt;
        colours.push_back(std::move(c));
    }
    // Reached only when all objects were accepted; one that is refused ends the read without a
    // list.
    return colours;
}

}  // namespace exchange
