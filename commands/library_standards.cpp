#include "commands/library_standards.h"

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
#include "text/text.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/view_area.h"

namespace commands {
namespace {

constexpr const char* kTitle = "标准库";
constexpr const char* kNone = "（无）";

QString here() {
    return QDir::currentPath();
}

QComboBox* choice() {
    return qobject_cast<QComboBox*>(runtime::controlWidget(ui::panelHandle, PANEL_STANDARD_CHOICE));
}

// The choice shows `name` (none: the first entry), without an event.
void showChosen(const QString& name) {
    QComboBox* box = choice();
    if (!box) return;
    const int at = name.isEmpty() ? 0 : box->findText(name);
    box->setCurrentIndex(at < 0 ? 0 : at);
}

// The standard's limits, formula and L*a*b* made the settings in force, shown and kept.
void judgeBy(const color::NamedStandard& standard) {
    color::Ctrl = color::judgedBy(color::Ctrl, standard);
    showSettings();
    WriteCtrl();
    color::saveWhitenessTolerance(store::kProgramSettingsFileName, color::Ctrl);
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
            if (now - lastSync_ > 60000) {  // once a minute at most
                lastSync_ = now;
                fillChoice(true);
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    qint64 lastSync_ = 0;
};

void fillChoice(bool sync) {
    QComboBox* box = choice();
    if (!box) return;
    const auto standards = history::libraryStandards(here(), sync);
    const QString shown = box->currentText();
    box->clear();
    box->addItem(kNone);
    for (const color::NamedStandard& s : standards.value_or(std::vector<color::NamedStandard>{}))
        box->addItem(QString::fromStdString(s.name));
    // Typing finds a standard by any part of its name.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->completer()->setFilterMode(Qt::MatchContains);
    box->completer()->setCompletionMode(QCompleter::PopupCompletion);
    if (sync) {
        showChosen(shown == kNone ? QString() : shown);
        return;
    }
    const color::NamedStandard* current = views::projectStandard();
    showChosen(current ? QString::fromStdString(current->name) : QString());
    if (!box->property("syncWhenReached").toBool()) {
        box->setProperty("syncWhenReached", true);
        box->installEventFilter(new SyncWhenReached(box));
    }
}

}  // namespace

void fillStandardChoice() {
    fillChoice(false);
}

void adoptProjectStandard(const std::string& projectPath) {
    const auto kept = store::loadProjectStandard(projectPath);
    if (!kept) {
        views::setProjectStandard(std::nullopt);
        showChosen({});
        return;
    }
    const QString name = QString::fromStdString(kept->name);
    const auto standard = history::findStandard(here(), name, kept->version);
    if (!standard) {
        // Not in this workstation's library: still named where its samples were judged by it.
        views::setProjectStandard(color::standardOfSideFileRecord(*kept));
        runtime::ShowStatusMessage(ui::panelHandle,
                                   QString("本工程按标准“%1”第 %2 版判定，标准库中没有这一版")
                                       .arg(name)
                                       .arg(kept->version),
                                   10000);
        return;
    }
    judgeBy(*standard);
    views::setProjectStandard(*standard);
    fillStandardChoice();
    const auto newest = history::findStandard(here(), name, 0);
    QString said = QString("本工程按标准 %1 判定").arg(nameOf(*standard));
    if (newest && newest->version > standard->version)
        said += QString("；标准库中已有第 %1 版").arg(newest->version);
    runtime::ShowStatusMessage(ui::panelHandle, said, 10000);
}

bool keepProjectStandard(const std::string& projectPath) {
    const color::NamedStandard* named = views::projectStandard();
    std::optional<store::ProjectStandard> kept;
    if (named) kept = color::sideFileRecordOf(*named);
    return store::saveProjectStandard(projectPath, kept);
}

void offerLibraryStandard() {
    QComboBox* box = choice();
    if (!box || box->count() < 2 || !store::Lsample) return;  // none to offer
    if (runtime::ChoicePopup(kTitle, "新工程的样品按仪器发来的标准判定。改按标准库中的标准判定？",
                             {"选择标准(&S)", "按仪器标准"}, 1) != 0) {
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
    if (name == kNone || name.isEmpty()) return 0;
    const auto standard = history::findStandard(here(), name, 0);
    if (!standard) {
        runtime::MessagePopup(kTitle, "标准库中没有“" + name + "”");
        return 0;
    }
    judgeBy(*standard);
    if (store::Lsample && store::AllSample > 0 &&
        runtime::ConfirmPopup(kTitle, QString("按标准 %1 重新判定本工程的 %2 个样品？")
                                          .arg(nameOf(*standard))
                                          .arg(store::AllSample)) == 1) {
        recalculateAll();
        views::setProjectStandard(*standard);
        store::Edit = 1;
    }
    views::refreshViews(views::TableChange::Values);
    return 0;
}

void SaveToLibrary(int, int, void*, int) {
    const color::CtrlRecord& c = color::Ctrl;
    // An empty standard box (the first start's) is no standard to keep.
    if (c.standardL == 0 && c.standardA == 0 && c.standardB == 0) {
        runtime::MessagePopup(kTitle,
                              "标准值是 L* 0.00 a* 0.00 b* 0.00：请先设定标准，再存入标准库");
        return;
    }
    // What is kept, said before it is named.
    const std::string formula = color::formulaName(color::formulaChoice(c));
    const QString keeps = QString("存为新标准的是：\n%1\n%2\n判定公式 %3\n名称：")
                              .arg(QString::fromStdString(color::standardText(
                                       {c.standardL, c.standardA, c.standardB})),
                                   QString::fromStdString(color::limitsSentence(c, formula)),
                                   QString::fromStdString(formula));
    std::string reply;
    if (runtime::PromptPopup(kTitle, keeps, reply, 120) != 0) return;
    const QString utf8Name = text::fromGbk(reply).trimmed();
    if (history::findStandard(here(), utf8Name, 0)) {
        runtime::MessagePopup(kTitle, "标准库中已有“" + utf8Name + "”，未存入");
        return;
    }
    history::StandardsSync sync;
    const auto kept = history::keepStandard(
        here(), color::standardFromSettings(color::Ctrl, utf8Name.toStdString()),
        history::StandardChange::New, &sync);
    if (!kept) {
        runtime::MessagePopup(kTitle, "未存入：" + kept.message());
        return;
    }
    fillStandardChoice();
    runtime::MessagePopup(kTitle, "已存入 " + nameOf(*kept) +
                                      (sync.reached ? QString()
                                                    : QString("（实验室数据库未连上，已存在本机，"
                                                              "连上后发送）")));
}

}  // namespace commands
