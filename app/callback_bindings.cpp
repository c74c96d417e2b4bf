// Every callback name the user-interface definition uses, bound to its function.
#include "app/startup.h"
#include "commands/about.h"
#include "commands/agreement_command.h"
#include "commands/average_command.h"
#include "commands/history_view.h"
#include "commands/import_command.h"
#include "commands/language_command.h"
#include "commands/library_standards.h"
#include "commands/meter_check.h"
#include "commands/notes_box.h"
#include "commands/process_control.h"
#include "commands/project_commands.h"
#include "commands/reading_commands.h"
#include "commands/record_log.h"
#include "commands/report_commands.h"
#include "commands/save_commands.h"
#include "commands/selection_commands.h"
#include "commands/settings.h"
#include "commands/shade_block.h"
#include "commands/sign_command.h"
#include "commands/standard_commands.h"
#include "commands/whiteness_tolerance.h"
#include "runtime/callbacks.h"
#include "views/detail_view.h"
#include "views/graph_view.h"
#include "views/table_view.h"
#include "views/tree_view.h"

namespace app {

// Fills the runtime's callback registry with pairs of a text name and a function, so that the
// panels and menu bars loaded from the definition can reach their callbacks by name. startUp calls
// it after choosing the language and before its first LoadPanel. The names for the windows loaded
// later are bound here as well, because loadSecondaryPanels registers none. Each key is the
// function's own name without its namespace, so a function in commands and one in views cannot
// both be bound under the same name.
void registerCallbacks() {
    using runtime::ControlCallback;
    using runtime::MenuCallback;
    using runtime::PanelCallback;
    // Taken by reference so that the names land in the shared registry, which is still there when
    // panels load after this function has returned. resetProgramState allows a new session in the
    // same process, and startUp then adds the same names again.
    auto& registry = runtime::CallbackRegistry::instance();

    // Acts on EVENT_CLOSE alone, through the same allexit as QUIT. With a project open and a
    // wanted save that fails, allexit returns before QuitUserInterface, so closing the window does
    // not end the program.
    registry.add("PANEL_Ctrl", PanelCallback(PANEL_Ctrl));
    // QUIT takes four arguments and returns nothing, while PANEL_Ctrl takes five and returns an
    // int; the wrapper type on each line has to follow the kind of callback.
    registry.add("QUIT", MenuCallback(QUIT));
    // The spelling of a key is part of the binding: correcting an odd one here alone would part it
    // from the definition.
    registry.add("ctrolde", ControlCallback(commands::ctrolde));
    registry.add("chooseFormula", ControlCallback(commands::chooseFormula));
    registry.add("NotesChanged", ControlCallback(commands::NotesChanged));

    registry.add("tree", ControlCallback(views::tree));
    registry.add("CheckNormol", ControlCallback(views::CheckNormol));
    registry.add("CheckCie", ControlCallback(views::CheckCie));
    registry.add("CheckHT", ControlCallback(views::CheckHT));
    registry.add("CheckXYZ", ControlCallback(views::CheckXYZ));
    registry.add("CheckWhite", ControlCallback(views::CheckWhite));
    registry.add("chooseLibraryStandard", ControlCallback(commands::chooseLibraryStandard));
    registry.add("CheckTABLE", ControlCallback(views::CheckTABLE));
    registry.add("sampleTable", ControlCallback(views::sampleTable));
    registry.add("CheckGraph", ControlCallback(views::CheckGraph));
    registry.add("panel2Checall", ControlCallback(views::panel2Checall));
    registry.add("panel2checkselect", ControlCallback(views::panel2checkselect));
    registry.add("SeENTER", ControlCallback(views::SeENTER));
    registry.add("PrintGraph", ControlCallback(views::PrintGraph));

    // A project file dropped on the window does not pass through this name: startUp hands
    // commands::openProject straight to the drop handler.
    registry.add("OpenPrj", MenuCallback(commands::OpenPrj));
    registry.add("Save", MenuCallback(commands::Save));
    registry.add("SaveAs", MenuCallback(commands::SaveAs));
    registry.add("Export", MenuCallback(commands::Export));
    registry.add("Rename", MenuCallback(commands::Rename));
    registry.add("AverageReadings", MenuCallback(commands::AverageReadings));
    registry.add("ShowMeterAgreement", MenuCallback(commands::ShowMeterAgreement));
    registry.add("CheckMeter", MenuCallback(commands::CheckMeter));
    registry.add("WhitenessTolerance", MenuCallback(commands::WhitenessTolerance));
    registry.add("ShadeBlockSize", MenuCallback(commands::ShadeBlockSize));
    registry.add("SaveToLibrary", MenuCallback(commands::SaveToLibrary));
    registry.add("RetireStandard", MenuCallback(commands::RetireStandard));
    registry.add("Delete", MenuCallback(commands::Delete));
    // One letter apart from the key above and of the same wrapper type, so swapping the two
    // functions would still compile and run the wrong command.
    registry.add("Deletes", MenuCallback(commands::Deletes));
    registry.add("Sample_Add", MenuCallback(commands::Sample_Add));
    registry.add("serch", MenuCallback(commands::serch));
    registry.add("FindNext", MenuCallback(commands::FindNext));
    registry.add("SelectAll", MenuCallback(commands::SelectAll));
    registry.add("SelectNone", MenuCallback(commands::SelectNone));
    registry.add("InvertSelection", MenuCallback(commands::InvertSelection));
    registry.add("View", MenuCallback(commands::View));
    registry.add("Report", MenuCallback(commands::Report));
    registry.add("BatchReport", MenuCallback(commands::BatchReport));
    registry.add("ShowHistory", MenuCallback(commands::ShowHistory));
    registry.add("About", MenuCallback(commands::About));
    registry.add("ChooseLanguage", MenuCallback(commands::ChooseLanguage));
    registry.add("ChooseReportLanguage", MenuCallback(commands::ChooseReportLanguage));
    registry.add("historySearch", ControlCallback(commands::historySearch));
    registry.add("historyTable", ControlCallback(commands::historyTable));
    // The history window is loaded from a timer once the event loop runs, yet its names must
    // already be bound by then.
    registry.add("historyPanel", PanelCallback(commands::historyPanel));
    registry.add("ShowProcessControl", MenuCallback(commands::ShowProcessControl));
    registry.add("processControlShow", ControlCallback(commands::processControlShow));
    registry.add("processControlPrint", ControlCallback(commands::processControlPrint));
    registry.add("processControlViolations", ControlCallback(commands::processControlViolations));
    registry.add("processControlPanel", PanelCallback(commands::processControlPanel));
    registry.add("BatchPreview", MenuCallback(commands::BatchPreview));
    registry.add("Sign", MenuCallback(commands::Sign));
    registry.add("showSampleLog", ControlCallback(commands::showSampleLog));
    registry.add("historyRowLog", ControlCallback(commands::historyRowLog));
    registry.add("eventLogPanel", PanelCallback(commands::eventLogPanel));

    registry.add("Rs232c", MenuCallback(commands::Rs232c));
    registry.add("readformvexa", ControlCallback(commands::readformvexa));
    registry.add("quxiaochushu", ControlCallback(commands::quxiaochushu));
    registry.add("ImportCapture", MenuCallback(commands::ImportCapture));
    registry.add("ImportExchange", MenuCallback(commands::ImportExchange));
    // Bound as a control callback, unlike the menu command Export, so the two are not
    // interchangeable.
    registry.add("ExportTable", ControlCallback(commands::ExportTable));

    registry.add("SetStd", MenuCallback(commands::SetStd));
    registry.add("RECACLE", ControlCallback(commands::RECACLE));
}

}  // namespace app
