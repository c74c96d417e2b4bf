#include "commands/library_standards.h"

#include <QCoreApplication>

#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QLineEdit>

#include "color/formula.h"
#include "color/limits.h"
#include "color/named_standard.h"
#include "color/settings_record.h"
#include "color/whiteness.h"
#include "commands/settings.h"
#include "commands/standard_commands.h"
#include "history/standards_library.h"
#include "runtime/callbacks.h"
#include "runtime/dialogs.h"
#include "runtime/user_interface.h"
#include "store/key_value_settings.h"
#include "store/project_standard.h"
#include "store/sample_table.h"
#include "text/project_standard_file.h"
#include "text/text.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/view_area.h"

namespace commands {
namespace {

QString title() {
    return QCoreApplication::translate("library", "标准库");
}
// The choice's first item: no library standard (in the reader's language).
QString noneItem() {
    return QCoreApplication::translate("library", "（无）");
}
QString modifiedMark() {
    return QCoreApplication::translate("library", "（已修改）");
}
bool modifiedShown = false;  // the choice says "（已修改）"

QString here() {
    return QDir::currentPath();
}

// Null when the control is missing or is not a combo box, so callers test the result before using
// it.
QComboBox* choice() {
    return qobject_cast<QComboBox*>(runtime::controlWidget(ui::panelHandle, PANEL_STANDARD_CHOICE));
}

// The choice shows `name` (none: the first entry), without an event.
void showChosen(const QString& name) {
    QComboBox* box = choice();
    if (!box) return;
    const int at = name.isEmpty() ? 0 : box->findText(name);
    box->setCurrentIndex(at < 0 ? 0 : at);
    // A standard no longer listed (retired, or not in this library) is still the one in force.
    if (at < 0) box->setEditText(name);
}

// The standard's limits, formula and L*a*b* made the settings in force, shown and kept.
// `judging` made the settings in force, shown and kept.
void putInForce(const color::CtrlRecord& judging) {
    color::Ctrl = judging;
    showSettings();
    WriteCtrl();
    color::saveWhitenessTolerance(store::kProgramSettingsFileName, color::Ctrl);
}

void judgeBy(const color::NamedStandard& standard) {
    putInForce(color::judgedBy(color::Ctrl, standard));
}

// What a message adds when the lab was not reached: the change is kept here and sent later.
QString keptHereNote(const history::StandardsSync& sync) {
    return sync.reached ? QString()
                        : QCoreApplication::translate(
                              "library", "（实验室数据库未连上，已存在本机，连上后发送）");
}

QString nameOf(const color::NamedStandard& s) {
    return QString::fromStdString(color::standardVersionName(s));
}

// Fills the choice from the library: the local copy as it is, or synced with the lab first.
void fillChoice(bool sync);

// The lab's standards are taken when the operator reaches for the choice (a click or the keyboard
// on it), not at start-up, so a lab that is away never holds up the window.
class SyncWhenReached : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn) {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            // lastSync_ starts at 0, so the first event always syncs. A click that brings both a
            // focus and a press event syncs once: the second comes a few milliseconds later, well
            // under 60000. The time is stored before the refill, so an event raised during it does
            // not start another.
            if (now - lastSync_ > 60000) {  // once a minute at most
                lastSync_ = now;
                fillChoice(true);
            }
        }
        // The event is passed on, so the box still opens or takes the focus as usual after the
        // refill.
        return QObject::eventFilter(watched, event);
    }

  private:
    qint64 lastSync_ = 0;
};

void fillChoice(bool sync) {
    QComboBox* box = choice();
    if (!box) return;
    const auto standards = history::libraryStandards(here(), sync);
    box->clear();
    box->addItem(noneItem());
    for (const color::NamedStandard& s : standards.value_or(std::vector<color::NamedStandard>{}))
        box->addItem(QString::fromStdString(s.name));
    // Typing finds a standard by any part of its name.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->completer()->setFilterMode(Qt::MatchContains);
    box->completer()->setCompletionMode(QCompleter::PopupCompletion);
    if (sync) {
        showStandardChoiceState();
        return;
    }
    showStandardChoiceState();
    if (!box->property("syncWhenReached").toBool()) {
        box->setProperty("syncWhenReached", true);
        box->installEventFilter(new SyncWhenReached(box));
    }
}

}  // namespace

void fillStandardChoice() {
    fillChoice(false);
}

void showStandardChoiceState() {
    QComboBox* box = choice();
    if (!box) return;
    const color::NamedStandard* chosen = views::projectStandardChosen();
    showChosen(chosen ? QString::fromStdString(chosen->name) : QString());
    modifiedShown = chosen && views::projectStandardModified();
    if (modifiedShown) {
        box->setEditText(QString::fromStdString(chosen->name) + modifiedMark());
        box->setToolTip(
            QCoreApplication::translate("library",
                                        "值或限值已不是 %1 的：编辑 > 存入标准库… 可存为新版本；"
                                        "再选一次这个标准即恢复它的值和限值")
                .arg(nameOf(*chosen)));
    } else {
        box->setToolTip(QString());
    }
}

