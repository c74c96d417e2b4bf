// export --cgats/--cxf and import: a project's samples to and from the colour world's exchange
// files.
#include <QDate>
#include <QFileInfo>
#include <cstdio>

#include "cli/command_support.h"
#include "cli/commands.h"
#include "store/file_write.h"
#include "store/project_standard.h"
#include "text/project_standard_file.h"
#include "text/text.h"
#include "ui/version.h"
#include "usecases/exchange_files.h"

namespace cli {

int exportExchange(const Work& work, const std::vector<int>& samples, const std::string& project,
                   const std::string& out, usecases::ExchangeFormat format) {
    // Only the file name goes into the exchange header: a project given as jobs/red.txt is
    // described as red.txt, so the folders of this machine stay out of a file meant for others.
    const std::string description = QFileInfo(text::fromPath(project)).fileName().toStdString();
    const std::string bytes =
        usecases::exchangeText(format, usecases::exchangeHeader(ui::kVersion, description),
                               usecases::exchangedSamples(work.samples(), samples));
    // The whole text is built in memory before the output is touched, and a failed replacement is
    // the one failure this function reports.
    if (!store::replaceFile(out, bytes)) return fail("cannot write " + out);
    return 0;
}

int importCommand(const Arguments& args) {
    const std::string& path = args.positional()[0];
    // The value is taken without a test, so the command must not be dispatched without -o.
    const std::string out = *args.value("-o");
    const auto format = usecases::exchangeFormatOf(path);
    if (!format)
        return fail(path +
                        ": import reads CGATS (.txt, .cgats, .cgt, .it8, .ti3) and CxF3 (.cxf) "
                        "files",
                    2);
    // A new project only: one that is there keeps its samples.
    if (QFileInfo::exists(text::fromPath(out)))
        return fail(out + " exists: import makes a new project and overwrites none", 2);
    if (!outputAllowed(out, args, {{"the file imported", path, "导入的文件"}})) return 2;
    Work work;
    if (!loadSettings(args.value("--settings"), work)) return 2;
    // A library standard judges by its own limits and formula, and the project names it.
    const std::optional<color::NamedStandard> named = namedStandard(args);
    // An empty result means either that no standard was asked for or that it could not be had; the
    // presence of the option tells the two apart, and only the second ends the command.
    if (args.value("--standard") && !named) return 1;
    // This has to come before the colours are turned into samples, because the conversion below is
    // given work.ctrl.
    if (named) work.ctrl = color::judgedBy(work.ctrl, *named);
    std::string problem;
    const auto colours = usecases::readExchangeFile(path, *format, problem);
    if (!colours) return fail(problem, 2);
    const auto imported = usecases::samplesOfColours(
        *colours, work.ctrl, QDate::currentDate().toString(Qt::ISODate).toStdString(), problem);
    if (!imported) return fail(path + ": " + problem, 2);
    // The side file goes first: if it cannot be written, the command ends before any table is
    // saved without the name of its standard.
    if (named && !text::saveProjectStandard(out, color::sideFileRecordOf(*named)))
        return fail("cannot write " + store::projectStandardPath(out));
    // Without a named standard a null judgement is passed, and saveTable then records with the
    // settings in force.
    const int status =
        savedStatus(saveTable(out, imported->table, named ? &work.ctrl : nullptr), out);
    if (status != 0) {
        if (named) text::saveProjectStandard(out, std::nullopt);
        return status;
    }
    // The closing line is put together from up to three pieces; the two counts below appear only
    // when above zero, and the newline comes last in any case.
    std::fprintf(stderr, "%d samples from %s (%s) saved in %s", imported->table.count, path.c_str(),
                 usecases::exchangeFormatName(*format), out.c_str());
    if (imported->fromSpectra > 0)
        std::fprintf(stderr, "; %d computed from their spectra (D65, 10°)", imported->fromSpectra);
    if (imported->blanksReplaced > 0)
        std::fprintf(stderr, "; %d names had blanks, written with _", imported->blanksReplaced);
    std::fputc('\n', stderr);
    return 0;
}

}  // namespace cli
