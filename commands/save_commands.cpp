#include "commands/save_commands.h"
#include <QCoreApplication>

#include "commands/library_standards.h"

#include <QFileInfo>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_set>
#include <vector>

#include "color/settings_record.h"
#include "color/shade_sort.h"
#include "commands/command_state.h"
#include "commands/history_recording.h"
#include "commands/notes_box.h"
#include "history/kept_files.h"
#include "runtime/callbacks.h"
#include "runtime/dialogs.h"
#include "runtime/long_action.h"
#include "runtime/user_interface.h"
#include "store/file_write.h"
#include "store/project_file.h"
#include "store/project_notes.h"
#include "store/sample_date.h"
#include "store/sample_table.h"
#include "store/text_file.h"
#include "text/text.h"
#include "ui/handles.h"
#include "usecases/samples_csv.h"
#include "usecases/samples_workbook.h"
#include "views/tree_view.h"
#include "views/view_area.h"

namespace commands {
namespace {

QString csvFilter() {
    return QCoreApplication::translate("save", "CSV 表格 (*.csv)");
}
QString workbookFilter() {
    return QCoreApplication::translate("save", "Excel 工作簿 (*.xlsx)");
}

// The checks before any export: samples checked, a project open.
bool mayExport() {
    if (views::checkedItemCount() < 1) {
        runtime::MessagePopup(QCoreApplication::translate("save", "数据导出"),
                              QCoreApplication::translate("save", "请选择数据"));
        return false;
    }
    if (!store::Lsample) {
        runtime::MessagePopup(
            QCoreApplication::translate("save", "数据导出"),
            QCoreApplication::translate("save", "请打开文件，并选择要导出的数据"));
        return false;
    }
    return true;
}

// Who a sample is, as a project file keeps it: its name, date and X, Y, Z to two decimals.
std::string identityOf(const store::Sample& s) {
    std::string key(s.name, strnlen(s.name, sizeof s.name));
    key += '\x1f' + store::sampleDate(s);
    for (const double value : {s.X, s.Y, s.Z})
        key += '\x1f' + std::to_string(std::llround(value * 100));
    return key;
}

// What appending makes of the file: its bytes, and how many samples were new to it and how many
// it held already (not written twice).
struct Appended {
    std::string bytes;
    int added = 0, already = 0;
};

// The file at `path` with those of `samples` of the open project it does not hold yet after its
// own: a header first when it is empty or new. Nothing when the file is there but cannot be read.
std::optional<Appended> appendedBytes(const std::string& path, const std::vector<int>& samples) {
    Appended appended;
    std::string& bytes = appended.bytes;
    if (QFileInfo::exists(text::fromPath(path)) && !store::readWholeFile(path, bytes)) return {};
    std::unordered_set<std::string> held;
    if (bytes.empty()) {
        store::appendLine(bytes, store::btstr());
    } else {
        store::SampleTable there;
        if (store::loadTableFromBytes(there, bytes) == 0) {
            for (int i = 0; i < there.count; ++i)
                held.insert(identityOf(there.records[i]));
        }
    }
    for (const int k : samples) {
        const store::Sample& s = store::Lsample[k - 1];
        if (!held.insert(identityOf(s)).second) {
            ++appended.already;
            continue;
        }
        store::appendSampleLine(bytes, s, k);
        ++appended.added;
    }
    return appended;
}

// The checked samples as a table a spreadsheet reads: a CSV file, or an Excel workbook of the
// same columns with the statistics and what judged them on a second sheet (as vexa-cli export
// --csv/--xlsx --space writes them: the colour space shown, the verdict by the formula in force,
// the library standard, the shade code); an existing file is replaced after a question.
std::optional<QString> writeTableTo(const QString& chosen, const std::vector<int>& samples,
                                    const QString& title) {
    const std::string path = text::toPath(chosen);
    if (QFileInfo(chosen).exists() &&
        runtime::ChoicePopup(title,
                             QCoreApplication::translate("save", "替换已有的文件？\n") + chosen,
                             {QCoreApplication::translate("save", "替换(&R)"),
                              QCoreApplication::translate("save", "取消")},
                             1) != 0) {
        runtime::ShowStatusMessage(
            ui::panelHandle, title + QCoreApplication::translate("save", "已取消，未写入任何文件"));
        return std::nullopt;
    }
    usecases::SamplesCsv request;
    request.table = store::openSamples();
    request.samples = samples;
    request.ctrl = &color::Ctrl;
    request.shadeBlock = color::ShadeBlock;
    request.space = views::shownSpace();
    if (const color::NamedStandard* named = views::projectStandard()) request.named = *named;
    const bool workbook = QFileInfo(chosen).suffix().compare("xlsx", Qt::CaseInsensitive) == 0;
    bool written = false;
    std::string problem;
    {
        runtime::BusyCursor busy;
        written = workbook ? usecases::writeSamplesWorkbook(path, request, problem)
                           : usecases::writeSamplesCsv(path, request);
    }
    if (!written) {
        runtime::MessagePopup(title, saveFailedText(path));
        return std::nullopt;
    }
    runtime::ShowStatusMessage(ui::panelHandle,
                               QCoreApplication::translate("save", "已导出 %1 个样品到 %2")
                                   .arg(samples.size())
                                   .arg(chosen),
                               10000);
    return chosen;
}

bool isTableFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare("csv", Qt::CaseInsensitive) == 0 ||
           suffix.compare("xlsx", Qt::CaseInsensitive) == 0;
}

// Appends samples to a file the operator chooses (or, where `offerTables`, writes them as a
// CSV file or a workbook); says so when the file cannot be written, and that nothing was
// written when the operator gave up on the way. The file written, if any.
std::optional<QString> appendToChosenFile(const std::vector<int>& samples, const QString& title,
                                          bool offerTables = false) {
    const QString nothingWritten =
        title + QCoreApplication::translate("save", "已取消，未写入任何文件");
    // The file dialog's own "replace?" would be answered yes and then appended to: the command
    // asks its own question, which says what happens. It starts beside the open project.
    runtime::FileRequest request{projectFolder().absolutePath(), "*.col",
                                 QCoreApplication::translate("save", "保存数据文件"),
                                 runtime::VAL_SAVE_BUTTON};
    request.confirmOverwrite = false;
    if (offerTables)
        request.filters = {QCoreApplication::translate("save", "工程文件 (*.col)"), csvFilter(),
                           workbookFilter()};
    const auto chosen = runtime::dialogService().selectFile(request);
    if (!chosen) {
        runtime::ShowStatusMessage(ui::panelHandle, nothingWritten);
        return std::nullopt;
    }
    const std::string path = text::toPath(*chosen);
    if (!mayWriteTo(path, title)) return std::nullopt;
    if (offerTables && isTableFile(*chosen)) return writeTableTo(*chosen, samples, title);
    const QFileInfo existing(*chosen);
    if (existing.isFile() && existing.size() > 0 &&
        runtime::ChoicePopup(
            title,
            QCoreApplication::translate("save", "追加到已有的工程？\n") + *chosen +
                QCoreApplication::translate("save", "\n（其中原有的样品保留，这些样品加在后面）"),
            {QCoreApplication::translate("save", "追加(&A)"),
             QCoreApplication::translate("save", "取消")},
            1) != 0) {
        runtime::ShowStatusMessage(ui::panelHandle, nothingWritten);
        return std::nullopt;
    }
    // Appending is a save like any other: the old samples and the new go to a temporary file
    // that replaces the old one, so a save cut short never leaves half a line behind.
    bool written = false;
    std::optional<Appended> appended;
    {
        runtime::BusyCursor busy;
        // A new file holds only these samples: the standard they are judged against goes beside
        // it first, so its record names the standard as the open project's does. A project
        // appended to keeps its own.
        if (!(existing.isFile() && existing.size() > 0)) keepProjectStandard(path);
        appended = appendedBytes(path, samples);
        if (appended && appended->added == 0) {
            // Every sample is in the file already: nothing to write, and that is said.
            written = true;
        } else {
            store::SampleTable written_table;
            written = appended && store::loadTableFromBytes(written_table, appended->bytes) == 0 &&
                      saveAndRecord(path, appended->bytes, written_table.count);
        }
    }
    if (!written) {
        runtime::MessagePopup(title, saveFailedText(path));
        return std::nullopt;
    }
    if (appended->already > 0) {
        runtime::MessagePopup(
            title, appended->added == 0
                       ? QCoreApplication::translate("save", "%1 个样品都已在 %2 中，未重复写入")
                             .arg(appended->already)
                             .arg(*chosen)
                       : QCoreApplication::translate("save",
                                                     "%1 中已有其中 %2 个样品（未重复写入），"
                                                     "加入了 %3 个新的")
                             .arg(*chosen)
                             .arg(appended->already)
                             .arg(appended->added));
    }
    return chosen;
}

}  // namespace

