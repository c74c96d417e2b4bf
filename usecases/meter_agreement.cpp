/*
 * Pairs the samples of two projects by name through color::meterAgreement and writes the result in
 * two forms. projectsAgreement turns both sides into UTF-8 names with their stored L*a*b*; the
 * Agreement it returns feeds agreementJson or agreementListing, which only read it. The JSON
 * carries each number in full, while the listing rounds to four decimals. No state is kept between
 * calls.
 */
#include "usecases/meter_agreement.h"

#include <charconv>
#include <vector>

#include "store/number_text.h"
#include "text/text.h"

namespace usecases {
namespace {

// Names leave GBK here, so the pairing and both outputs work on UTF-8 text.
std::vector<color::NamedLab> labsOf(std::span<const store::Sample> samples) {
    std::vector<color::NamedLab> labs;
    labs.reserve(samples.size());
    for (const store::Sample& s : samples)
        labs.push_back({text::fromGbk(s.name).toStdString(), {s.Lstar, s.astar, s.bstar}});
    return labs;
}

// The fewest digits that read back as the same double, so 0.1 stays 0.1. to_chars writes no
// terminating zero, which is why the end comes from written.ptr; 32 characters hold any double in
// this form.
std::string shortest(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) continue;  // no control character in a name
        out += c;
    }
    return out + "\"";
}

std::string fixed(double value) {
    std::string text;
    store::appendFixed(text, value, 4);
    return text;
}

}  // namespace

color::Agreement projectsAgreement(std::span<const store::Sample> a,
                                   std::span<const store::Sample> b) {
    const std::vector<color::NamedLab> onA = labsOf(a), onB = labsOf(b);
    return color::meterAgreement(onA, onB);
}

std::string agreementJson(const color::Agreement& g) {
    std::string json = "{\"pairs\": [";
    for (std::size_t i = 0; i < g.pairs.size(); ++i) {
        const color::AgreementPair& p = g.pairs[i];
        // The std::string around the opening text is needed: two plain literals cannot be joined
        // with +.
        json += (i ? ", " : "") + std::string("{\"name\": ") + quoted(p.name) +
                ", \"deab\": " + shortest(p.deab) + ", \"de00\": " + shortest(p.de00) +
                ", \"dL\": " + shortest(p.dL) + ", \"da\": " + shortest(p.da) +
                ", \"db\": " + shortest(p.db) + "}";
    }
    json += "]";
    const std::pair<const char*, double> figures[] = {
        {"mean_de00", g.meanDe00}, {"max_de00", g.maxDe00}, {"mean_deab", g.meanDeab},
        {"max_deab", g.maxDeab},   {"bias_L", g.biasL},     {"bias_a", g.biasA},
        {"bias_b", g.biasB}};
    for (const auto& [key, value] : figures)
        json += ", \"" + std::string(key) + "\": " + shortest(value);
    json += ", \"unpaired\": [";
    for (std::size_t i = 0; i < g.unpaired.size(); ++i)
        json += (i ? ", " : "") + quoted(g.unpaired[i]);
    return json + "]}";
}

std::string agreementListing(const color::Agreement& g) {
    std::string out = "样品\tΔE*ab\tΔE00\tdL*\tda*\tdb*\n";
    for (const color::AgreementPair& p : g.pairs) {
        out += p.name + "\t" + fixed(p.deab) + "\t" + fixed(p.de00) + "\t" + fixed(p.dL) + "\t" +
               fixed(p.da) + "\t" + fixed(p.db) + "\n";
    }
    out += "配对\t" + std::to_string(g.pairs.size()) + "\n";
    out += "平均 ΔE00\t" + fixed(g.meanDe00) + "\n最大 ΔE00\t" + fixed(g.maxDe00) + "\n";
    out += "平均 ΔE*ab\t" + fixed(g.meanDeab) + "\n最大 ΔE*ab\t" + fixed(g.maxDeab) + "\n";
    out += "偏差 L*\t" + fixed(g.biasL) + "\n偏差 a*\t" + fixed(g.biasA) + "\n偏差 b*\t" +
           fixed(g.biasB) + "\n未配对\t";
    // Names are joined by commas, as in A,B; with none left over the line ends after its tab.
    for (std::size_t i = 0; i < g.unpaired.size(); ++i)
        out += (i ? "," : "") + g.unpaired[i];
    return out + "\n";
}

}  // namespace usecases
