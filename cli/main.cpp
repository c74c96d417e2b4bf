// vexa-cli: the projects and the meter of the desktop program, from the command line.
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "cli/commands.h"
#include "runtime/user_interface.h"
#include "ui/version.h"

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
    "  vexa-cli COMMAND --help         every option of a command\n"
    "  vexa-cli --version\n"
    "DEVICE is a device path or COMn (mapped as the program maps it, see comports.ini).\n";

// Every command's options, for COMMAND --help (and the manual page says the same).
const std::map<std::string, const char*> kCommandHelp = {
    {"convert",
     "vexa-cli convert CAPTURE.dat PROJECT.col\n"
     "  Converts a capture file of the meter into a project (exit 1 when records could not be "
     "read).\n"},
    {"read",
     "vexa-cli read --port DEVICE [--capture-dir DIR] PROJECT.col\n"
     "  --port DEVICE       a device path, or COMn as the program maps it (comports.ini)\n"
     "  --capture-dir DIR   where the capture file is kept (default: the working folder)\n"},
    {"show",
     "vexa-cli show PROJECT.col [--settings FILE] [--formula F] [--header]\n"
     "  --settings FILE     tolerances from FILE instead of vexa60.ini\n"
     "  --formula F         judge by de76, de00, cmc or de94 and add its column\n"
     "  --header            print a title line\n"},
    {"stats",
     "vexa-cli stats PROJECT.col [--samples LIST] [--settings FILE] [--formula F]\n"
     "  --samples LIST      sample positions, such as 1,3-5 (default: all)\n"
     "  --settings FILE     tolerances from FILE instead of vexa60.ini\n"
     "  --formula F         de76, de00, cmc or de94 for the verdicts and the last column\n"},
    {"recalc",
     "vexa-cli recalc PROJECT.col --std L A B [-o OUT.col] [--force]\n"
     "  --std L A B         the standard's L*, a*, b*\n"
     "  -o OUT.col          write to another file instead of the project\n"
     "  --force             rewrite in place even when lines the reader skips would be lost\n"},
    {"calc",
     "vexa-cli calc X Y Z --std L A B --hunter-std l a b\n"
     "  --std L A B         the CIE standard\n"
     "  --hunter-std l a b  the Hunter standard\n"},
    {"diff",
     "vexa-cli diff L A B --std L A B [--cmc L:C] [--kl K] [--kc K] [--kh K] [--cie94 "
     "graphic|textiles]\n"
     "  --std L A B         the standard's L*, a*, b*\n"
     "  --cmc L:C           CMC factors (default 2:1)\n"
     "  --kl/--kc/--kh K    CIEDE2000 factors (default 1)\n"
     "  --cie94 WHICH       graphic (default) or textiles factors\n"},
    {"export",
     "vexa-cli export PROJECT.col --csv OUT.csv [--samples LIST] [--formula F] [--settings FILE]\n"
     "  --csv OUT.csv       the UTF-8 CSV file to write\n"
     "  --samples LIST      sample positions, such as 1,3-5 (default: all)\n"
     "  --formula F         add that formula's difference and verdict (de76, de00, cmc, de94)\n"
     "  --settings FILE     tolerances for --formula from FILE instead of vexa60.ini\n"},
    {"report",
     "vexa-cli report PROJECT.col --sample K --pdf OUT.pdf [--settings FILE]\n"
     "vexa-cli report PROJECT.col --batch [--samples LIST] --pdf OUT.pdf [--settings FILE]\n"
     "  --sample K          the test report of sample K\n"
     "  --batch             the batch report (with --samples LIST, of those only)\n"
     "  --pdf OUT.pdf       the PDF file to write\n"
     "  --settings FILE     tolerances from FILE instead of vexa60.ini\n"},
    {"history",
     "vexa-cli history import PROJECT.col...\n"
     "vexa-cli history query [--name P] [--from DATE] [--to DATE] [--verdict V] [--project P] "
     "[--csv FILE]\n"
     "vexa-cli history stats [the filters of query]\n"
     "vexa-cli history sync\n"
     "  --name P            LIKE pattern (% and _) over the sample's name\n"
     "  --project P         LIKE pattern over the project file's full path\n"
     "  --from/--to DATE    YYYY-MM-DD, inclusive\n"
     "  --verdict V         合格, 偏色 or 超差\n"
     "  --csv FILE          write CSV instead of printing tab-separated lines\n"
     "  The history is where VEXA_HISTORY or history= in vexa-cm.ini says (default "
     "history.sqlite).\n"},
};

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
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("vexa-cli %s\n", ui::kVersion);
        return 0;
    }
    const std::string command = argv[1];
    // COMMAND --help: that command's options, every one.
    if (argc == 3 && (std::strcmp(argv[2], "--help") == 0 || std::strcmp(argv[2], "-h") == 0)) {
        const auto help = kCommandHelp.find(command);
        if (help == kCommandHelp.end())
            return cli::fail("unknown command \"" + command + "\"; see --help", 2);
        std::fputs(help->second, stdout);
        return 0;
    }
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