QDir projectFolder() {
    return store::FileName.empty() ? QDir::current()
                                   : QFileInfo(text::fromPath(store::FileName)).absoluteDir();
}

QString saveFailedText(const std::string& path) {
    return QCoreApplication::translate("save", "文件保存失败\n") + text::fromPath(path);
}

bool mayWriteTo(const std::string& target, const QString& title) {
    std::vector<history::KeptFile> open;
    if (!store::FileName.empty())
        open.push_back(
            {"the project", store::FileName, QCoreApplication::translate("save", "打开的工程")});
    const auto own = history::ownFileAt(target, QDir::currentPath(), open);
    if (!own) return true;
    runtime::MessagePopup(
        title, QCoreApplication::translate("save", "不能写入 ") + text::fromPath(target) +
                   QCoreApplication::translate("save", "\n它是") + own->shown +
                   QCoreApplication::translate("save", "，写入会毁掉其中的内容。请换一个文件名。"));
    return false;
}

bool saveProject() {
    if (!store::Lsample || store::FileName.empty()) return true;
    QString& unread = commandState().unreadLines;
    if (!unread.isEmpty() &&
        runtime::ConfirmPopup(
            QCoreApplication::translate("save", "保存"),
            unread + QCoreApplication::translate("save", "，保存将删去这些内容。是否保存?")) != 1) {
        return false;
    }
    enum class Failed { Nothing, Project, Notes } failed = Failed::Nothing;
    {
        runtime::BusyCursor busy;
        // The lines of unchanged samples are copied from the file as they stand, and where
        // the written lines stand is kept for the next save.
        std::vector<store::KeptLine> lines;
        std::string bytes = store::projectFileBytes(store::openTable, &lines);
        // The standard it is judged against beside it first, so its record names it too.
        keepProjectStandard(store::FileName);
        if (!saveAndRecord(store::FileName, bytes, store::AllSample, {}, &store::FileHandle)) {
            failed = Failed::Project;
        } else {
            store::keepWrittenLines(store::openTable, store::FileName, std::move(lines));
            if (!store::saveNotes(store::FileName, shownNotes().toStdString()))
                failed = Failed::Notes;
        }
    }
    if (failed != Failed::Nothing) {
        runtime::MessagePopup(
            QCoreApplication::translate("save", "保存"),
            saveFailedText(failed == Failed::Project ? store::FileName
                                                     : store::notesPath(store::FileName)));
        return false;
    }
    store::Edit = 0;
    unread.clear();  // the file now holds what the program holds
    runtime::ShowStatusMessage(ui::panelHandle, QCoreApplication::translate("save", "已保存 ") +
                                                    text::fromPath(store::FileName));
    return true;
}

