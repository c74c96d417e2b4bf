#include "commands/report_commands.h"

#include <QDir>
#include <QPrinter>
#include <QRegularExpression>

#include "commands/unsaved_changes.h"
#include "report/report_content.h"
#include "runtime/dialogs.h"
#include "runtime/text.h"
#include "store/sample_table.h"
#include "views/view_area.h"

namespace commands {
namespace {

// The current sample, or the question "请选择样品" when there is none in the table.
bool anySampleChosen() {
    const int current = views::currentSample();
    if (current >= 1 && current <= store::AllSample && store::Lsample) return true;
    runtime::ConfirmPopup("报告输出", "请选择样品");
    return false;
}

}  // namespace

int ReportSample(const store::Sample& sample) {
    const auto document =
        report::buildReport(sample, color::Ctrl, report::makerWebAddress(), shownNotes());
    if (!document) {
        runtime::MessagePopup("ERROR", "Could not initialize NI Reports...");
        return -1;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString("测试报告 ") + runtime::fromGbk(sample.name));
    // Printed to a file, the report is named after its sample, in the working folder.
    QString fileName = runtime::fromGbk(sample.name);
    fileName.replace(QRegularExpression(R"([\\/:*?"<>|])"), "_");
    printer.setOutputFileName(QDir::current().absoluteFilePath(fileName + ".pdf"));
    // A print dialog the operator cancels prints nothing and says nothing.
    if (!runtime::dialogService().printDialog(printer)) return 0;
    const bool printed = document->print(printer);
    runtime::MessagePopup("NIReport Sample", printed ? "打印完成" : "打印失败");
    return 0;
}

void Report(int, int, void*, int) {
    if (!anySampleChosen()) return;
    ReportSample(store::Lsample[views::currentSample() - 1]);
}

void View(int, int, void*, int) {
    if (!anySampleChosen()) return;
    const auto document = report::buildReport(store::Lsample[views::currentSample() - 1],
                                              color::Ctrl, report::makerWebAddress(), shownNotes());
    if (!document) return;
    runtime::dialogService().printPreview(
        [&document](QPrinter& printer) { document->print(printer); });
}

}  // namespace commands
