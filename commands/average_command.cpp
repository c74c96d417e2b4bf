/*
 * Averages the checked readings, shows the figures, asks for a name and appends the result to the
 * open table as a new sample. Every return before appendTable leaves that table untouched. Once
 * the append succeeds, the edit flag is set, the readings are queued in commandState for the next
 * save to note, and the views are refreshed before the new sample is chosen.
 */
#include "commands/average_command.h"
#include <QCoreApplication>

#include <cstring>
#include <string>
#include <vector>

#include "color/settings_record.h"
#include "commands/command_state.h"
#include "runtime/dialogs.h"
#include "runtime/user_interface.h"
#include "store/project_file.h"
#include "store/sample_table.h"
#include "text/text.h"
#include "ui/handles.h"
#include "usecases/sample_averaging.h"
#include "usecases/sample_edits.h"
#include "views/tree_view.h"
#include "views/view_area.h"

namespace commands {
namespace {

QString title() {
    return QCoreApplication::translate("average", "合并平均");
}
// The share of the dE* pass limit the readings' spread may take, as vexa-cli's default.
constexpr double kFraction = 0.1;

}  // namespace

void AverageReadings(int, int, void*, int) {
    if (!store::Lsample) return;
    const std::vector<int> checked = views::checkedSamples();
    if (checked.size() < 2) {
        runtime::MessagePopup(
            title(), QCoreApplication::translate("average", "请先勾选同一样品的至少 2 个读数"));
        return;
    }
    std::vector<store::Sample> readings;
    // Checked samples are numbered from 1, so sample 3 is Lsample[2]. The records are copied,
    // which lets the note made below outlive changes to the table.
    for (const int k : checked)
        readings.push_back(store::Lsample[k - 1]);
    std::string problem;
    auto average = usecases::averageSamples(readings, color::Ctrl, kFraction, {}, problem);
    if (!average) {
        runtime::MessagePopup(title(), QString::fromStdString(problem));
        return;
    }
    // The figures first, then the name the average is added under (the first reading's with
    // "-均值" unless the operator gives another).
    const QString figures = QString::fromStdString(usecases::averageListing(average->figures))
                                .replace('\t', QCoreApplication::translate("average", "："));
    std::optional<QString> name = text::fromGbk(average->sample.name);
    // Repeats until nameProblem has no objection, offering the refused name again for correction.
    // Cancelling or an empty name ends the command with nothing added.
    for (;;) {
        name = runtime::dialogService().prompt(
            title(), figures + QCoreApplication::translate("average", "\n平均值的样品名称："),
            *name, store::kNameMaxBytes);
        if (!name || name->isEmpty()) return;
        const QString why = usecases::nameProblem(*name);
        if (why.isEmpty()) break;
        runtime::MessagePopup(title(), why);
    }
    const std::string bytes = text::toGbk(*name).value_or(std::string());
    // A reference, so the name and number set here also reach the note queued below.
    store::Sample& s = average->sample;
    // Clearing the whole field first leaves no bytes of a longer earlier name behind a shorter
    // one.
    std::memset(s.name, 0, sizeof s.name);
    std::memcpy(s.name, bytes.data(), std::min(bytes.size(), store::kNameMaxBytes));
    s.number = store::AllSample + 1;
    store::SampleTable added;
    added.records = store::allocateSampleBlock(2);
    if (!added.records) return;
    added.capacity = 2;
    added.count = 1;
    added.records[0] = s;
    if (store::appendTable(store::openTable, added) != 0) {
        runtime::MessagePopup(title(),
                              QCoreApplication::translate("average", "内存不足，平均值未能添加"));
        return;
    }
    store::Edit = 1;
    // Queued only after the append succeeded, so no note is kept for an average that was never
    // added; saveAndRecord takes the list over.
    commandState().averagesToNote.push_back({readings, *average});
    views::refreshViews(views::TableChange::Samples);
    views::chooseSample(store::AllSample);
    runtime::ShowStatusMessage(
        ui::panelHandle,
        QCoreApplication::translate("average",
                                    "已将 %1 个读数的平均值添加为 %2（剔除 %3 个；尚未保存）")
            .arg(average->figures.used.size())
            .arg(*name)
            .arg(average->figures.outliers.size()),
        10000);
}

}  // namespace commands