bool offerToSaveChanges() {
    if (!store::Lsample || store::Edit != 1) return true;
    // Escape and closing the question cancel: a stray key never discards the changes.
    enum { kSave, kDiscard, kCancel };
    switch (runtime::ChoicePopup(QCoreApplication::translate("save", "文件已经更改？"),
                                 QCoreApplication::translate("save", "是否保存?"),
                                 {QCoreApplication::translate("save", "保存(&S)"),
                                  QCoreApplication::translate("save", "不保存(&N)"),
                                  QCoreApplication::translate("save", "取消")},
                                 kCancel)) {
        case kSave: return saveProject();
        case kDiscard: return true;
        default: return false;
    }
}

void Save(int, int, void*, int) {
    saveProject();
}

void SaveAs(int, int, void*, int) {
    if (!store::Lsample) return;
    std::vector<int> samples;
    for (int k = 1; k <= store::AllSample; ++k)
        samples.push_back(k);
    const std::optional<QString> written =
        appendToChosenFile(samples, QCoreApplication::translate("save", "另存为"));
    if (!written) return;
    // The copy is written; the window goes on with the project it had open, and says so.
    runtime::ShowStatusMessage(
        ui::panelHandle,
        QCoreApplication::translate("save", "已另存为 %1（%2 个样品）；打开的仍是 %3")
            .arg(*written)
            .arg(samples.size())
            .arg(text::fromPath(store::FileName)),
        10000);
}

void Export(int, int, void*, int) {
    if (!mayExport()) return;
    appendToChosenFile(views::checkedSamples(), QCoreApplication::translate("save", "数据导出"),
                       /*offerTables=*/true);
}

int ExportTable(int, int, int event, void*, int, int) {
    if (event != runtime::EVENT_COMMIT || !mayExport()) return 0;
    // The table as shown, named after the project, beside it; a workbook unless CSV is chosen.
    const QString name = QFileInfo(text::fromPath(store::FileName)).completeBaseName();
    runtime::FileRequest request{projectFolder().filePath(name + ".xlsx"), "*.xlsx",
                                 QCoreApplication::translate("save", "导出表格"),
                                 runtime::VAL_SAVE_BUTTON};
    request.confirmOverwrite = false;
    request.filters = {workbookFilter(), csvFilter()};
    const auto chosen = runtime::dialogService().selectFile(request);
    if (!chosen) {
        runtime::ShowStatusMessage(
            ui::panelHandle, QCoreApplication::translate("save", "导出表格已取消，未写入任何文件"));
        return 0;
    }
    if (!isTableFile(*chosen)) {
        runtime::MessagePopup(
            QCoreApplication::translate("save", "导出表格"),
            QCoreApplication::translate("save", "表格导出为 .xlsx 或 .csv 文件：\n") + *chosen);
        return 0;
    }
    if (!mayWriteTo(text::toPath(*chosen), QCoreApplication::translate("save", "导出表格")))
        return 0;
    writeTableTo(*chosen, views::checkedSamples(), QCoreApplication::translate("save", "导出表格"));
    return 0;
}

}  // namespace commands
