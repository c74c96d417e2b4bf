// rename and delete: a project's samples edited and saved as the program's 改名 and 删除 do,
// recorded in the lab's record the same way.
#include <QDir>
#include <cstdio>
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
#include "usecases/sample_edits.h"
#include "usecases/signing.h"

namespace cli {
namespace {

// An edit changes no judgement: a project judged against a library standard (its side file names
// the version) is saved judged by that version's limits and formula, as it was, rather than by
// the settings in force. Nothing where it names none the library has.
std::optional<color::CtrlRecord> judgementOf(const std::string& path) {
    const auto side = store::loadProjectStandard(path);
    if (!side || !side->hasLab) return std::nullopt;
    QString problem;
    const auto standard = history::findStandard(
        QDir::currentPath(), QString::fromStdString(side->name), side->version, problem);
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

int signCommand(const Arguments& args) {
    const std::string& path = args.positional()[0];
    const QString meaning = QString::fromStdString(args.value("--meaning").value_or(""));
    if (!usecases::isSignatureMeaning(meaning)) return fail("--meaning takes 审核 or 批准", 2);
    Work work;
    if (!loadProject(path, work)) return 1;
    const auto records = chosenRecords(args, work.count());
    if (!records) return 2;
    const QString folder = QDir::currentPath();
    QString problem;
    const auto location = history::locateHistory(folder, problem);
    if (!location) return fail(problem.toStdString(), 2);
    // On a lab's server the signer is the login the server authenticated; on a desk's file, who
    // measures here.
    const QString signer = location->kind == history::Location::Kind::Postgres
                               ? location->user
                               : history::operatorName(folder);
    const std::vector<history::HistoryRow> rows =
        history::rowsOf(QString::fromStdString(path), work.samples(), *records, work.ctrl);
    usecases::HistoryFailure failure;
    if (!usecases::signJudgements(folder, rows.empty() ? QString() : rows.front().project, rows,
                                  meaning, signer, failure)) {
        return fail(failure.where.isEmpty()
                        ? failure.problem.toStdString()
                        : failure.where.toStdString() + ": " + failure.problem.toStdString());
    }
    std::fprintf(stderr, "%s: %zu samples signed (%s) by %s\n", path.c_str(), rows.size(),
                 qPrintable(meaning), qPrintable(signer));
    return 0;
}

}  // namespace cli