void settingsChanged() {
    const bool before = modifiedShown;
    showStandardChoiceState();
    if (!before && modifiedShown) {
        runtime::ShowStatusMessage(
            ui::panelHandle,
            QCoreApplication::translate("library",
                                        "已不是标准 %1 的值和限值：编辑 > 存入标准库… 可存为新版本")
                .arg(nameOf(*views::projectStandardChosen())),
            10000);
    }
}

void adoptProjectStandard(const std::string& projectPath) {
    const auto kept = text::loadProjectStandard(projectPath);
    if (!kept) {
        views::setProjectStandard(std::nullopt);
        showStandardChoiceState();
        return;
    }
    const QString name = QString::fromStdString(kept->name);
    // The version that judged it, by its origin or its number and values: another
    // workstation's version of the same number is not it.
    const auto standard = history::findKeptStandard(here(), *kept);
    // What the project was judged with when saved, where its side file keeps it: the verdicts
    // read as they were, even where they are no longer the version's own.
    const auto judged = color::judgedAsKept(color::Ctrl, *kept);
    std::optional<color::NamedStandard> chosen;
    bool labOnly = false;
    if (standard) {
        chosen = *standard;
    } else if (judged && !kept->modified) {
        chosen = color::standardFromSettings(*judged, kept->name);  // the version as it judged
        chosen->version = kept->version;
    } else {
        chosen = color::standardOfSideFileRecord(*kept);
        labOnly = !judged;  // an older side file of a version this library lacks
    }
    if (!chosen) {  // a side file without the standard's values names nothing to judge by
        views::setProjectStandard(std::nullopt);
        showStandardChoiceState();
        return;
    }
    if (judged) {
        putInForce(*judged);
    } else if (standard) {
        judgeBy(*standard);
    }
    views::setProjectStandard(chosen, labOnly);
    fillStandardChoice();
    QString said =
        QCoreApplication::translate("library", "本工程按标准 %1 判定").arg(nameOf(*chosen));
    if (views::projectStandardModified())
        said += QCoreApplication::translate("library", "（其值或限值已修改）");
    if (!standard) {
        said += QCoreApplication::translate("library", "；标准库中没有这一版");
    } else if (const auto newest = history::findStandard(here(), name, 0);
               newest && newest->version > standard->version) {
        said +=
            QCoreApplication::translate("library", "；标准库中已有第 %1 版").arg(newest->version);
    }
    runtime::ShowStatusMessage(ui::panelHandle, said, 10000);
}

bool keepProjectStandard(const std::string& projectPath) {
    const color::NamedStandard* chosen = views::projectStandardChosen();
    std::optional<store::ProjectStandard> kept;
    if (chosen) kept = color::sideFileRecordOf(*chosen, color::Ctrl);
    return text::saveProjectStandard(projectPath, kept);
}

void offerLibraryStandard() {
    QComboBox* box = choice();
    if (!box || box->count() < 2 || !store::Lsample) return;  // none to offer
    if (runtime::ChoicePopup(
            title(),
            QCoreApplication::translate(
                "library", "新工程的样品按仪器发来的标准判定。改按标准库中的标准判定？"),
            {QCoreApplication::translate("library", "选择标准(&S)"),
             QCoreApplication::translate("library", "按仪器标准")},
            1) != 0) {
        return;
    }
    box->setFocus();
    box->showPopup();  // choosing one asks to judge the project against it
}

int chooseLibraryStandard(int, int, int event, void*, int, int) {
    if (event != runtime::EVENT_COMMIT) return 0;
    QComboBox* box = choice();
    if (!box) return 0;
    const QString name = box->currentText();
    if (name == noneItem() || name.isEmpty()) return 0;
    const auto standard = history::findStandard(here(), name, 0);
    if (!standard) {
        runtime::MessagePopup(title(),
                              QCoreApplication::translate("library", "标准库中没有“%1”").arg(name));
        return 0;
    }
    judgeBy(*standard);
    if (store::Lsample && store::AllSample > 0 &&
        runtime::ConfirmPopup(title(), QCoreApplication::translate(
                                           "library", "按标准 %1 重新判定本工程的 %2 个样品？")
                                           .arg(nameOf(*standard))
                                           .arg(store::AllSample)) == 1) {
        recalculateAll();
        views::setProjectStandard(*standard);
        store::Edit = 1;
    }
    views::refreshViews(views::TableChange::Values);
    showStandardChoiceState();
    return 0;
}

