// convert, show, recalc, export: the commands on project files.
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include "cli/command_support.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "color/batch_statistics.h"
#include "color/colour_space.h"
#include "color/formula.h"
#include "color/named_standard.h"
#include "color/settings_file.h"
#include "color/shade_sort.h"
#include "color/standard.h"
#include "color/verdicts.h"
#include "instrument/capture_conversion.h"
#include "store/file_write.h"
#include "store/number_text.h"
#include "store/project_file.h"
#include "store/project_standard.h"
#include "store/project_survey.h"
#include "store/rewritten_pieces.h"
#include "store/sample_date.h"
#include "store/sample_table.h"
#include "store/text_file.h"
#include "text/core_words.h"
#include "text/project_standard_file.h"
#include "text/text.h"
#include "usecases/exchange_files.h"
#include "usecases/samples_csv.h"
#include "usecases/samples_workbook.h"

namespace cli {
namespace {

constexpr std::size_t kPieceBytes = usecases::kWrittenPieceBytes;
using usecases::plainSampleName;

void appendShownName(std::string& out, const store::Sample& s) {
    const std::string_view plain = plainSampleName(s);
    if (plain.empty())
        out += visibleText(text::fromGbk(s.name));
    else
        out += plain;
}

// Standard output takes the listing's text once it is a piece long; false when it cannot.
bool writtenOnceLarge(std::string& out) {
    if (out.size() < kPieceBytes) return true;
    const bool written = std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
    out.clear();
    return written;
}

}  // namespace

int convertCommand(const Arguments& args) {
    const std::string& capture = args.positional()[0];
    const std::string& project = args.positional()[1];
    if (!outputAllowed(project, args, {{"the capture", capture, "采集文件"}})) return 2;
    if (!store::LineReader().open(capture)) return fail("cannot read capture file " + capture);
    // Converted and written a piece at a time: a capture of any size is never held whole.
    const auto conversion = std::make_shared<instrument::CaptureConversion>();
    const SavedProject saved = savePieces(
        project, instrument::projectPiecesFromCapture(capture, conversion), nullptr, capture);
    if (conversion->unreadable) return fail("cannot read capture file " + capture);
    if (saved == SavedProject::NotWritten) return savedStatus(saved, project);
    if (!conversion->skipped.empty()) {
        return fail(recordsText(conversion->skipped) + " of the capture could not be read: " +
                    std::to_string(conversion->samples) + " samples saved in " + project);
    }
    return savedStatus(saved, project);
}

int showCommand(const Arguments& args) {
    Work work;
    if (!loadSettings(args.value("--settings"), work)) return 2;
    if (!applyStandard(args, work.ctrl)) return 1;
    if (!applyFormula(args.value("--formula"), work.ctrl)) return 2;
    const std::optional<color::ColourSpace> space = chosenSpace(args);
    if (!space) return 2;
    const std::optional<text::Wording> wording = chosenWording(args);
    if (!wording) return 2;
    const color::CtrlRecord& ctrl = work.ctrl;
    CoreWords words(*wording);
    // The space's columns, the difference the verdict is by last; then the words that judge
    // the components and the verdict.
    const std::vector<color::ListColumn> columns =
        color::listColumns(*space, color::formulaChoice(ctrl));
    std::vector<std::size_t> judged;  // the quantities with a word
    const std::vector<color::SpaceQuantity> names =
        color::spaceQuantities(store::Sample{}, *space, ctrl);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].word) judged.push_back(i);
    }
    std::string out;
    if (args.has("--header")) {
        out += words.say(QT_TRANSLATE_NOOP("cli", "序号")) + "\t" +
               words.say(QT_TRANSLATE_NOOP("cli", "样品")) + "\t" +
               words.say(QT_TRANSLATE_NOOP("cli", "时间"));
        for (const color::ListColumn& column : columns)
            out += "\t" + words(column.name);
        for (const std::size_t i : judged)
            out += "\t" + names[i].differenceName +
                   (*wording == text::Wording::Chinese ? "" : " ") +
                   words.say(QT_TRANSLATE_NOOP("cli", "判定"));
        out += "\t" + words.say(QT_TRANSLATE_NOOP("cli", "判定")) + "\n";
    }
    // The project read a piece at a time, its lines written as they are made.
    bool written = true;
    const bool read = forEachProjectSample(args.positional()[0], [&](const store::Sample& s,
                                                                     int k) {
        const std::vector<color::SpaceQuantity> quantities =
            color::spaceQuantities(s, *space, ctrl);
        out += std::to_string(k);
        out += '\t';
        appendShownName(out, s);
        out += '\t';
        store::appendSampleDate(out, s);
        for (const color::ListColumn& column : columns) {
            out += '\t';
            if (column.quantity < 0) {
                out += color::valueText(color::totalDifference(s, color::formulaChoice(ctrl)), 2);
                continue;
            }
            const color::SpaceQuantity& q = quantities[static_cast<std::size_t>(column.quantity)];
            // W10 and T10 of a sample the CIE formula is not meant for carry the mark.
            out += column.difference ? color::valueText(q.difference, q.decimals)
                                     : words(color::markedValueText(q));
        }
        for (const std::size_t i : judged) {
            out += '\t';
            out += words(color::quantityWord(quantities[i]));
        }
        out += '\t';
        out += words(std::string(color::verdictUtf8(color::totalVerdict(s, ctrl))));
        out += '\n';
        written = writtenOnceLarge(out);
        return written;
    });
    if (!written) return fail("cannot write the output");
    if (!read) return 1;
    return writeListing(out);
}

