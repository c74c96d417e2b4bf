// report: the test report of one sample as a PDF file.
#include <QPrinter>
#include <filesystem>
#include <fstream>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "color/settings_file.h"
#include "report/report_content.h"
#include "store/sample_table.h"

namespace cli {
namespace {

// The PDF writer does not report a write that failed (a full disk): a whole PDF file ends with
// its "%%EOF" mark.
bool completePdf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return false;
    const std::streamoff size = file.tellg();
    const std::streamoff tail = std::min<std::streamoff>(size, 64);
    std::string end(static_cast<std::size_t>(tail), '\0');
    file.seekg(size - tail);
    file.read(end.data(), tail);
    return file && end.find("%%EOF") != std::string::npos;
}

}  // namespace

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
    loadSettings(args.value("--settings").value_or(color::kSettingsFileName));
    if (!loadProject(args.positional()[0])) return 1;
    if (*k > store::AllSample) {
        return fail("sample " + std::to_string(*k) + " is out of range: the project has " +
                        std::to_string(store::AllSample) + " samples",
                    2);
    }
    const auto document =
        report::buildReport(store::Lsample[*k - 1], color::Ctrl, report::makerWebAddress());
    if (!document) return fail("cannot make the report");

    // Printed into a file beside the target and then put in its place: a failed print never
    // leaves half a PDF, nor damages an older one.
    const std::filesystem::path target = *args.value("--pdf");
    std::filesystem::path partial = target;
    partial += ".partial";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(partial.string()));
    std::error_code ec;
    if (!document->print(printer) || !completePdf(partial)) {
        std::filesystem::remove(partial, ec);
        return fail("cannot write " + target.string());
    }
    std::filesystem::rename(partial, target, ec);
    if (ec) {
        std::filesystem::remove(partial, ec);
        return fail("cannot write " + target.string());
    }
    return 0;
}

}  // namespace cli
