/*
 * Converts between the program's own records and ExchangedColour, the one form both exchange
 * formats are written from and read into. Going out, samples or standards become colours and
 * exchangeText sets them as text under a header. Coming in, readExchangeFile yields at least one
 * colour, and samplesOfColours or standardsOfColours builds records from them. Those three stop at
 * the first thing they refuse, fill the problem text and return nothing, so a caller gets the
 * whole set or none of it.
 */
#include "usecases/exchange_files.h"
#include <QCoreApplication>

#include <QDateTime>
#include <QFileInfo>
#include <cmath>
#include <cstring>

#include "color/calculation.h"
#include "color/standard.h"
#include "color/whiteness.h"
#include "exchange/cgats.h"
#include "exchange/cxf.h"
#include "store/project_file.h"
#include "store/sample_date.h"
#include "store/text_file.h"
#include "text/text.h"
#include "usecases/sample_edits.h"
#include "usecases/samples_csv.h"

namespace usecases {
namespace {

// A date of YYYY-MM-DD into the sample's.
void setDate(store::Sample& s, const std::string& date) {
    // The digits are taken from fixed places, so month and day need their leading zero. std::stoi
    // throws on a part that does not start with a number.
    s.year = std::stoi(date.substr(0, 4));
    s.month = std::stoi(date.substr(5, 2));
    s.day = std::stoi(date.substr(8, 2));
}

// Works in hundredths, with halves going away from zero: 41.237 becomes 4123.7, then 4124, then
// 41.24.
double twoDecimals(double v) {
    return std::round(v * 100.0) / 100.0;
}

}  // namespace

std::optional<ExchangeFormat> exchangeFormatOf(const std::string& path) {
    // Only the part after the last dot counts, in either case: "batch.v2.TXT" is CGATS and
    // "batch.cxf.bak" has no format. The content is not looked at until readExchangeFile parses
    // it.
    const QString suffix = QFileInfo(text::fromPath(path)).suffix().toLower();
    if (suffix == "cxf") return ExchangeFormat::Cxf;
    for (const char* cgats : {"txt", "cgats", "cgt", "it8", "ti3"}) {
        if (suffix == cgats) return ExchangeFormat::Cgats;
    }
    return std::nullopt;
}

const char* exchangeFormatName(ExchangeFormat format) {
    return format == ExchangeFormat::Cxf ? "CxF3" : "CGATS";
}

exchange::ExchangeHeader exchangeHeader(const std::string& version,
                                        const std::string& description) {
    return {"VEXA-cm " + version, description,
            QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString()};
}

std::vector<exchange::ExchangedColour> exchangedSamples(std::span<const store::Sample> table,
                                                        std::span<const int> samples) {
    std::vector<exchange::ExchangedColour> colours;
    colours.reserve(samples.size());
    for (const int k : samples) {
        // Positions count from one. One outside the table is passed over silently, so the result
        // can be shorter than the request: with three samples, {3, 7, 1} gives two colours, with
        // ids 3 and 1.
        if (k < 1 || static_cast<std::size_t>(k) > table.size()) continue;
        const store::Sample& s = table[static_cast<std::size_t>(k - 1)];
        exchange::ExchangedColour c;
        c.id = std::to_string(k);
        const std::string_view plain = plainSampleName(s);
        c.name = plain.empty() ? text::fromGbk(s.name).toStdString() : std::string(plain);
        c.date = store::sampleDate(s);
        c.xyz = {s.X, s.Y, s.Z};
        colours.push_back(std::move(c));
    }
    return colours;
}

std::string exchangeText(ExchangeFormat format, const exchange::ExchangeHeader& header,
                         std::span<const exchange::ExchangedColour> colours) {
    if (format == ExchangeFormat::Cgats) return exchange::cgatsText(header, colours);
    // Only the first colour is asked, and its answer sets the object type for the whole file, so a
    // list must not mix colours with and without a standard. An empty list counts as samples.
    const bool standards = !colours.empty() && colours.front().standard.has_value();
    return exchange::cxfText(
        header, colours, standards ? exchange::kStandardObjectType : exchange::kSampleObjectType);
}

std::optional<std::vector<exchange::ExchangedColour>> readExchangeFile(const std::string& path,
                                                                       ExchangeFormat format,
                                                                       std::string& problem) {
    std::string bytes;
    if (!store::readWholeFile(path, bytes)) {
        problem = "cannot read " + path;
        return std::nullopt;
    }
    // A CGATS file is UTF-8, or GBK as a Chinese Windows program may write it.
    exchange::ReadProblem why;
    auto colours = format == ExchangeFormat::Cgats
                       ? exchange::readCgats(text::fromUtf8OrGbk(bytes).toStdString(), why)
                       : exchange::readCxf(bytes, why);
    if (!colours) {
        problem = path + ": " + why.text();
        return std::nullopt;
    }
    // An empty list is turned into a failure here, so callers may count on a first colour.
    if (colours->empty()) {
        problem = path + ": the file holds no colour";
        return std::nullopt;
    }
    return colours;
}

std::optional<ImportedSamples> samplesOfColours(std::span<const exchange::ExchangedColour> colours,
                                                const color::CtrlRecord& ctrl,
                                                const std::string& today, std::string& problem) {
    ImportedSamples imported;
    store::SampleTable& table = imported.table;
    const int count = static_cast<int>(colours.size());
    table.records = store::allocateSampleBlock(count + 1);
    if (!table.records) {
        problem = "not enough memory";
        return std::nullopt;
    }
    table.capacity = count + 1;
    table.count = count;
    for (int i = 0; i < count; ++i) {
        const exchange::ExchangedColour& c = colours[static_cast<std::size_t>(i)];
        QString name = QString::fromStdString(c.name);
        bool blanks = false;
        // Blanks are replaced before the check, so that nameProblem judges the name as the project
        // will hold it. Tabs and other Unicode spaces count too, and each becomes one underscore.
        for (QChar& ch : name) {
            if (ch.isSpace()) {
                ch = u'_';
                blanks = true;
            }
        }
        const QString why =
            name.isEmpty() ? QCoreApplication::translate("names", "名称是空的") : nameProblem(name);
        if (!why.isEmpty()) {
            // Quotes the name as the file had it, without the underscores. A third colour "red 1"
            // with id A3 is reported as "red 1" (A3, colour 3).
            problem = "\"" + c.name + "\" (" + (c.id.empty() ? "" : c.id + ", ") + "colour " +
                      std::to_string(i + 1) + "): " + why.toStdString();
            return std::nullopt;
        }
        imported.blanksReplaced += blanks ? 1 : 0;
        imported.fromSpectra += c.fromSpectrum ? 1 : 0;
        store::Sample& s = table.records[i];
        // The record is reset before it is filled. The name copy below stops one byte short of the
        // array, which leaves the last byte as the reset set it.
        s = store::Sample{};
        s.number = i + 1;
        const std::string gbk = text::toGbk(name).value_or(std::string());
        std::memcpy(s.name, gbk.data(), std::min(gbk.size(), sizeof s.name - 1));
        setDate(s, c.date.empty() ? today : c.date);
        // The project keeps X, Y, Z to two decimals: every value is calculated from those.
        s.X = twoDecimals(c.xyz.X), s.Y = twoDecimals(c.xyz.Y), s.Z = twoDecimals(c.xyz.Z);
        color::recalculate(s, color::CieStandard{ctrl.standardL, ctrl.standardA, ctrl.standardB});
    }
    return imported;
}

std::vector<exchange::ExchangedColour> exchangedStandards(
    std::span<const color::NamedStandard> standards) {
    std::vector<exchange::ExchangedColour> colours;
    int n = 0;
    for (const color::NamedStandard& s : standards) {
        exchange::ExchangedColour c;
        c.id = std::to_string(++n);
        c.name = s.name;
        c.date = s.createdAt.substr(0, 10);
        const color::Xyz xyz = color::xyzFromLab(s.lab);
        c.xyz = xyz;
        c.standard = s;
        colours.push_back(std::move(c));
    }
    return colours;
}

std::optional<std::vector<color::NamedStandard>> standardsOfColours(
    std::span<const exchange::ExchangedColour> colours, const color::CtrlRecord& ctrl,
    std::string& problem) {
    std::vector<color::NamedStandard> standards;
    for (const exchange::ExchangedColour& c : colours) {
        color::NamedStandard s;
        if (c.standard) {
            s = *c.standard;
        } else {
            const color::LabValues lab = color::labValues(c.xyz.X, c.xyz.Y, c.xyz.Z);
            // The L*a*b* is put in after this assignment, which replaces the whole standard and
            // would wipe out a value set earlier.
            s = color::standardFromSettings(ctrl, c.name);
            s.lab = {lab.Lstar, lab.astar, lab.bstar};
        }
        // Named before the check, so that standardProblem tests the name the caller will get, even
        // when a carried standard had a different one.
        s.name = c.name;
        if (const std::string why = color::standardProblem(s); !why.empty()) {
            problem = "\"" + c.name + "\": " + why;
            return std::nullopt;
        }
        standards.push_back(std::move(s));
    }
    return standards;
}

}  // namespace usecases
