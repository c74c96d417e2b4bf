// read and calc: the meter and the colour maths from the command line.
#include <cstdio>
#include <ctime>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "color/calculation.h"
#include "color/settings_record.h"
#include "color/standard.h"
#include "instrument/capture_conversion.h"
#include "instrument/capture_file.h"
#include "instrument/port_names.h"
#include "instrument/transfer.h"
#include "runtime/serial_port.h"
#include "store/file_write.h"

namespace cli {
namespace {

bool readThree(const std::vector<std::string>& words, const char* what, double (&into)[3]) {
    if (words.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        const auto v = number(words[static_cast<std::size_t>(i)]);
        if (!v) {
            fail(std::string("bad number for ") + what + ": \"" +
                     words[static_cast<std::size_t>(i)] + "\"",
                 2);
            return false;
        }
        into[i] = *v;
    }
    return true;
}

}  // namespace

int readCommand(const Words& words) {
    const Arguments args(words, {"--port", "--capture-dir"});
    if (!args.problem().empty()) return fail(args.problem(), 2);
    if (args.positional().size() != 1 || !args.value("--port")) {
        return fail("usage: vexa-cli read --port DEVICE [--capture-dir DIR] PROJECT.col", 2);
    }
    const std::string device = instrument::deviceForPortName(*args.value("--port"));
    runtime::QtSerialLine line;
    if (!line.open(QString::fromStdString(device))) return fail("cannot open port " + device);
    instrument::TransferObserver observer;
    observer.recordStarts = [](int j, int n) {
        std::fprintf(stderr, "reading record %d of %d\n", j + 1, n);
    };
    const auto result = instrument::runTransfer(line, args.value("--capture-dir").value_or(""),
                                                instrument::localNow, observer);
    line.close();
    using instrument::TransferStatus;
    if (result.status == TransferStatus::NoAnswer) return fail("no answer from the meter");
    if (result.capturePath.empty()) return fail("cannot create the capture file");
    std::fprintf(stderr, "%d of %d records read into %s\n", result.received, result.count,
                 result.capturePath.c_str());
    // What reached the capture file is converted whatever ended the transfer; every record that
    // did not become a sample is said, and the exit status says the project is incomplete.
    const std::string& project = args.positional()[0];
    instrument::CaptureConversion conversion;
    if (!instrument::convertCapture(result.capturePath, project, &conversion))
        return fail("cannot write " + project);
    std::string problems;
    const auto add = [&problems](const std::string& problem) {
        problems += (problems.empty() ? "" : "; ") + problem;
    };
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
    if (!conversion.skipped.empty()) {
        add(recordsText(conversion.skipped) + " could not be read");
    }
    if (problems.empty() && conversion.samples == result.count) return 0;
    if (problems.empty()) add("records did not answer in time");
    return fail(problems + ": " + std::to_string(conversion.samples) + " of " +
                std::to_string(result.count) + " records saved in " + project);
}

int calcCommand(const Words& words) {
    const Arguments args(words, {"--std", "--hunter-std"});
    if (!args.problem().empty()) return fail(args.problem(), 2);
    const auto& xyz = args.positional();
    if (xyz.size() != 3 || args.values("--std").empty() || args.values("--hunter-std").empty()) {
        return fail("usage: vexa-cli calc X Y Z --std L A B --hunter-std l a b", 2);
    }
    double tristimulus[3], cie[3], hunter[3];
    if (!readThree(xyz, "X Y Z", tristimulus) || !readThree(args.values("--std"), "--std", cie) ||
        !readThree(args.values("--hunter-std"), "--hunter-std", hunter)) {
        return 2;
    }
    // A recalculation of one record: the meter's own totals are not known here, so de is 0.
    store::Sample s{};
    s.X = tristimulus[0];
    s.Y = tristimulus[1];
    s.Z = tristimulus[2];
    s.stdl = hunter[0];
    s.stda = hunter[1];
    s.stdb = hunter[2];
    color::recalculate(s, {cie[0], cie[1], cie[2]});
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
    for (const auto& f : fields)
        std::printf("%s=%.17g\n", f.name, f.value);
    return std::fflush(stdout) == 0 ? 0 : fail("cannot write the output");
}

}  // namespace cli
