// vexa-cli average: readings of one sample averaged into a sample of their own, with their
// repeatability; or every set of readings that share a name at once.
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_support.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "text/text.h"
#include "usecases/sample_averaging.h"
#include "usecases/sample_edits.h"

namespace cli {
namespace {

// A table of the samples given, in their order (the sentinel after them).
store::SampleTable tableOf(const std::vector<store::Sample>& samples) {
    store::SampleTable table;
    // One record more than there are samples: three samples give a block and a capacity of 4 with
    // a count of 3. The loop leaves the last record as it was allocated, for the sentinel.
    table.records = store::allocateSampleBlock(static_cast<int>(samples.size()) + 1);
    table.capacity = static_cast<int>(samples.size()) + 1;
    table.count = static_cast<int>(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        table.records[i] = samples[i];
        // The copies are renumbered from 1, whatever number each sample had in the project it came
        // from.
        table.records[i].number = static_cast<int>(i + 1);
    }
    return table;
}

// The lab's record told which readings each average saved in `project` was made of; a history
// that cannot take it is said, and the saved project stands.
void noted(const std::string& project, const std::vector<usecases::AverageNote>& notes) {
    // Both callers come here only after the save succeeded. A failure is printed and not returned,
    // so the exit status does not show it.
    std::string problem;
    if (!usecases::noteAverages(QDir::currentPath(),
                                QFileInfo(text::fromPath(project)).absoluteFilePath(), notes,
                                problem)) {
        std::fprintf(stderr,
                     "vexa-cli: the history does not note which readings were averaged (%s)\n",
                     problem.c_str());
    }
}

// --by-name: each set of two readings or more averaged under its name, one reading as it was.
int averageByName(const Work& work, double fraction, const Arguments& args) {
    // All sets are averaged before anything is written: one set that cannot be averaged ends the
    // command with status 2 and no output file.
    const auto out = args.value("-o");
    if (!out) return fail("average --by-name writes its averages with -o OUT.col", 2);
    if (!outputAllowed(*out, args)) return 2;
    std::vector<store::Sample> averages;
    std::vector<usecases::AverageNote> notes;
    std::string json = "[";
    int sets = 0, single = 0, setAside = 0;
    for (const std::vector<int>& set : usecases::readingsByName(work.samples())) {
        std::vector<store::Sample> readings;
        for (const int i : set)
            readings.push_back(work.samples()[static_cast<std::size_t>(i)]);
        // A lone reading is copied into the output with its values untouched, and gets neither a
        // history note nor a JSON entry.
        if (readings.size() < 2) {
            averages.push_back(readings.front());
            ++single;
            continue;
        }
        std::string problem;
        // The name goes in as the table's own GBK bytes; only the JSON below needs it as UTF-8.
        const auto average =
            usecases::averageSamples(readings, work.ctrl, fraction, readings.front().name, problem);
        if (!average) return fail(problem, 2);
        averages.push_back(average->sample);
        notes.push_back({readings, *average});
        setAside += static_cast<int>(average->figures.outliers.size());
        if (args.has("--json")) {
            // The separator depends on sets still being 0 for the first entry, so the count goes
            // up after this. Names with one reading do not count and cannot cause a stray comma.
            json += (sets ? ", " : "") +
                    usecases::averageJson(average->figures,
                                          text::fromGbk(readings.front().name).toStdString());
        }
        ++sets;
    }
    const int status = savedStatus(saveTable(*out, tableOf(averages)), *out);
    if (status != 0) return status;
    noted(*out, notes);
    // The summary goes to standard error, which leaves standard output to the JSON alone.
    std::fprintf(stderr,
                 "%d sets averaged (%d readings set aside as outliers), %d names with one reading "
                 "kept as read, in %s\n",
                 sets, setAside, single, out->c_str());
    return args.has("--json") ? writeListing(json + "]\n") : 0;
}

}  // namespace

// Options and settings that cannot be used end with status 2, a project that cannot be loaded with
// 1. The settings come before the project because work.ctrl is handed to the averaging, in either
// mode.
int averageCommand(const Arguments& args) {
    double fraction = 0.1;
    if (const auto f = args.value("--fraction")) {
        const auto v = number(*f);
        if (!v || !(*v > 0)) return fail("bad --fraction \"" + *f + "\": a number above 0", 2);
        fraction = *v;
    }
    Work work;
    if (!loadSettings(args.value("--settings"), work)) return 2;
    if (!loadProject(args.positional()[0], work)) return 1;
    if (args.has("--by-name")) {
        if (args.value("--samples") || args.value("--name"))
            return fail("--by-name averages every name: no --samples or --name with it", 2);
        return averageByName(work, fraction, args);
    }
    // chosenRecords() would take a missing list as every sample, so the list is demanded here:
    // leaving it out must not average the whole project.
    if (!args.value("--samples")) return usageFailure("average");
    const auto records = chosenRecords(args, work.count());
    if (!records) return 2;
    std::vector<store::Sample> readings;
    // The records come ascending and each once, so --samples 3,1,3 averages records 0 and 2, with
    // record 0 as the first reading.
    for (const int i : *records)
        readings.push_back(work.samples()[static_cast<std::size_t>(i)]);
    std::string name;
    if (const auto given = args.value("--name")) {
        // The names a sample may have, as rename and the program take them.
        if (const QString why = usecases::nameProblem(QString::fromStdString(*given));
            !why.isEmpty())
            return fail(why.toStdString(), 2);
        // The table holds names in GBK, so a character that GBK lacks cannot be stored and the
        // name is refused.
        const auto gbk = text::toGbk(QString::fromStdString(*given));
        if (!gbk || gbk->empty())
            return fail("a sample's name is GBK text, not \"" + *given + "\"", 2);
        name = *gbk;
    }
    std::string problem;
    const auto average = usecases::averageSamples(readings, work.ctrl, fraction, name, problem);
    if (!average) return fail(problem, 2);
    if (const auto out = args.value("-o")) {
        if (!outputAllowed(*out, args)) return 2;
        // The output is a rebuilt copy of the whole project with the average as its last sample;
        // the loaded table is not changed.
        store::SampleTable table =
            tableOf(std::vector<store::Sample>(work.samples().begin(), work.samples().end()));
        const store::SampleTable added = tableOf({average->sample});
        if (store::appendTable(table, added) != 0) return fail("not enough memory");
        // tableOf() numbered the average 1, as the only sample of its table. After the append it
        // takes its place in the whole: added to 20 samples, it becomes number 21.
        table.records[table.count - 1].number = table.count;
        // The figures are printed only once the file is saved, so a failed save gives no listing.
        if (const int status = savedStatus(saveTable(*out, table), *out); status != 0)
            return status;
        noted(*out, {{readings, *average}});
    }
    if (args.has("--json")) return writeListing(usecases::averageJson(average->figures) + "\n");
    return writeListing("样品\t" + text::fromGbk(average->sample.name).toStdString() + "\n" +
                        usecases::averageListing(average->figures));
}

}  // namespace cli
