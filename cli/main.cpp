// vexa-cli: the projects and the meter of the desktop program, from the command line.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <memory>

#include "cli/command_support.h"
#include "cli/command_table.h"
#include "history/location.h"
#include "text/cjk_font.h"
#include "ui/version.h"

namespace {

// Qt's own chatter (missing runtime folders and the like) is no business of the tool's user.
void quietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::fprintf(stderr, "vexa-cli: %s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(quietQt);
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs(cli::toolHelp().c_str(), argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("vexa-cli %s\n", ui::kVersion);
        return 0;
    }
    const std::string name = argv[1];
    const cli::CommandSpec* command = cli::findCommand(name);
    if (!command) return cli::fail("unknown command \"" + name + "\"; see --help", 2);
    // COMMAND --help: that command's options, every one.
    if (argc == 3 && (std::strcmp(argv[2], "--help") == 0 || std::strcmp(argv[2], "-h") == 0)) {
        std::fputs(cli::commandHelp(*command).c_str(), stdout);
        return 0;
    }

    // The report draws text, which needs a (display-less) graphics application; the serial line
    // needs an event dispatcher.
    std::unique_ptr<QCoreApplication> app;
    if (command->drawsText) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
        text::installCjkFont();
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // A history reached without checking its server was asked for: said once, never silent.
    if (const auto location = history::locateHistory(QDir::currentPath());
        location && !location->tlsWarning().isEmpty()) {
        std::fprintf(stderr, "vexa-cli: warning: %s\n", qPrintable(location->tlsWarning()));
    }
    return cli::runCommand(*command, std::vector<std::string>(argv + 2, argv + argc));
}
