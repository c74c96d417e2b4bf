// rename, delete and sign: a project's samples edited and saved as the program's 改名 and 删除
// do, recorded in the lab's record the same way, and its judgements signed.
#include <QDir>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_support.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "color/named_standard.h"
#include "history/history_row.h"
#include "history/location.h"
#include "history/standards_library.h"
#include "store/project_standard.h"
#include "text/project_standard_file.h"
#include "usecases/sample_edits.h"
#include "usecases/signing.h"

#ifndef _WIN32
#include <termios.h>
#include <unistd.h>
#endif

namespace cli {
namespace {

// An edit changes no judgement: a project judged against a library standard (its side file names
// the version) is saved judged by that version's limits and formula, as it was, rather than by
// the settings in force. Nothing where it names none the library has.
std::optional<color::CtrlRecord> judgementOf(const std::string& path) {
    const auto side = text::loadProjectStandard(path);
    if (!side || !side->hasLab) return std::nullopt;
    // What the project was judged with at its save, where the side file keeps it.
    if (auto judged = color::judgedAsKept(*settingsFrom(std::nullopt, true), *side)) return judged;
    const auto standard = history::findKeptStandard(QDir::currentPath(), *side);
    if (!standard) return std::nullopt;
    return color::judgedBy(*settingsFrom(std::nullopt, true), *standard);
}

// The edited table saved over its project, judged as it was.
int savedEdit(const std::string& path, const Work& work) {
    const auto judged = judgementOf(path);
    return savedStatus(saveTable(path, work.table, judged ? &*judged : nullptr), path);
}

}  // namespace

int renameCommand(const Arguments& args) {
    const std::string& path = args.positional()[0];
    Work work;
    if (!loadProject(path, work)) return 1;
    std::string problem;
    const auto position = samplePositions(args.positional()[1], work.count(), problem);
    if (!position || position->size() != 1)
        return fail(problem.empty() ? "rename takes one sample position" : problem, 2);
    const QString name = QString::fromStdString(args.positional()[2]);
    if (const QString why = usecases::nameProblem(name); !why.isEmpty())
        return fail(why.toStdString(), 2);
    usecases::renameSample(work.table, position->front(), name);
    return savedEdit(path, work);
}

int deleteCommand(const Arguments& args) {
    const std::string& path = args.positional()[0];
    Work work;
    if (!loadProject(path, work)) return 1;
    std::string problem;
    const auto positions = samplePositions(args.positional()[1], work.count(), problem);
    if (!positions || positions->empty()) return fail(problem, 2);
    std::vector<bool> doomed(static_cast<std::size_t>(work.count()) + 1, false);
    for (const int k : *positions)
        doomed[static_cast<std::size_t>(k)] = true;
    usecases::removeSamples(work.table, doomed);
    return savedEdit(path, work);
}

// A password typed on the terminal without echo, or the first line of the standard input when
// it is not a terminal; nothing at its end.
std::optional<QString> readPassword(const QString& login) {
    std::fprintf(stderr, "%s 的密码: ", qPrintable(login));
    std::fflush(stderr);
    std::string line;
#ifndef _WIN32
    const bool terminal = isatty(STDIN_FILENO) != 0;
    termios before{};
    if (terminal && tcgetattr(STDIN_FILENO, &before) == 0) {
        termios quiet = before;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    if (terminal) tcsetattr(STDIN_FILENO, TCSAFLUSH, &before);
#else
    const bool read = static_cast<bool>(std::getline(std::cin, line));
#endif
    std::fputc('\n', stderr);
    if (!read) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return QString::fromStdString(line);
}

int signCommand(const Arguments& args) {
    const std::string& path = args.positional()[0];
    usecases::SignRequest request;
    request.meaning = QString::fromStdString(args.value("--meaning").value_or(""));
    if (!usecases::isSignatureMeaning(request.meaning))
        return fail("--meaning takes 审核 or 批准", 2);
    request.reason = QString::fromStdString(args.value("--reason").value_or(""));
    Work work;
    if (!loadProject(path, work)) return 1;
    const auto records = chosenRecords(args, work.count());
    if (!records) return 2;
    const QString folder = QDir::currentPath();
    if (const auto login = args.value("--login")) {
        const auto location = history::locateHistory(folder);
        if (!location) return fail(location.message().toStdString(), 2);
        if (location->kind != history::Location::Kind::Postgres)
            return fail("--login signs on a PostgreSQL history only", 2);
        history::Login signer{QString::fromStdString(*login), {}};
        const auto password = readPassword(signer.user);
        if (!password) return fail("no password given", 2);
        signer.password = *password;
        request.login = std::move(signer);
    }
    const std::vector<history::HistoryRow> rows =
        history::rowsOf(QString::fromStdString(path), work.samples(), *records, work.ctrl);
    usecases::HistoryFailure failure;
    QString signer;
    const bool signedOk = usecases::signJudgements(
        folder, rows.empty() ? QString() : rows.front().project, rows, request, signer, failure);
    if (request.login) request.login->password.fill(QChar(0));
    if (!signedOk) {
        return fail(failure.where.isEmpty()
                        ? failure.problem.toStdString()
                        : failure.where.toStdString() + ": " + failure.problem.toStdString());
    }
    std::fprintf(stderr, "%s: %zu samples signed (%s) by %s\n", path.c_str(), rows.size(),
                 qPrintable(request.meaning), qPrintable(signer));
    return 0;
}

}  // namespace cli