namespace {

// The settings in force kept as the next version of `chosen`; the open project is judged
// against that version from now on (its side file says so at the next save).
void keepNewVersion(const color::NamedStandard& chosen) {
    history::StandardsSync sync;
    const auto kept =
        history::keepStandard(here(), color::standardFromSettings(color::Ctrl, chosen.name),
                              history::StandardChange::NewVersion, &sync);
    if (!kept) {
        runtime::MessagePopup(title(),
                              QCoreApplication::translate("library", "未存入：") + kept.message());
        return;
    }
    views::setProjectStandard(*kept);
    if (store::Lsample && store::AllSample > 0) store::Edit = 1;
    fillStandardChoice();
    runtime::MessagePopup(title(), QCoreApplication::translate("library", "已存为 ") +
                                       nameOf(*kept) + keptHereNote(sync));
}

}  // namespace

void SaveToLibrary(int, int, void*, int) {
    const color::CtrlRecord& c = color::Ctrl;
    // An empty standard box (the first start's) is no standard to keep.
    if (c.standardL == 0 && c.standardA == 0 && c.standardB == 0) {
        runtime::MessagePopup(
            title(),
            QCoreApplication::translate(
                "library", "标准值是 L* 0.00 a* 0.00 b* 0.00：请先设定标准，再存入标准库"));
        return;
    }
    // What is kept, said before it is named.
    const std::string formula = color::formulaName(color::formulaChoice(c));
    const QString what = QCoreApplication::translate("library", "%1\n%2\n判定公式 %3")
                             .arg(QString::fromStdString(
                                      color::standardText({c.standardL, c.standardA, c.standardB})),
                                  QString::fromStdString(color::limitsSentence(c, formula)),
                                  QString::fromStdString(formula));
    // Changed from the library standard chosen: kept as its next version (the project judged
    // against it from now on), or as a new standard of its own name.
    if (const color::NamedStandard* chosen = views::projectStandardChosen();
        chosen && views::projectStandardModified() &&
        history::findStandard(here(), QString::fromStdString(chosen->name), 0)) {
        const int answer = runtime::ChoicePopup(
            title(),
            QCoreApplication::translate(
                "library", "值或限值已不是 %1 的：\n%2\n存为“%3”的新版本，还是另存为新标准？")
                .arg(nameOf(*chosen), what, QString::fromStdString(chosen->name)),
            {QCoreApplication::translate("library", "存为新版本(&V)"),
             QCoreApplication::translate("library", "另存为新标准(&N)…"),
             QCoreApplication::translate("library", "取消")},
            2);
        if (answer != 0 && answer != 1) return;
        if (answer == 0) {
            keepNewVersion(*chosen);
            return;
        }
    }
    std::string reply;
    if (runtime::PromptPopup(title(),
                             QCoreApplication::translate("library", "存为新标准的是：\n") + what +
                                 QCoreApplication::translate("library", "\n名称："),
                             reply, 120) != 0)
        return;
    const QString utf8Name = text::fromGbk(reply).trimmed();
    if (history::findStandard(here(), utf8Name, 0)) {
        runtime::MessagePopup(
            title(),
            QCoreApplication::translate("library", "标准库中已有“%1”，未存入").arg(utf8Name));
        return;
    }
    history::StandardsSync sync;
    const auto kept = history::keepStandard(
        here(), color::standardFromSettings(color::Ctrl, utf8Name.toStdString()),
        history::StandardChange::New, &sync);
    if (!kept) {
        runtime::MessagePopup(title(),
                              QCoreApplication::translate("library", "未存入：") + kept.message());
        return;
    }
    fillStandardChoice();
    runtime::MessagePopup(title(), QCoreApplication::translate("library", "已存入 ") +
                                       nameOf(*kept) + keptHereNote(sync));
}

void RetireStandard(int, int, void*, int) {
    QComboBox* box = choice();
    const color::NamedStandard* chosen = views::projectStandardChosen();
    // The one the choice shows; else the one the project is judged against.
    const QString name = box && box->currentIndex() > 0 ? box->itemText(box->currentIndex())
                         : chosen                       ? QString::fromStdString(chosen->name)
                                                        : QString();
    if (name.isEmpty()) {
        runtime::MessagePopup(
            title(), QCoreApplication::translate("library", "请先在“标准库”中选择要停用的标准"));
        return;
    }
    std::string reason;
    if (runtime::PromptPopup(title(),
                             QCoreApplication::translate(
                                 "library",
                                 "停用标准“%1”？\n它的各版本留作记录（按它判定过的工程照常打开），"
                                 "标准库中不再列出。\n停用原因（可不填）：")
                                 .arg(name),
                             reason, 200) != 0) {
        return;
    }
    color::NamedStandard retiring;
    retiring.name = name.toStdString();
    retiring.note = text::fromGbk(reason).trimmed().toStdString();
    history::StandardsSync sync;
    const auto kept =
        history::keepStandard(here(), retiring, history::StandardChange::Retire, &sync);
    if (!kept) {
        runtime::MessagePopup(title(),
                              QCoreApplication::translate("library", "未停用：") + kept.message());
        return;
    }
    fillStandardChoice();  // which shows the choice's state too
    runtime::MessagePopup(title(), QCoreApplication::translate("library", "已停用 %1").arg(name) +
                                       keptHereNote(sync));
}

}  // namespace commands
