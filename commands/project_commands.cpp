#include "commands/project_commands.h"
#include <QCoreApplication>

#include "commands/library_standards.h"

#include <QDate>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "color/plausible.h"
#include "color/settings_record.h"
#include "color/standard.h"
#include "commands/command_state.h"
#include "commands/history_recording.h"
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
#include "usecases/sample_edits.h"
#include "views/detail_view.h"
#include "views/tree_view.h"
#include "views/view_area.h"

namespace commands {
namespace {

QString unreadLinesText(const store::ProjectSurvey& survey) {
    if (survey.unreadLines == 0) return {};
    if (survey.carriageReturnsOnly) {
        return QCoreApplication::translate("project", "文件的行尾只有回车符，有 %1 行未读入")
            .arg(survey.unreadLines);
    }
    return QCoreApplication::translate("project", "文件第 %1 行后还有 %2 行未读入")
        .arg(survey.stopLine)
        .arg(survey.unreadLines);
}

}  // namespace

void openProject(const std::string& path) {
    if (!offerToSaveChanges()) return;
    // The project that was open stays open and shown when this file cannot be.
    store::ProjectSurvey survey;
    store::ProjectLoad loaded;
    {
        runtime::BusyCursor busy;
        loaded = store::loadProjectFile(path, survey, store::KeepLines::Yes);
    }
    switch (loaded) {
        case store::ProjectLoad::NotAProject:
            runtime::MessagePopup(
                QCoreApplication::translate("project", "打开工程"),
                QCoreApplication::translate("project", "不是工程文件\n") + text::fromPath(path));
            return;
        case store::ProjectLoad::Unreadable:
            runtime::MessagePopup(
                QCoreApplication::translate("project", "打开工程"),
                QCoreApplication::translate("project", "文件打开失败\n") + text::fromPath(path));
            return;
        case store::ProjectLoad::Loaded: break;
    }
    store::Edit = 0;
    {
        runtime::BusyCursor busy;
        views::refreshViews(views::TableChange::Replaced);
        showNotes(QString::fromStdString(store::loadNotes(path)));
    }
    // The first sample on show at once (read from the meter too): never an empty view whose
    // zeros look like data.
    views::chooseSample(store::AllSample > 0 ? 1 : 0);
    // The library standard it was judged against, chosen again.
    adoptProjectStandard(path);
    commandState().averagesToNote.clear();  // they belonged to the project before
    QString& unread = commandState().unreadLines;
    unread = unreadLinesText(survey);
    if (!unread.isEmpty())
        runtime::MessagePopup(
            QCoreApplication::translate("project", "打开工程"),
            unread + QCoreApplication::translate("project", "，保存将不包含这些内容"));
}

void OpenPrj(int, int, void*, int) {
    std::string path;
    if (runtime::FileSelectPopup("", "*.col",
                                 QCoreApplication::translate("project", "打开数据文件"),
                                 runtime::VAL_LOAD_BUTTON, path) == 0) {
        return;
    }
    openProject(path);
}

void Rename(int, int, void*, int) {
    const int item = views::currentSample();  // also the highlighted one
    if (!store::Lsample || item < 1 || item > store::AllSample) return;
    store::Sample& sample = store::Lsample[item - 1];
    // The prompt starts from the current name; a name that cannot be stored is explained and the
    // prompt comes back with what was typed.
    std::optional<QString> reply = text::fromGbk(sample.name);
    for (;;) {
        reply = runtime::dialogService().prompt(QCoreApplication::translate("project", "改名"),
                                                text::fromGbk(sample.name), *reply,
                                                store::kNameMaxBytes);
        if (!reply || reply->isEmpty()) return;
        const QString problem = usecases::nameProblem(*reply);
        if (problem.isEmpty()) break;
        runtime::MessagePopup(QCoreApplication::translate("project", "改名"), problem);
    }
    usecases::renameSample(store::openTable, item, *reply);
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
            runtime::MessagePopup(
                QCoreApplication::translate("project", "删除"),
                QCoreApplication::translate("project", "没有勾选的样品：请先勾选要删除的样品"));
            return;
        }
        if (runtime::ConfirmPopup(
                QCoreApplication::translate("project", "删除当前样品？"),
                QCoreApplication::translate("project", "没有勾选的样品。是否删除当前样品 %1?")
                    .arg(text::fromGbk(store::Lsample[current - 1].name))) != 1) {
            return;
        }
        doomed[static_cast<std::size_t>(current)] = true;
    } else if (runtime::ConfirmPopup(
                   QCoreApplication::translate("project", "删除选中样品？"),
                   QCoreApplication::translate("project", "是否删除选中的 %1 个样品?")
                       .arg(checked)) != 1) {
        return;
    }
    // The current sample stays the same sample, at its new place; when it is deleted, the next
    // one left takes its place on show (the last one where none follows), so the view never
    // shows an empty sample's zeros as if they were data.
    if (current >= 1 && current <= store::AllSample && doomed[static_cast<std::size_t>(current)]) {
        int next = current;
        while (next <= store::AllSample && doomed[static_cast<std::size_t>(next)])
            ++next;
        if (next > store::AllSample) {
            next = current;
            while (next >= 1 && doomed[static_cast<std::size_t>(next)])
                --next;
        }
        current = next > store::AllSample ? 0 : next;  // 0: none is left
    }
    int gone = 0;
    for (int k = 1; k < current && k <= store::AllSample; ++k)
        gone += doomed[static_cast<std::size_t>(k)] ? 1 : 0;
    current -= gone;
    usecases::removeSamples(store::openTable, doomed);
    store::Edit = 1;
    views::refreshViews(views::TableChange::Samples);
    views::chooseSample(current);
}

