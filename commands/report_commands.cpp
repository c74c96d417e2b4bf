#include "commands/report_commands.h"
#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <memory>
#include <span>
#include <vector>

#include "commands/history_recording.h"
#include "commands/notes_box.h"
#include "commands/save_commands.h"
#include "history/history_row.h"
#include "report/batch_report.h"
#include "report/report_content.h"
#include "runtime/dialogs.h"
#include "runtime/long_action.h"
#include "store/sample_table.h"
#include "text/text.h"
#include "usecases/report_attestation.h"
#include "views/tree_view.h"
#include "views/view_area.h"

namespace commands {
namespace {

// Who tested and who signed the samples table[r], r in `records` (0-based), of the open project.
report::Attestation attestationOf(const std::vector<int>& records) {
    const QString project = text::fromPath(store::FileName);
    return usecases::reportAttestation(QDir::currentPath(), QFileInfo(project).absoluteFilePath(),
                                       openProjectRows(records),
                                       text::reportWording(QDir::currentPath()));
}

// The record (0-based) of `sample` in the open project, or none.
std::vector<int> recordOf(const store::Sample& sample) {
    for (int k = 0; k < store::AllSample; ++k) {
        if (&store::Lsample[k] == &sample) return {k};
    }
    return {};
}

// The current sample, or the question "请选择样品" when there is none in the table.
bool anySampleChosen() {
    const int current = views::currentSample();
    if (current >= 1 && current <= store::AllSample && store::Lsample) return true;
    runtime::ConfirmPopup(QCoreApplication::translate("report", "报告输出"),
                          QCoreApplication::translate("report", "请选择样品"));
    return false;
}

// The batch of the checked samples, all when none is checked; null without samples (said).
std::unique_ptr<report::BatchReport> batchOfChosenSamples() {
    if (!store::Lsample || store::AllSample < 1) {
        runtime::MessagePopup(QCoreApplication::translate("report", "批量报告"),
                              QCoreApplication::translate("report", "请打开文件"));
        return nullptr;
    }
    std::vector<int> records = views::checkedSamples();
    if (records.empty()) {
        records.resize(static_cast<std::size_t>(store::AllSample));
        for (int k = 1; k <= store::AllSample; ++k)
            records[static_cast<std::size_t>(k - 1)] = k;
    }
    for (int& k : records)
        --k;  // records count from 0
    runtime::BusyCursor busy;
    return std::make_unique<report::BatchReport>(
        text::fromPath(store::FileName), store::openSamples(), records, color::Ctrl,
        views::shownSpace(), views::projectStandard(), color::ShadeBlock, attestationOf(records),
        text::reportWording(QDir::currentPath()));
}

}  // namespace

// Where a printed file goes by default: beside its project, named `name`.pdf.
QString besideTheProject(const QString& name) {
    QString safe = name;
    safe.replace(QRegularExpression(R"([\\/:*?"<>|])"), "_");
    return projectFolder().absoluteFilePath(safe + ".pdf");
}

// What the operator is told after printing: for a file, where it went.
QString printedMessage(const QPrinter& printer, bool printed) {
    if (!printed) return QCoreApplication::translate("report", "打印失败");
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return QCoreApplication::translate("report", "打印完成，已写入 ") +
               QDir::toNativeSeparators(printer.outputFileName());
    return QCoreApplication::translate("report", "打印完成");
}

// Printed to a file, never onto the open project or a file the program keeps.
bool mayPrintTo(const QPrinter& printer, const QString& title) {
    return printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty() ||
           mayWriteTo(text::toPath(printer.outputFileName()), title);
}

void BatchReport(int, int, void*, int) {
    const auto document = batchOfChosenSamples();
    if (!document) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QCoreApplication::translate("report", "批量检测报告"));
    // Printed to a file, the report is named after its project and goes beside it.
    const QString stem = QFileInfo(text::fromPath(store::FileName)).completeBaseName();
    printer.setOutputFileName(
        besideTheProject(stem + QCoreApplication::translate("report", "-批量报告")));
    if (!runtime::dialogService().printDialog(printer) ||
        !mayPrintTo(printer, QCoreApplication::translate("report", "批量报告")))
        return;
    bool printed = false;
    {
        runtime::BusyCursor busy;
        printed = document->print(printer);
    }
    runtime::MessagePopup(QCoreApplication::translate("report", "批量报告"),
                          printedMessage(printer, printed));
}

void BatchPreview(int, int, void*, int) {
    const auto document = batchOfChosenSamples();
    if (!document) return;
    runtime::dialogService().printPreview(
        [&document](QPrinter& printer) { document->print(printer); });
}

int ReportSample(const store::Sample& sample) {
    const auto document = report::buildReport(
        sample, color::Ctrl, report::makerWebAddress(), shownNotes(), views::shownSpace(),
        views::projectStandard(), attestationOf(recordOf(sample)),
        text::reportWording(QDir::currentPath()));
    if (!document) {
        runtime::MessagePopup(QCoreApplication::translate("report", "测试报告"),
                              QCoreApplication::translate("report", "无法生成报告：内存不足"));
        return -1;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QCoreApplication::translate("report", "测试报告 ") +
                       text::fromGbk(sample.name));
    // Printed to a file, the report is named after its sample and goes beside its project.
    printer.setOutputFileName(besideTheProject(text::fromGbk(sample.name)));
    // A print dialog the operator cancels prints nothing and says nothing.
    if (!runtime::dialogService().printDialog(printer) ||
        !mayPrintTo(printer, QCoreApplication::translate("report", "测试报告")))
        return 0;
    runtime::MessagePopup(QCoreApplication::translate("report", "测试报告"),
                          printedMessage(printer, document->print(printer)));
    return 0;
}

void Report(int, int, void*, int) {
    if (!anySampleChosen()) return;
    ReportSample(store::Lsample[views::currentSample() - 1]);
}

void View(int, int, void*, int) {
    if (!anySampleChosen()) return;
    const int current = views::currentSample() - 1;
    const auto document =
        report::buildReport(store::Lsample[current], color::Ctrl, report::makerWebAddress(),
                            shownNotes(), views::shownSpace(), views::projectStandard(),
                            attestationOf({current}), text::reportWording(QDir::currentPath()));
    if (!document) return;
    runtime::dialogService().printPreview(
        [&document](QPrinter& printer) { document->print(printer); });
}

}  // namespace commands
