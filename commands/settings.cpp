#include "commands/settings.h"
#include <QCoreApplication>
#include "color/formula.h"
#include "color/limits.h"
#include "commands/shade_block.h"

#include <iterator>

#include "color/colour_space.h"
#include "color/settings_file.h"
#include "color/verdicts.h"
#include "commands/library_standards.h"
#include "commands/whiteness_tolerance.h"
#include "runtime/callbacks.h"
#include "runtime/dialogs.h"
#include "runtime/graph_operations.h"
#include "runtime/user_interface.h"
#include "store/key_value_settings.h"
#include "store/sample_table.h"
#include "text/text.h"
#include "text/verdict_word.h"
#include "ui/handles.h"
#include "ui/resources.h"
#include "ui/ui_constants.h"
#include "views/view_area.h"

namespace commands {
namespace {

using color::Ctrl;

// The eleven fields and the Ctrl values they show, in the order WriteCtrl reads them.
struct SettingsField {
    int control;
    double color::CtrlRecord::*value;
};
constexpr SettingsField kFields[] = {
    {PANEL_NUMERIC_12, &color::CtrlRecord::dLTol},
    {PANEL_NUMERIC_23, &color::CtrlRecord::dLCast},
    {PANEL_NUMERIC_11, &color::CtrlRecord::daTol},
    {PANEL_NUMERIC_22, &color::CtrlRecord::daCast},
    {PANEL_NUMERIC_10, &color::CtrlRecord::dbTol},
    {PANEL_NUMERIC_21, &color::CtrlRecord::dbCast},
    {PANEL_NUMERIC_25, &color::CtrlRecord::dEPass},
    {PANEL_NUMERIC_24, &color::CtrlRecord::dECast},
    {PANEL_NUMERIC_7, &color::CtrlRecord::standardL},
    {PANEL_NUMERIC_8, &color::CtrlRecord::standardA},
    {PANEL_NUMERIC_9, &color::CtrlRecord::standardB},
};

// The choices of the 判定公式 ring, by its values 0 to 5.
const color::FormulaChoice kFormulaChoices[] = {
    {},
    {color::Formula::Ciede2000},
    {color::Formula::Cmc, 1, 1, 1, 2, 1},
    {color::Formula::Cmc, 1, 1, 1, 1, 1},
    {color::Formula::Cie94},
    {color::Formula::Cie94, 1, 1, 1, 2, 1, color::Cie94Application::Textiles},
};

// The ring on the choice in force (the nearest of its entries for factors set elsewhere), and
// the total's pass and cast fields named after the formula.
void showFormula() {
    const color::FormulaChoice choice = color::formulaChoice(Ctrl);
    int shown = 0;
    for (int i = 0; i < static_cast<int>(std::size(kFormulaChoices)); ++i) {
        const color::FormulaChoice& entry = kFormulaChoices[i];
        if (entry == choice) {
            shown = i;
            break;
        }
        if (entry.formula == choice.formula && shown == 0) shown = i;
    }
    runtime::SetCtrlVal(ui::panelHandle, PANEL_FORMULA, shown);
    // The caption above the limits names the formula; a screen reader hears each limit's class
    // with it ("合格 ΔE00", "偏色 ΔE00").
    const QString name = QString::fromStdString(color::formulaName(choice));
    runtime::SetCtrlLabel(ui::panelHandle, PANEL_NUMERIC_25, name);
    runtime::SetCtrlAccessibleName(ui::panelHandle, PANEL_NUMERIC_25,
                                   text::verdictWord(color::Verdict::Pass) + " " + name);
    runtime::SetCtrlAccessibleName(ui::panelHandle, PANEL_NUMERIC_24,
                                   text::verdictWord(color::Verdict::Cast) + " " + name);
}

}  // namespace

void ReadCtrl() {
    store::Edit = 0;
    const color::SettingsFileState state = color::loadSettingsFile(color::kSettingsFileName, Ctrl);
    if (state != color::SettingsFileState::Read) color::applyMissingFileDefaults(Ctrl);
    // A file that is there but holds no whole settings line would judge every sample against
    // tolerances of 0: the defaults stand instead, and the operator is told once.
    if (state == color::SettingsFileState::Unreadable ||
        state == color::SettingsFileState::Invalid) {
        // Stated as the batch report states the limits it judged by.
        runtime::MessagePopup(
            QCoreApplication::translate("settings", "设置"),
            QCoreApplication::translate("settings", "设置文件 %1 无法读取，改用默认的判定基准：%2")
                .arg(color::kSettingsFileName,
                     QString::fromStdString(color::limitsSentence(
                         Ctrl, color::formulaName(color::formulaChoice(Ctrl))))));
    }
    for (const SettingsField& field : kFields) {
        runtime::SetCtrlVal(ui::panelHandle, field.control, Ctrl.*field.value);
    }
    showFormula();
    // What vexa60.ini does not hold: the whiteness limits and the colour space last chosen.
    readWhitenessLimits();
    readShadeBlock();
    fillStandardChoice();
    const auto space = store::readSetting(store::kProgramSettingsFileName, views::kSpaceSetting);
    views::startWithSpace(
        color::spaceFromKey(space.value_or("")).value_or(color::ColourSpace::Cie1976));
    // A missing picture leaves the graph empty; nothing is reported.
    runtime::PlotBitmap(ui::panelHandle, PANEL_GRAPH, -98.5, -99.5, 200, 200,
                        ui::dataFilePath(ui::kChromaticityPictureName));
}

void showSettings() {
    for (const SettingsField& field : kFields) {
        runtime::SetCtrlVal(ui::panelHandle, field.control, Ctrl.*field.value);
    }
    showFormula();
}

void WriteCtrl() {
    for (const SettingsField& field : kFields) {
        runtime::GetCtrlVal(ui::panelHandle, field.control, Ctrl.*field.value);
    }
    // A file that cannot be written is not reported: the values stay live in the program and
    // the next change tries again.
    color::saveSettingsFile(color::kSettingsFileName, Ctrl);
}

QString toleranceProblem(const color::CtrlRecord& c) {
    const color::LimitPair limits[] = {{"dE*", c.dEPass, c.dECast},
                                       {"dL*", c.dLTol, c.dLCast},
                                       {"da*", c.daTol, c.daCast},
                                       {"db*", c.dbTol, c.dbCast}};
    if (const auto problem = color::limitProblem(limits, color::ZeroLimit::IsALimit)) {
        const color::LimitPair& limit = problem->pair;
        if (problem->fault == color::LimitFault::NotANumberOrNegative)
            return QCoreApplication::translate("settings", "%1 的判定基准不能为负数")
                .arg(limit.name);
        // Says why: a sample within its pass limit must be within its cast limit too.
        const QString pass = text::verdictWord(color::Verdict::Pass);
        const QString cast = text::verdictWord(color::Verdict::Cast);
        return QCoreApplication::translate(
                   "settings",
                   "%1 的%2基准 %3 大于%4基准 %5：%2的样品必须也在%4基准之内，"
                   "请先调大%4基准，或调小%2基准")
            .arg(limit.name, pass)
            .arg(limit.pass, 0, 'f', 2)
            .arg(cast)
            .arg(limit.cast, 0, 'f', 2);
    }
    return {};
}

int ctrolde(int, int control, int event, void*, int, int) {
    if (event != runtime::EVENT_VAL_CHANGED) return 0;
    // A tolerance that cannot be meant is refused as it is entered: the field goes back to the
    // value in force and nothing is written.
    color::CtrlRecord entered = Ctrl;
    for (const SettingsField& field : kFields) {
        runtime::GetCtrlVal(ui::panelHandle, field.control, entered.*field.value);
    }
    if (const QString problem = toleranceProblem(entered); !problem.isEmpty()) {
        for (const SettingsField& field : kFields) {
            if (field.control == control) {
                runtime::SetCtrlVal(ui::panelHandle, field.control, Ctrl.*field.value);
            }
        }
        runtime::MessagePopup(QCoreApplication::translate("settings", "色差超差判定基准"), problem);
        return 0;
    }
    WriteCtrl();
    views::refreshViews(views::TableChange::Values);  // the shown sample judged anew at once
    settingsChanged();                                // a library standard's own, or changed
    return 0;
}

int chooseFormula(int panel, int control, int event, void*, int, int) {
    if (event != runtime::EVENT_COMMIT) return 0;
    int chosen = 0;
    runtime::GetCtrlVal(panel, control, chosen);
    if (chosen < 0 || chosen >= static_cast<int>(std::size(kFormulaChoices))) return 0;
    color::setFormulaChoice(Ctrl, kFormulaChoices[chosen]);
    showFormula();
    WriteCtrl();
    views::refreshViews(views::TableChange::Values);  // every verdict by the new formula
    settingsChanged();
    return 0;
}

}  // namespace commands
