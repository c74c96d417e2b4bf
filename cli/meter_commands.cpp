// read and calc: the meter and the colour maths from the command line.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>

#include "cli/command_support.h"
#include "cli/commands.h"
#include "color/calculation.h"
#include "color/differences.h"
#include "color/plausible.h"
#include "color/settings_record.h"
#include "color/standard.h"
#include "instrument/capture_conversion.h"
#include "instrument/capture_file.h"
#include "instrument/port_names.h"
#include "instrument/transfer.h"
#include "serial/serial_port.h"
#include "store/file_write.h"

namespace cli {
namespace {

// The values printed as "name=value", every digit of a double. A value that is not a number (a
// yellowness without Y) is "undefined", never "nan" or "inf", and the command then ends with
// status 1, saying which.
class ValueListing {
  public:
    // Seventeen significant digits are enough to read back the same double: 0.1 is printed as
    // 0.10000000000000001. An undefined value keeps its line, so the listing has the same names
    // for all inputs.
    void print(const std::string& name, double value) {
        if (std::isfinite(value)) {
            std::printf("%s=%.17g\n", name.c_str(), value);
            return;
        }
        std::printf("%s=undefined\n", name.c_str());
        undefined_ += (undefined_.empty() ? "" : ", ") + name;
    }
    // To be called once, after the last print. The flush brings out write errors that buffering
    // would hide, and such an error is reported ahead of undefined values.
    int status() const {
        if (std::fflush(stdout) != 0) return fail("cannot write the output");
        return undefined_.empty() ? 0 : fail("undefined for these values: " + undefined_);
    }

