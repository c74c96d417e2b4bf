// vexa-cli: the projects and the meter of the desktop program, from the command line.
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "cli/commands.h"
#include "runtime/user_interface.h"

namespace {

const char* const kUsage =
    "vexa-cli: the VEXA-60 data manager's projects and meter from the command line\n"
    "\n"
    "  vexa-cli convert CAPTURE.dat PROJECT.col\n"
    "  vexa-cli read --port DEVICE [--capture-dir DIR] PROJECT.col\n"
    "  vexa-cli show PROJECT.col [--settings vexa60.ini] [--formula F] [--header]\n"
    "  vexa-cli stats PROJECT.col [--samples 1,3-5] [--settings vexa60.ini] [--formula F]\n"
    "  vexa-cli recalc PROJECT.col --std L A B [-o OUT.col] [--force]\n"
    "  vexa-cli calc X Y Z --std L A B --hunter-std l a b\n"
    "  vexa-cli diff L A B --std L A B [--cmc L:C] [--kl K --kc K --kh K] [--cie94 textiles]\n"
    "  vexa-cli export PROJECT.col --csv OUT.csv [--samples 1,3-5] [--formula F]\n"
    "  vexa-cli report PROJECT.col --sample K --pdf OUT.pdf [--settings vexa60.ini]\n"
    "  vexa-cli history import PROJECT.col... | query [filters] | stats [filters] | sync\n"
    "  vexa-cli report PROJECT.col --batch [--samples 1,3-5] --pdf OUT.pdf [--settings "
    "vexa60.ini]\n"
    "\n"
    "F, the formula of the total verdict: de76, de00, cmc (2:1) or de94 (graphic arts).\n"
    "DEVICE is a device path or COMn (mapped as the program maps it, see comports.ini).\n";

// Qt's own chatter (missing runtime folders and the like) is no business of the tool's user.
void quietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::fprintf(stderr, "vexa-cli: %s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(quietQt);
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs(kUsage, argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    const std::string command = argv[1];
    const cli::Words words(argv + 2, argv + argc);
    const std::map<std::string, int (*)(const cli::Words&)> commands = {
        {"convert", cli::convertCommand}, {"read", cli::readCommand},
        {"show", cli::showCommand},       {"recalc", cli::recalcCommand},
        {"calc", cli::calcCommand},       {"diff", cli::diffCommand},
        {"stats", cli::statsCommand},     {"history", cli::historyCommand},
        {"export", cli::exportCommand},   {"report", cli::reportCommand},
    };
    const auto found = commands.find(command);
    if (found == commands.end())
        return cli::fail("unknown command \"" + command + "\"; see --help", 2);

    // The report draws text, which needs a (display-less) graphics application; the serial line
    // needs an event dispatcher.
    std::unique_ptr<QCoreApplication> app;
    if (command == "report") {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
        runtime::installCjkFont();
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    return found->second(words);
}
