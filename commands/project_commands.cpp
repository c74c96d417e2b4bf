#include "commands/project_commands.h"

#include "commands/history_recording.h"

#include <QFileInfo>
#include <cstring>
#include <optional>
#include <vector>

#include "commands/command_state.h"
#include "commands/notes_box.h"
#include "commands/save_commands.h"
#include "runtime/dialogs.h"
#include "runtime/long_action.h"
#include "runtime/tree_operations.h"
#include "store/file_write.h"
#include "store/project_file.h"
#include "store/project_notes.h"
#include "store/project_survey.h"
#include "store/sample_table.h"
#include "store/text_file.h"
#include "text/text.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/detail_view.h"
#include "views/tree_view.h"
#include "views/view_area.h"

namespace commands {
namespace {

QString unreadLinesText(const store::ProjectSurvey& survey) {
    if (survey.unreadLines == 0) return {};
    if (survey.carriageReturnsOnly) {
        return QString("文件的行尾只有回车符，有 %1 行未读入").arg(survey.unreadLines);
    }
    return QString("文件第 %1 行后还有 %2 行未读入").arg(survey.stopLine).arg(survey.unreadLines);
}

}  // namespace

void openProject(const std::string& path) {
    if (!offerToSaveChanges()) return;
    // The project that was open stays open and shown when this file cannot be.
    store::ProjectSurvey survey;
    store::ProjectLoad loaded;
    {
        runtime::BusyCursor busy;
        loaded = store::loadProjectFile(path, survey);
    }
    switch (loaded) {
        case store::ProjectLoad::NotAProject:
            runtime::MessagePopup("打开工程", "不是工程文件\n" + text::fromPath(path));
            return;
        case store::ProjectLoad::Unreadable:
            runtime::MessagePopup("打开工程", "文件打开失败\n" + text::fromPath(path));
            return;
        case store::ProjectLoad::Loaded: break;
    }
    store::Edit = 0;
    {
        runtime::BusyCursor busy;
        views::refreshViews(views::TableChange::Replaced);
        showNotes(QString::fromStdString(store::loadNotes(path)));
    }
    QString& unread = commandState().unreadLines;
    unread = unreadLinesText(survey);
    if (!unread.isEmpty()) runtime::MessagePopup("打开工程", unread + "，保存将不包含这些内容");
}

void OpenPrj(int, int, void*, int) {
    std::string path;
    if (runtime::FileSelectPopup("", "*.col", "打开数据文件", runtime::VAL_LOAD_BUTTON, path) ==
        0) {
        return;
    }
    openProject(path);
}

QString nameProblem(const QString& name) {
    for (const QChar c : name) {
        if (c.isSpace() || c.category() == QChar::Other_Control) {
            return "名称中不能有空格或控制字符";
        }
    }
    const auto bytes = text::toGbk(name);
    if (!bytes) return "名称中有无法保存的字符";
    if (bytes->size() > store::kNameMaxBytes) return "名称太长：最多31个字节（15个汉字）";
    return {};
}

void Rename(int, int, void*, int) {
    const int item = views::currentSample();  // also the highlighted one
    if (!store::Lsample || item < 1 || item > store::AllSample) return;
    store::Sample& sample = store::Lsample[item - 1];
    // The prompt starts from the current name; a name that cannot be stored is explained and the
    // prompt comes back with what was typed.
    std::optional<QString> reply = text::fromGbk(sample.name);
    for (;;) {
        reply = runtime::dialogService().prompt("重命名", text::fromGbk(sample.name), *reply,
                                                store::kNameMaxBytes);
        if (!reply || reply->isEmpty()) return;
        const QString problem = nameProblem(*reply);
        if (problem.isEmpty()) break;
        runtime::MessagePopup("重命名", problem);
    }
    const std::string bytes = text::toGbk(*reply).value_or(std::string());
    std::memset(sample.name, 0, sizeof sample.name);
    std::memcpy(sample.name, bytes.data(), bytes.size());
    store::RemapCache();
    store::Edit = 1;
    views::refreshViews(views::TableChange::Names);  // the checked samples stay checked
}

void DeleteSample() {
    if (!store::Lsample) return;
    std::vector<bool> doomed(static_cast<std::size_t>(store::AllSample) + 1, false);
    int checked = 0;
    for (int k = 1; k <= store::AllSample; ++k) {
        doomed[static_cast<std::size_t>(k)] = views::sampleChecked(k);
        checked += doomed[static_cast<std::size_t>(k)] ? 1 : 0;
    }
    int current = views::currentSample();
    if (checked == 0) {
        // Nothing checked is said, never passed over in silence; the sample on show is offered.
        if (current < 1 || current > store::AllSample) {
            runtime::MessagePopup("删除", "没有勾选的样品：请先勾选要删除的样品");
            return;
        }
        if (runtime::ConfirmPopup("删除当前样品？",
                                  QString("没有勾选的样品。是否删除当前样品 %1?")
                                      .arg(text::fromGbk(store::Lsample[current - 1].name))) != 1) {
            return;
        }
        doomed[static_cast<std::size_t>(current)] = true;
    } else if (runtime::ConfirmPopup("删除选中样品？",
                                     QString("是否删除选中的 %1 个样品?").arg(checked)) != 1) {
        return;
    }
    // The current sample stays the same sample, at its new place; when it is deleted, no
    // sample is current and the view is cleared, so nothing acts on a neighbour by surprise.
    int removed = 0;
    for (int k = 1; k <= store::AllSample; ++k) {
        if (doomed[static_cast<std::size_t>(k)]) {
            std::memset(store::Lsample[k - 1].name, 0, sizeof store::Lsample[k - 1].name);
            ++removed;
            if (k == current) {
                current = 0;
            } else if (k < current) {
                --current;
            }
        }
    }
    store::RemapCache();
    store::AllSample -= removed;
    views::refreshViews(views::TableChange::Samples);
    views::chooseSample(current);
}

void Delete(int, int, void*, int) {
    DeleteSample();
}
void Deletes(int, int, void*, int) {
    DeleteSample();
}
void Sample_Add(int, int, void*, int) {}

}  // namespace commands