  private:
    // The names of undefined values joined by commas, in printing order; empty as long as all
    // values were finite.
    std::string undefined_;
};

bool plausibleTristimulus(const double (&xyz)[3]) {
    return color::plausibleTristimulus(xyz[0], xyz[1], xyz[2]);
}
bool plausibleLab(const double (&lab)[3]) {
    return color::plausibleLab({lab[0], lab[1], lab[2]});
}

}  // namespace

int readCommand(const Arguments& args) {
    // The project path is checked before the port is opened, so a long transfer is not begun for
    // an output that will be refused.
    if (!outputAllowed(args.positional()[0], args)) return 2;
    const std::string device = instrument::deviceForPortName(*args.value("--port"));
    serial::QtSerialLine line;
    if (!line.open(QString::fromStdString(device))) return fail("cannot open port " + device);
    instrument::TransferObserver observer;
    // The record index counts from 0 and is shown from 1: index 0 of 12 is "record 1 of 12".
    observer.recordStarts = [](int j, int n) {
        std::fprintf(stderr, "reading record %d of %d\n", j + 1, n);
    };
    const auto result = instrument::runTransfer(line, args.value("--capture-dir").value_or(""),
                                                instrument::localNow, observer);
    // The line is no longer needed: all that follows works from the capture file and the result of
    // the transfer.
    line.close();
    using instrument::TransferStatus;
    // The two endings that leave nothing to convert are dealt with first; an empty path means that
    // no capture file was made. All other endings go on to the conversion.
    if (result.status == TransferStatus::NoAnswer) return fail("no answer from the meter");
    if (result.capturePath.empty()) return fail("cannot create the capture file");
    std::fprintf(stderr, "%d of %d records read into %s\n", result.received, result.count,
                 result.capturePath.c_str());
    // What reached the capture file is converted whatever ended the transfer; every record that
    // did not become a sample is said, and the exit status says the project is incomplete.
    const std::string& project = args.positional()[0];
    // The records cut short are passed along, as the transfer knows of them and the conversion is
    // given only the file.
    const std::optional<instrument::CaptureConversion> converted =
        instrument::projectFromCapture(result.capturePath, result.cut);
    if (!converted) return fail("cannot read the capture " + result.capturePath);
    const instrument::CaptureConversion& conversion = *converted;
    const SavedProject saved =
        saveProjectFile(project, conversion.bytes, conversion.samples, result.capturePath);
    // Only an unwritten project ends the command here. NotRecorded goes on as one problem among
    // others, so the final message can also tell what went wrong with the meter.
    if (saved == SavedProject::NotWritten) return savedStatus(saved, project);
    std::string problems;
    // Problems are joined with "; " into one sentence, which lets several causes be reported by
    // the single fail at the end.
    const auto add = [&problems](const std::string& problem) {
        problems += (problems.empty() ? "" : "; ") + problem;
    };
    if (saved == SavedProject::NotRecorded) add("its samples are in no history and no queue");
    switch (result.status) {
        case TransferStatus::CaptureFailed:
            add("cannot write the capture file " + result.capturePath + " after " +
                std::to_string(result.received) + " records");
            break;
        case TransferStatus::Silent: add("the meter stopped answering"); break;
        case TransferStatus::HungUp: add("the meter hung up"); break;
        case TransferStatus::Flooded: add("the meter sent a reply without end"); break;
        default: break;
    }
    if (!result.unanswered.empty()) add(recordsText(result.unanswered) + " did not answer in time");
    if (!result.cut.empty()) add(recordsText(result.cut) + " broke off before its end");
    std::vector<int> unreadable;
    // A record that broke off may also be among those skipped; it was named above and is left out
    // here. With 3 cut and 3 and 7 skipped, only 7 is said to be unreadable.
    for (const int record : conversion.skipped) {
        if (std::find(result.cut.begin(), result.cut.end(), record) == result.cut.end())
            unreadable.push_back(record);
    }
    if (!unreadable.empty()) add(recordsText(unreadable) + " could not be read");
    // Both tests are needed: a silent history failure may come with a full count, and a short
    // count may come without any known cause.
    if (problems.empty() && conversion.samples == result.count) {
        std::fprintf(stderr, "%d samples saved in %s\n", conversion.samples, project.c_str());
        return 0;
    }
    // For the count falling short with no problem noted, for example 10 samples of 12 records;
    // without it the message would begin with an empty reason.
    if (problems.empty()) add("records are missing");
    return fail(problems + ": " + std::to_string(conversion.samples) + " of " +
                std::to_string(result.count) + " records saved in " + project);
}

int calcCommand(const Arguments& args) {
    const auto& xyz = args.positional();
    double tristimulus[3], cie[3], hunter[3];
    // The three readings stop at the first that fails, so the arrays, which start uninitialised,
    // are used only when all have been filled.
    if (!readThree(xyz, "X Y Z", tristimulus) || !readThree(args.values("--std"), "--std", cie) ||
        !readThree(args.values("--hunter-std"), "--hunter-std", hunter)) {
        return 2;
    }
    // The ranges are checked before any calculation, so a typing error gives a message and not a
    // list of meaningless values.
    if (!plausibleTristimulus(tristimulus))
        return fail("X Y Z are no colour: each is from 0 to 1000", 2);
    if (!plausibleLab(cie) || !plausibleLab(hunter)) {
        return fail("a standard is no colour: L from 0 to 120, a and b from -500 to 500", 2);
    }
    // A recalculation of one record: the meter's own totals are not known here, so de is 0.
    store::Sample s{};
    // The measured values and the Hunter standard travel inside the sample, while the CIE standard
    // is an argument of recalculate. All six fields must be set before that call, which derives
    // the others from them.
    s.X = tristimulus[0];
    s.Y = tristimulus[1];
    s.Z = tristimulus[2];
    s.stdl = hunter[0];
    s.stda = hunter[1];
    s.stdb = hunter[2];
    color::recalculate(s, {cie[0], cie[1], cie[2]});
    // The table copies the values as it is built, so it has to stand after recalculate. Its order
    // is the order of the output lines.
    const struct {
        const char* name;
        double value;
    } fields[] = {
        {"x", s.x},           {"y", s.y},           {"Lstar", s.Lstar},   {"astar", s.astar},
        {"bstar", s.bstar},   {"dLstar", s.dLstar}, {"dastar", s.dastar}, {"dbstar", s.dbstar},
        {"dEstar", s.dEstar}, {"l", s.l},           {"a", s.a},           {"b", s.b},
        {"dl", s.dl},         {"da", s.da},         {"db", s.db},         {"de", s.de},
        {"C", s.C},           {"dC", s.dC},         {"H", s.H},           {"dH", s.dH},
        {"degs", s.degs},     {"ssr", s.ssr},       {"def", s.def},       {"gs", s.gs},
        {"r457", s.r457},     {"wg", s.wg},         {"tw", s.tw},         {"wh", s.wh},
        {"gw", s.gw},         {"ws", s.ws},         {"wb", s.wb},         {"wy", s.wy}};
    ValueListing out;
    for (const auto& f : fields)
        out.print(f.name, f.value);
    // The other formulas with their default factors, against the same standard.
    const color::Lab standard{cie[0], cie[1], cie[2]}, sample{s.Lstar, s.astar, s.bstar};
    // These use the L*, a* and b* just recalculated, not values typed by the user, and are printed
    // after the sample's own fields.
    out.print("de76", color::cie76(standard, sample).total);
    out.print("de00", color::ciede2000(standard, sample).total);
    out.print("decmc", color::cmc(standard, sample).total);
    out.print("de94", color::cie94(standard, sample).total);
    const std::optional<double> yellowness = color::yellownessE313(s.X, s.Y, s.Z);
    // A missing yellowness is turned into NaN on purpose, as print shows that as "yi=undefined"
    // and makes the status report it.
    out.print("yi", yellowness.value_or(std::nan("")));
    return out.status();
}

int diffCommand(const Arguments& args) {
    double lab[3], cie[3];
    if (!readThree(args.positional(), "L A B", lab) ||
        !readThree(args.values("--std"), "--std", cie)) {
        return 2;
    }
    if (!plausibleLab(lab) || !plausibleLab(cie)) {
        return fail("L A B or the standard is no colour: L from 0 to 120, a and b from -500 to 500",
                    2);
    }
    // The CMC factors default to 2:1, lightness before chroma; "--cmc 1:1" replaces both at once,
    // as a ratio is read whole or refused.
    double l = 2, c = 1;
    if (const auto text = args.value("--cmc")) {
        const auto factors = ratio(*text);
        if (!factors) return fail("--cmc takes l:c, two numbers above 0 (2:1)", 2);
        std::tie(l, c) = *factors;
    }
    // The positions match kOptions: lightness, chroma, hue. They go to CIEDE2000 alone, where 1
    // leaves a term unscaled.
    double k[3] = {1, 1, 1};
    const char* kOptions[3] = {"--kl", "--kc", "--kh"};
    for (int i = 0; i < 3; ++i) {
        if (const auto text = args.value(kOptions[i])) {
            // Written as "not above 0" rather than "0 or less", so that NaN, for which each
            // comparison is false, is refused too.
            const std::optional<double> value = number(*text);
            if (!value || !(*value > 0))
                return fail(std::string(kOptions[i]) + " takes a number above 0", 2);
            k[i] = *value;
        }
    }
    color::Cie94Application application = color::Cie94Application::GraphicArts;
    // "graphic" is accepted and changes nothing, being the default; only a third word is an error.
    if (const auto text = args.value("--cie94")) {
        if (*text == "textiles") {
            application = color::Cie94Application::Textiles;
        } else if (*text != "graphic") {
            return fail("--cie94 takes graphic or textiles", 2);
        }
    }
    // The standard comes first in all four calls. The order matters: CMC and CIE94 weight the
    // differences by the standard's colour, so swapping the two can change the totals.
    const color::Lab standard{cie[0], cie[1], cie[2]}, sample{lab[0], lab[1], lab[2]};
    const struct {
        const char* suffix;
        color::Difference difference;
    } formulas[] = {{"76", color::cie76(standard, sample)},
                    {"00", color::ciede2000(standard, sample, k[0], k[1], k[2])},
                    {"cmc", color::cmc(standard, sample, l, c)},
                    {"94", color::cie94(standard, sample, application)}};
    ValueListing out;
    // Each formula gives four lines named by its suffix, such as de00, dL00, dC00 and dH00, making
    // 16 in all.
    for (const auto& f : formulas) {
        const std::string suffix = f.suffix;
        out.print("de" + suffix, f.difference.total);
        out.print("dL" + suffix, f.difference.lightness);
        out.print("dC" + suffix, f.difference.chroma);
        out.print("dH" + suffix, f.difference.hue);
    }
    return out.status();
}

}  // namespace cli