int recalcCommand(const Arguments& args) {
    if (args.value("--std").has_value() == args.value("--standard").has_value())
        return usageFailure("recalc");
    double values[3];
    if (args.value("--std")) {
        if (!readThree(args.values("--std"), "--std", values)) return 2;
    } else {
        const auto named = namedStandard(args);
        if (!named) return 1;
        values[0] = named->lab.L, values[1] = named->lab.a, values[2] = named->lab.b;
    }
    const std::string& project = args.positional()[0];
    const auto surveyed = surveyProject(project);
    if (!surveyed) return 1;
    const store::ProjectSurvey& survey = *surveyed;
    const std::string out = args.value("-o").value_or(project);
    // Rewriting the project itself is what recalc is for; any other file it reads is not.
    if (!outputAllowed(out, args)) return 2;
    // Rewritten in place, a file keeps only what the reader took: lines after its stop would be
    // gone for good.
    if (survey.unreadLines > 0 && history::isSameFile(args.positional()[0], out) &&
        !args.has("--force")) {
        return fail(out + ": " + std::to_string(survey.unreadLines) +
                        (survey.carriageReturnsOnly
                             ? " lines run together by CR-only line ends"
                             : " lines after line " + std::to_string(survey.stopLine)) +
                        " are not read and would be lost: use --force or -o",
                    1);
    }
    const color::CieStandard against{values[0], values[1], values[2]};
    // A library standard judges by its own limits and formula. The project names it (none for
    // typed values) before it is saved, so that what the save records is judged by that name.
    const auto named = args.value("--standard") ? namedStandard(args) : std::nullopt;
    std::optional<color::CtrlRecord> judgedBy;
    if (named) judgedBy = color::judgedBy(*settingsFrom(std::nullopt, true), *named);
    std::optional<store::ProjectStandard> kept;
    if (named) kept = color::sideFileRecordOf(*named);
    const auto before = text::loadProjectStandard(out);
    if (!text::saveProjectStandard(out, kept))
        return fail("cannot write " + store::projectStandardPath(out));
    // Read, recalculated and written a piece at a time: memory stays the same whatever the
    // project's size (the file read is replaced only once the new one is whole).
    const int status = savedStatus(
        savePieces(out,
                   store::rewrittenPieces(
                       project, [against](store::Sample& s) { color::recalculate(s, against); }),
                   judgedBy ? &*judgedBy : nullptr),
        out);
    // Not saved: the project keeps naming what it was judged against before.
    if (status != 0 && !text::saveProjectStandard(out, before))
        fail("cannot write " + store::projectStandardPath(out));
    return status;
}

