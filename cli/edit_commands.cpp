// rename and delete: a project's samples edited and saved as the program's 改名 and 删除 do,
// recorded in the lab's record the same way.
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_support.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "usecases/sample_edits.h"

namespace cli {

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
    return savedStatus(saveTable(path, work.table), path);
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
    return savedStatus(saveTable(path, work.table), path);
}

}  // namespace cli
