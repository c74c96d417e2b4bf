// report: the test report of one sample as a PDF file.

#include "cli/arguments.h"
#include "cli/commands.h"
#include "color/settings_file.h"
#include "report/report_content.h"
#include "runtime/text.h"
#include "store/file_write.h"
#include "store/project_notes.h"
#include "store/sample_table.h"

namespace cli {
int reportCommand(const Words& words) {
    const Arguments args(words, {"--sample", "--pdf", "--settings"});
    if (!args.problem().empty()) return fail(args.problem(), 2);
    if (args.positional().size() != 1 || !args.value("--sample") || !args.value("--pdf")) {
        return fail(
            "usage: vexa-cli report PROJECT.col --sample K --pdf OUT.pdf "
            "[--settings vexa60.ini]",
            2);
    }
    const auto k = positiveInteger(*args.value("--sample"));
    if (!k) return fail("bad sample number \"" + *args.value("--sample") + "\"", 2);
    if (sameFile(args.positional()[0], *args.value("--pdf"))) {
        return fail("the report would replace its project " + *args.value("--pdf"), 2);
    }
    if (!loadSettings(args.value("--settings"))) return 2;
    if (!loadProject(args.positional()[0])) return 1;
    if (*k > store::AllSample) {
        return fail("sample " + std::to_string(*k) + " is out of range: the project has " +
                        std::to_string(store::AllSample) + " samples",
                    2);
    }
    const auto document =
        report::buildReport(store::Lsample[*k - 1], color::Ctrl, report::makerWebAddress(),
                            QString::fromStdString(store::loadNotes(args.positional()[0])));
    if (!document) return fail("cannot make the report");

    // Made in memory and saved as a project is saved: a failed write never leaves half a PDF,
    // nor damages an older one, and no fixed temporary name can be planted beforehand.
    const std::string target = *args.value("--pdf");
    const auto pdf =
        document->pdf(QString("测试报告 ") + runtime::fromGbk(store::Lsample[*k - 1].name));
    if (!pdf) return fail("cannot make the report");
    if (!store::replaceFile(
            target, std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())))) {
        return fail("cannot write " + target);
    }
    return 0;
}

}  // namespace cli