void Delete(int, int, void*, int) {
    DeleteSample();
}
void Deletes(int, int, void*, int) {
    DeleteSample();
}
namespace {

// Asks for a text until it is acceptable to `problem` (empty: fine) or the operator gives up.
std::optional<QString> askUntilFine(const QString& title, const QString& question,
                                    std::size_t maxBytes,
                                    const std::function<QString(const QString&)>& problem) {
    std::optional<QString> reply = QString();
    for (;;) {
        reply = runtime::dialogService().prompt(title, question, *reply, maxBytes);
        // A blank reply counts as giving up, so `problem` is never given one. An accepted reply is
        // returned as typed, not trimmed.
        if (!reply || reply->trimmed().isEmpty()) return std::nullopt;
        const QString why = problem(*reply);
        if (why.isEmpty()) return reply;
        runtime::MessagePopup(title, why);
    }
}

// "78.50 83.20 88.90" as X, Y, Z; nothing for anything else or values no colour can have.
std::optional<std::array<double, 3>> tristimulusOf(const QString& typed) {
    // Commas separate like blanks, so "78.50, 83.20,88.90" gives three words. A decimal comma is
    // not understood: "78,5 83,2 88,9" falls into six words and is refused.
    const QStringList words = typed.simplified().replace(',', ' ').split(' ', Qt::SkipEmptyParts);
    if (words.size() != 3) return std::nullopt;
    std::array<double, 3> xyz{};
    for (std::size_t i = 0; i < 3; ++i) {
        bool ok = false;
        xyz[i] = words[static_cast<qsizetype>(i)].toDouble(&ok);
        if (!ok) return std::nullopt;
    }
    if (!color::plausibleTristimulus(xyz[0], xyz[1], xyz[2])) return std::nullopt;
    return xyz;
}

}  // namespace

void Sample_Add(int, int, void*, int) {
    const QString title = QCoreApplication::translate("project", "添加");
    if (!store::Lsample) {
        runtime::MessagePopup(
            title, QCoreApplication::translate("project", "请先打开工程：新样品加在打开的工程中"));
        return;
    }
    const auto name = askUntilFine(title, QCoreApplication::translate("project", "新样品的名称:"),
                                   store::kNameMaxBytes, usecases::nameProblem);
    if (!name) return;
    const auto typed = askUntilFine(
        title,
        QCoreApplication::translate("project", "样品 %1 的 X Y Z（D65/10°，以空格分开）:")
            .arg(*name),
        64, [](const QString& reply) {
            return tristimulusOf(reply)
                       ? QString()
                       : QString(QCoreApplication::translate("project",
                                                             "X、Y、Z 是 0 到 1000 之间的三个数，"
                                                             "例如 78.50 83.20 88.90"));
        });
    if (!typed) return;
    const std::array<double, 3> xyz = *tristimulusOf(*typed);
    // A sample typed in is judged as a sample read now: against the standard in the box, dated
    // today.
    store::SampleTable added;
    added.records = store::allocateSampleBlock(2);
    if (!added.records) return;
    added.capacity = 2;
    added.count = 1;
    store::Sample& s = added.records[0];
    const std::string bytes = text::toGbk(*name).value_or(std::string());
    std::memcpy(s.name, bytes.data(), std::min(bytes.size(), store::kNameMaxBytes));
    const QDate today = QDate::currentDate();
    s.year = today.year(), s.month = today.month(), s.day = today.day();
    s.X = xyz[0], s.Y = xyz[1], s.Z = xyz[2];
    s.number = store::AllSample;
    color::recalculate(s, {color::Ctrl.standardL, color::Ctrl.standardA, color::Ctrl.standardB});
    if (store::appendTable(store::openTable, added) != 0) {
        runtime::MessagePopup(title,
                              QCoreApplication::translate("project", "内存不足，样品未能添加"));
        return;
    }
    store::Edit = 1;
    views::refreshViews(views::TableChange::Samples);
    views::chooseSample(store::AllSample);
}

}  // namespace commands
