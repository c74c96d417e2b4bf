// report: the test report of one sample, or the batch report, as a PDF file.
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <span>
#include <vector>

#include "cli/command_support.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "color/settings_file.h"
#include "history/history_row.h"
#include "report/batch_report.h"
#include "report/report_content.h"
#include "store/file_write.h"
#include "store/project_notes.h"
#include "store/sample_table.h"
#include "text/language.h"
#include "text/text.h"
#include "usecases/report_attestation.h"

namespace cli {
namespace {

// Who tested and who signed the project's samples at `records` (0-based), as the program prints
// them.
report::Attestation attestationOf(const QString& project, const Work& work,
                                  const std::vector<int>& records,
                                  const std::optional<color::NamedStandard>& named,
                                  text::Wording wording) {
    // Only the samples in `records` become history rows, so the attestation speaks for those
    // reported and not for the whole project. A null standard means none was named. The project
    // path is made absolute, while the first argument follows the directory the command is run
    // from.
    return usecases::reportAttestation(
        QDir::currentPath(), QFileInfo(project).absoluteFilePath(),
        history::rowsOf(project, work.samples(), records, work.ctrl, {}, named ? &*named : nullptr),
        wording);
}

// Made in memory and saved as a project is saved: a failed write never leaves half a PDF,
// nor damages an older one, and no fixed temporary name can be planted beforehand.
int savePdf(const std::optional<QByteArray>& pdf, const std::string& target) {
    if (!pdf) return fail("cannot make the report");
    // The view borrows the PDF's bytes without copying them, and `pdf` outlives the call. The
    // length is passed explicitly because a PDF may hold zero bytes, at which a plain C string
    // would end.
    if (!store::replaceFile(
            target, std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())))) {
        return fail("cannot write " + target);
    }
    return 0;
}

// report --batch: the batch report of the samples listed (all without a list).
int batchReport(const Arguments& args) {
    const std::string target = *args.value("--pdf");
    const std::optional<text::Wording> wording = chosenWording(args);
    if (!wording) return 2;
    // Checked before anything is loaded, with the project passed as a file the command reads, so
    // that the PDF is not written over its own source.
    if (!outputAllowed(target, args, {{"the project", args.positional()[0], "工程文件"}})) return 2;
    Work work;
    if (!loadSettings(args.value("--settings"), work)) return 2;
    if (!applyStandard(args, work.ctrl)) return 1;
    if (!loadProject(args.positional()[0], work)) return 1;
    // Needs the loaded project's sample count, so it can't move above loadProject. The records
    // count from 0, unlike the number --sample takes.
    const std::optional<std::vector<int>> records = chosenRecords(args, work.count());
    if (!records) return 2;
    const std::optional<color::ColourSpace> space = chosenSpace(args);
    if (!space) return 2;
    const auto named = projectStandard(args, args.positional()[0]);
    const QString project = QString::fromStdString(args.positional()[0]);
    // The document and its attestation get the same records, standard and wording; if they
    // differed, the signatures printed could belong to other samples than those reported.
    const report::BatchReport document(
        project, work.samples(), *records, work.ctrl, *space, named ? &*named : nullptr,
        work.shadeBlock, attestationOf(project, work, *records, named, *wording), *wording);
    return savePdf(document.pdf(), target);
}

}  // namespace

int reportCommand(const Arguments& args) {
    // --batch together with --sample is not taken as a batch: it falls through to the usage
    // failure below.
    if (args.has("--batch") && !args.value("--sample")) return batchReport(args);
    const std::optional<text::Wording> wording = chosenWording(args);
    if (!wording) return 2;
    // The single report needs --sample and takes neither --batch nor a --samples list.
    if (!args.value("--sample") || args.has("--batch") || args.value("--samples"))
        return usageFailure("report");
    // Only the form of the number is checked here; its upper bound has to wait until the project
    // is loaded.
    const auto k = positiveInteger(*args.value("--sample"));
    if (!k) return fail("bad sample number \"" + *args.value("--sample") + "\"", 2);
    if (!outputAllowed(*args.value("--pdf"), args,
                       {{"the project", args.positional()[0], "工程文件"}}))
        return 2;
    Work work;
    if (!loadSettings(args.value("--settings"), work)) return 2;
    if (!applyStandard(args, work.ctrl)) return 1;
    const std::optional<color::ColourSpace> space = chosenSpace(args);
    if (!space) return 2;
    if (!loadProject(args.positional()[0], work)) return 1;
    const auto named = projectStandard(args, args.positional()[0]);
    // Numbers count from 1, so the count itself is still valid: with 12 samples, 12 passes and 13
    // fails with status 2.
    if (*k > work.count()) {
        return fail("sample " + std::to_string(*k) + " is out of range: the project has " +
                        std::to_string(work.count()) + " samples",
                    2);
    }
    const QString project = QString::fromStdString(args.positional()[0]);
    // work.sample() takes the number counted from 1, while attestationOf takes records counted
    // from 0, hence *k - 1: --sample 3 reports sample(3) and attests record 2.
    const auto document =
        report::buildReport(work.sample(*k), work.ctrl, report::makerWebAddress(),
                            QString::fromStdString(store::loadNotes(args.positional()[0])), *space,
                            named ? &*named : nullptr,
                            attestationOf(project, work, {*k - 1}, named, *wording), *wording);
    // Returns before savePdf, so a report that can't be built leaves an existing target file as it
    // was.
    if (!document) return fail("cannot make the report");

    // The text passed to pdf() is the word for a report in the chosen wording, a space and the
    // sample's name converted from GBK: a sample A7 in English gives "report A7".
    return savePdf(document->pdf(text::worded(*wording, "report", "测试报告") + " " +
                                 text::fromGbk(work.sample(*k).name)),
                   *args.value("--pdf"));
}

}  // namespace cli