int exportCommand(const Arguments& args) {
    // One output: CSV, an Excel workbook of the same columns, or an exchange file.
    std::vector<std::string> outputs;
    for (const char* option : {"--csv", "--xlsx", "--cgats", "--cxf"}) {
        if (args.value(option)) outputs.push_back(option);
    }
    if (outputs.size() != 1)
        return fail("export writes one file: --csv, --xlsx, --cgats or --cxf", 2);
    const std::string& kind = outputs.front();
    const bool formulaColumns = args.value("--formula").has_value();
    const bool spaceColumns = args.value("--space").has_value();
    const bool judged = formulaColumns || spaceColumns || args.value("--standard").has_value();
    // Every export names each sample's 555 shade code, cut by the settings in force (quietly
    // where nothing else is judged by them).
    Work work;
    if (!loadSettings(args.value("--settings"), work, !judged)) return 2;
    if (!applyStandard(args, work.ctrl)) return 1;
    if (!applyFormula(args.value("--formula"), work.ctrl)) return 2;
    const std::optional<color::ColourSpace> space = chosenSpace(args);
    if (!space) return 2;
    const std::string out = *args.value(kind);
    if (!outputAllowed(out, args, {{"the project", args.positional()[0], "工程文件"}})) return 2;
    const std::string& project = args.positional()[0];
    usecases::SamplesCsv request;
    bool unread = false;  // the project could not be read to its end
    if (kind == "--csv" || kind == "--xlsx") {
        // Written as the project is read, a piece at a time (a sample list is in the file's
        // order, each sample once).
        const std::optional<int> count = projectSampleCount(project);
        if (!count) return 1;
        std::optional<std::vector<int>> samples = chosenSamples(args, *count);
        if (!samples) return 2;
        request.samples = std::move(*samples);
        request.pieces = [&unread, read = store::projectSamplePieces(project)](
                             std::span<const store::Sample>& next) {
            unread = !read(next);
            return !unread;
        };
    }
    if (!request.pieces) {
        if (!loadProject(project, work)) return 1;
        const std::optional<std::vector<int>> samples = chosenSamples(args, work.count());
        if (!samples) return 2;
        if (kind == "--cgats" || kind == "--cxf")
            return exportExchange(
                work, *samples, project, out,
                kind == "--cxf" ? usecases::ExchangeFormat::Cxf : usecases::ExchangeFormat::Cgats);
        request.table = work.samples();
        request.samples = *samples;
    }
    request.ctrl = &work.ctrl;
    request.shadeBlock = work.shadeBlock;
    if (spaceColumns) request.space = *space;
    request.formulaColumns = formulaColumns;
    request.named = projectStandard(args, project);
    // The header in English only when asked for: programs read today's.
    if (const auto given = args.value("--lang")) {
        const auto wording = text::wordingOfWord(*given);
        if (!wording || *wording == text::Wording::Both)
            return fail("export --lang takes zh or en, not \"" + *given + "\"", 2);
        request.wording = *wording;
    }
    if (kind == "--xlsx") {
        std::string problem;
        if (!usecases::writeSamplesWorkbook(out, request, problem))
            return fail(unread ? "cannot read project file " + project
                               : "cannot write " + out + " (" + problem + ")");
        return 0;
    }
    if (!usecases::writeSamplesCsv(out, request))
        return fail(unread ? "cannot read project file " + project : "cannot write " + out);
    return 0;
}

int statsCommand(const Arguments& args) {
    Work work;
    if (!loadSettings(args.value("--settings"), work)) return 2;
    if (!applyStandard(args, work.ctrl)) return 1;
    if (!applyFormula(args.value("--formula"), work.ctrl)) return 2;
    const std::string& project = args.positional()[0];
    // The samples listed (all without a list) and how often each is listed; the project read a
    // piece at a time, each sample taken as it comes.
    std::vector<std::size_t> times;
    if (args.value("--samples")) {
        const std::optional<int> count = projectSampleCount(project);
        if (!count) return 1;
        const std::optional<std::vector<int>> records = chosenRecords(args, *count);
        if (!records) return 2;
        times.assign(static_cast<std::size_t>(*count), 0);
        for (const int r : *records)
            ++times[static_cast<std::size_t>(r)];
    }
    const std::optional<color::ColourSpace> space = chosenSpace(args);
    if (!space) return 2;
    const std::optional<text::Wording> wording = chosenWording(args);
    if (!wording) return 2;
    color::BatchAccumulator accumulated(work.ctrl, *space);
    if (!forEachProjectSample(project, [&](const store::Sample& sample, int k) {
            const std::size_t at = static_cast<std::size_t>(k - 1);
            accumulated.add(sample, times.empty() ? 1 : at < times.size() ? times[at] : 0);
            return true;
        }))
        return 1;
    const color::BatchStatistics batch = accumulated.result();
    CoreWords words(*wording);
    std::string out = words.say(QT_TRANSLATE_NOOP("cli", "统计"));
    for (const color::ListColumn& column : batch.columns)
        out += "\t" + words(column.name);
    out += '\n';
    // The titles and verdict words in the wording; the numbers as they are.
    out += words(statisticRowsListing(batch.quantities));
    out += words(verdictCountsListing(batch.verdicts));
    return writeListing(out);
}

}  // namespace cli
