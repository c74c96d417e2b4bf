/*
 * Turns a colour exchange file chosen by the operator into a new project file. The source is read
 * and its samples are built in memory before a destination is asked for, so a source that cannot
 * be used leaves nothing on disk. The project's standard and then the project itself are written,
 * and only after a successful save is opening it offered. A step that fails shows its message and
 * ends the command; nothing is retried.
 */
#include "commands/import_command.h"
#include <QCoreApplication>

#include <QDate>
#include <QFileInfo>
#include <QStringList>

#include "color/settings_record.h"
#include "commands/history_recording.h"
#include "commands/library_standards.h"
#include "commands/project_commands.h"
#include "commands/save_commands.h"
#include "runtime/dialogs.h"
#include "runtime/long_action.h"
#include "runtime/user_interface.h"
#include "store/sample_table.h"
#include "text/text.h"
#include "ui/handles.h"
#include "usecases/exchange_files.h"

namespace commands {
namespace {

QString title() {
    return QCoreApplication::translate("import", "导入");
}

// Where the new project goes: chosen by the operator, beside the file read; never a file that
// is there already.
std::optional<std::string> newProjectPath(const QString& readPath) {
    // completeBaseName drops only the last suffix, so "lot.7.cxf" proposes "lot.7.col" in the same
    // folder.
    const QFileInfo read(readPath);
    runtime::FileRequest request{read.absoluteDir().filePath(read.completeBaseName() + ".col"),
                                 "*.col", QCoreApplication::translate("import", "保存数据文件"),
                                 runtime::VAL_SAVE_BUTTON};
    // The command asks its own question: an existing project is never replaced by an import.
    request.confirmOverwrite = false;
    const auto chosen = runtime::dialogService().selectFile(request);
    if (!chosen) {
        runtime::ShowStatusMessage(
            ui::panelHandle, QCoreApplication::translate("import", "导入已取消，未写入任何文件"));
        return std::nullopt;
    }
    // With the dialog's own overwrite question off, the refusal of an existing name rests on this
    // check. It ends the import instead of asking again, so the operator starts over with another
    // name.
    if (QFileInfo::exists(*chosen)) {
        runtime::MessagePopup(
            title(), QCoreApplication::translate("import", "已有这个文件：") + *chosen +
                         QCoreApplication::translate(
                             "import", "\n导入只生成新工程，不会覆盖已有的文件。请换一个文件名。"));
        return std::nullopt;
    }
    const std::string path = text::toPath(*chosen);
    if (!mayWriteTo(path, title())) return std::nullopt;
    return path;
}

}  // namespace

// Settles the source, its format, its samples and the destination in that order, so the first
// write comes after every question that could still stop the import.
void ImportExchange(int, int, void*, int) {
    runtime::FileRequest request{projectFolder().absolutePath(), "*.txt",
                                 QCoreApplication::translate("import", "导入 CGATS 或 CxF3 文件"),
                                 runtime::VAL_LOAD_BUTTON};
    request.filters = {QCoreApplication::translate(
                           "import", "CGATS 或 CxF3 文件 (*.txt *.cgats *.cgt *.it8 *.ti3 *.cxf)"),
                       QCoreApplication::translate("import", "所有文件 (*)")};
    const auto chosen = runtime::dialogService().selectFile(request);
    if (!chosen) return;
    const std::string path = text::toPath(*chosen);
    // The filter for all files lets any name be chosen, so the format is settled here, before
    // reading.
    const auto format = usecases::exchangeFormatOf(path);
    if (!format) {
        runtime::MessagePopup(title(), QCoreApplication::translate(
                                           "import",
                                           "只能导入 CGATS 文件（.txt、.cgats、.it8、.ti3）或 CxF3 "
                                           "文件（.cxf）：\n") +
                                           *chosen);
        return;
    }
    // Shared by both steps below: whichever fails leaves its reason here for the message, and
    // `imported` stays empty.
    std::string problem;
    std::optional<usecases::ImportedSamples> imported;
    {
        // The inner block ends the busy cursor before a message or the save dialog appears.
        runtime::BusyCursor busy;
        const auto colours = usecases::readExchangeFile(path, *format, problem);
        if (colours) {
            // Samples are judged by the settings in force at this moment. Qt::ISODate gives
            // today's date a fixed form such as 2026-03-09, whatever the locale.
            imported = usecases::samplesOfColours(
                *colours, color::Ctrl, QDate::currentDate().toString(Qt::ISODate).toStdString(),
                problem);
        }
    }
    if (!imported) {
        runtime::MessagePopup(title(), QCoreApplication::translate("import", "未导入任何样品：\n") +
                                           QString::fromStdString(problem));
        return;
    }
    const auto project = newProjectPath(*chosen);
    // An empty path means the operator cancelled or the name was refused, so nothing more is said
    // here.
    if (!project) return;
    const int count = imported->table.count;
    bool saved = false;
    {
        runtime::BusyCursor busy;
        // The standard its samples are judged against goes beside it first, so its record names
        // the standard as the open project's does.
        keepProjectStandard(*project);
        // False means the project file was not written; a history that cannot be reached does not
        // make the import fail.
        saved = saveAndRecord(*project, store::projectFileBytes(imported->table), count);
    }
    if (!saved) {
        runtime::MessagePopup(title(), saveFailedText(*project));
        return;
    }
    QStringList said = {
        QCoreApplication::translate("import", "已从 %1（%2）导入 %3 个样品，存为 %4。")
            .arg(*chosen)
            .arg(usecases::exchangeFormatName(*format))
            .arg(count)
            .arg(text::fromPath(*project))};
    // This line and the next are added only for counts above zero, so a plain import shows just
    // the summary and the question.
    if (imported->fromSpectra > 0)
        said << QCoreApplication::translate("import", "其中 %1 个由反射光谱算得（D65，10°）。")
                    .arg(imported->fromSpectra);
    if (imported->blanksReplaced > 0)
        said << QCoreApplication::translate("import", "%1 个名称中的空格改为 _。")
                    .arg(imported->blanksReplaced);
    said << QCoreApplication::translate("import", "是否打开这个工程？");
    // The answer is the position of the button: 0 opens the project, and any other answer leaves
    // the new file closed on disk.
    if (runtime::ChoicePopup(title(), said.join('\n'),
                             {QCoreApplication::translate("import", "打开(&O)"),
                              QCoreApplication::translate("import", "不打开")},
                             1) == 0)
        openProject(*project);
}

}  // namespace commands
