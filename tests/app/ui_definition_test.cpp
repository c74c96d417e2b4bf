// The user-interface definition holds what the operator meets: the captions, callbacks and
// shortcuts of the panels, controls and menus; the generated ids are the ones the loader gives.
#include "runtime/ui_definition.h"

#include <gtest/gtest.h>

#include <map>

#include "app/startup.h"
#include "runtime/callbacks.h"
#include "ui/ui_constants.h"

namespace {

using runtime::ControlKind;

// Checks a loaded user-interface definition against tables typed in by hand, so that a changed
// caption, callback, number or position shows up as a failing row. Each test loads the definition
// afresh and stops if the load fails. The panel test and the menu test walk their tables in the
// order the definition stores its entries, since an entry's id follows from its position. They
// accept extra entries only behind the known ones. The last test uses no table: it goes through
// the loaded definition itself and looks up the callback names in the registry.
const QString kDefinition = VEXA_UIR_FILE;

// One expected control. The constant appears twice, as text and as number, because the loaded name
// and the loaded id are compared separately: a control could keep its name and still be given
// another number.
struct ControlRow {
    const char* constant;
    int headerId;  // the generated constant, which must be the id the loader gives
    ControlKind kind;
    const char* caption;
    const char* callback;
    // Compared exactly as a double, which works because the tables hold only 0 and 1. Among the
    // radio buttons of a panel, the one with 1 is the one chosen at the start.
    double value;
};

using K = ControlKind;
// The order of the rows is part of the expectation, as row i is compared with the loaded control
// i, whose id must be i + 2. The 52 rows therefore cover ids 2 to 53. Moving a row, or putting a
// new one in the middle, makes the rows after it fail.
const ControlRow kPanel[] = {
    {"PANEL_CHECKBOX_3", PANEL_CHECKBOX_3, K::RadioButton, "色品坐标", "CheckXYZ", 0},
    {"PANEL_TREE", PANEL_TREE, K::Tree, "", "tree", 0},
    {"PANEL_CHECKBOX", PANEL_CHECKBOX, K::RadioButton, "CIE1976(国际米制)", "CheckCie", 1},
    {"PANEL_CHECKBOX_2", PANEL_CHECKBOX_2, K::RadioButton, "亨特空间", "CheckHT", 0},
    {"PANEL_CHECKBOX_5", PANEL_CHECKBOX_5, K::RadioButton, "白度", "CheckWhite", 0},
    {"PANEL_NUMERIC_24", PANEL_NUMERIC_24, K::Numeric, "", "ctrolde", 0},
    {"PANEL_NUMERIC_21", PANEL_NUMERIC_21, K::Numeric, "", "ctrolde", 0},
    {"PANEL_NUMERIC_22", PANEL_NUMERIC_22, K::Numeric, "", "ctrolde", 0},
    {"PANEL_NUMERIC_25", PANEL_NUMERIC_25, K::Numeric, "dE*", "ctrolde", 0},
    {"PANEL_NUMERIC_23", PANEL_NUMERIC_23, K::Numeric, "", "ctrolde", 0},
    {"PANEL_NUMERIC_10", PANEL_NUMERIC_10, K::Numeric, "db*", "ctrolde", 0},
    {"PANEL_NUMERIC_11", PANEL_NUMERIC_11, K::Numeric, "da*", "ctrolde", 0},
    {"PANEL_NUMERIC_12", PANEL_NUMERIC_12, K::Numeric, "dL*", "ctrolde", 0},
    {"PANEL_NUMERIC_9", PANEL_NUMERIC_9, K::Numeric, "b*", "ctrolde", 0},
    {"PANEL_NUMERIC_8", PANEL_NUMERIC_8, K::Numeric, "a*", "ctrolde", 0},
    {"PANEL_NUMERIC_7", PANEL_NUMERIC_7, K::Numeric, "L*", "ctrolde", 0},
    {"PANEL_DECORATION", PANEL_DECORATION, K::Decoration, "", "", 0},
    {"PANEL_NUMERIC_18", PANEL_NUMERIC_18, K::Numeric, "b*", "", 0},
    {"PANEL_NUMERIC_19", PANEL_NUMERIC_19, K::Numeric, "L*", "", 0},
    {"PANEL_NUMERIC_20", PANEL_NUMERIC_20, K::Numeric, "a*", "", 0},
    {"PANEL_NUMERIC_13", PANEL_NUMERIC_13, K::Numeric, "dE*", "", 0},
    {"PANEL_NUMERIC_14", PANEL_NUMERIC_14, K::Numeric, "db*", "", 0},
    {"PANEL_NUMERIC_15", PANEL_NUMERIC_15, K::Numeric, "dL*", "", 0},
    {"PANEL_NUMERIC_16", PANEL_NUMERIC_16, K::Numeric, "da*", "", 0},
    {"PANEL_DECORATION_2", PANEL_DECORATION_2, K::Decoration, "", "", 0},
    {"PANEL_TEXTMSG", PANEL_TEXTMSG, K::TextMessage, "标准样品数据", "", 0},
    {"PANEL_TEXTMSG_2", PANEL_TEXTMSG_2, K::TextMessage, "色差超差判定基准", "", 0},
    {"PANEL_DECORATION_3", PANEL_DECORATION_3, K::Decoration, "", "", 0},
    {"PANEL_TEXTMSG_3", PANEL_TEXTMSG_3, K::TextMessage, "色度空间选择", "", 0},
    {"PANEL_DECORATION_4", PANEL_DECORATION_4, K::Decoration, "", "", 0},
    {"PANEL_DECORATION_5", PANEL_DECORATION_5, K::Decoration, "", "", 0},
    {"PANEL_TEXTBOX", PANEL_TEXTBOX, K::TextBox, "备注", "NotesChanged", 0},
    {"PANEL_TEXTMSG_6", PANEL_TEXTMSG_6, K::TextMessage, "偏暗", "", 0},
    {"PANEL_GRAPH", PANEL_GRAPH, K::Graph, "", "", 0},
    {"PANEL_TEXTMSG_7", PANEL_TEXTMSG_7, K::TextMessage, "偏黄", "", 0},
    {"PANEL_TEXTMSG_8", PANEL_TEXTMSG_8, K::TextMessage, "偏红", "", 0},
    {"PANEL_DECORATION_6", PANEL_DECORATION_6, K::Decoration, "", "", 0},
    {"PANEL_TEXTMSG_4", PANEL_TEXTMSG_4, K::TextMessage, "样品名称:", "", 0},
    {"PANEL_TEXTMSG_5", PANEL_TEXTMSG_5, K::TextMessage, "未选择", "", 0},
    {"PANEL_CHECKBOX_6", PANEL_CHECKBOX_6, K::CheckBox, "统计曲线", "CheckGraph", 0},
    {"PANEL_CHECKBOX_7", PANEL_CHECKBOX_7, K::CheckBox, "数据分析", "CheckNormol", 0},
    {"PANEL_CHECKBOX_4", PANEL_CHECKBOX_4, K::CheckBox, "统计表格", "CheckTABLE", 0},
    {"PANEL_TABLE", PANEL_TABLE, K::Table, "", "sampleTable", 0},
    {"PANEL_DECORATION_7", PANEL_DECORATION_7, K::Decoration, "", "", 0},
    {"PANEL_TEXTMSG_10", PANEL_TEXTMSG_10, K::TextMessage, " ", "", 0},
    {"PANEL_TEXTMSG_9", PANEL_TEXTMSG_9, K::TextMessage, "样品采集时间:", "", 0},
    {"PANEL_COMMANDBUTTON", PANEL_COMMANDBUTTON, K::CommandButton, "重新计算", "RECACLE", 0},
    {"PANEL_GRAPH_2", PANEL_GRAPH_2, K::Graph, "", "", 0},
    {"PANEL_TEXTMSG_11", PANEL_TEXTMSG_11, K::TextMessage, "合格", "", 0},
    {"PANEL_TEXTMSG_12", PANEL_TEXTMSG_12, K::TextMessage, "合格", "", 0},
    {"PANEL_COMMANDBUTTON_2", PANEL_COMMANDBUTTON_2, K::CommandButton, "打印曲线", "PrintGraph", 0},
    {"PANEL_TEXTMSG_13", PANEL_TEXTMSG_13, K::TextMessage, "偏色", "", 0},
};
// Twelve controls, ids 2 to 13. Of the two radio buttons the second starts chosen, with value 1.
const ControlRow kPanel2[] = {
    {"PANEL_2_DECORATION", PANEL_2_DECORATION, K::Decoration, "", "", 0},
    {"PANEL_2_CHECKBOX_4", PANEL_2_CHECKBOX_4, K::CheckBox, "db*", "", 0},
    {"PANEL_2_CHECKBOX_5", PANEL_2_CHECKBOX_5, K::CheckBox, "da*", "", 0},
    {"PANEL_2_CHECKBOX_7", PANEL_2_CHECKBOX_7, K::CheckBox, "dE*", "", 0},
    {"PANEL_2_CHECKBOX_6", PANEL_2_CHECKBOX_6, K::CheckBox, "dL*", "", 0},
    {"PANEL_2_CHECKBOX_3", PANEL_2_CHECKBOX_3, K::CheckBox, "b*", "", 0},
    {"PANEL_2_CHECKBOX_2", PANEL_2_CHECKBOX_2, K::CheckBox, "a*", "", 0},
    {"PANEL_2_CHECKBOX", PANEL_2_CHECKBOX, K::CheckBox, "L*", "", 0},
    {"PANEL_2_RADIOBUTTON", PANEL_2_RADIOBUTTON, K::RadioButton, "所选数据", "panel2Checall", 0},
    {"PANEL_2_RADIOBUTTON_2", PANEL_2_RADIOBUTTON_2, K::RadioButton, "全部数据",
     "panel2checkselect", 1},
    {"PANEL_2_COMMANDBUTTON", PANEL_2_COMMANDBUTTON, K::CommandButton, "确定", "SeENTER", 0},
    {"PANEL_2_DECORATION_2", PANEL_2_DECORATION_2, K::Decoration, "", "", 0},
};
// The ring must stay first and the slide fourth, because the end of the panel test reaches them as
// controls 0 and 3. The ring's starting value 1 is the value of its item COM1.
const ControlRow kPanel3[] = {
    {"PANEL_3_COMPORT", PANEL_3_COMPORT, K::Ring, "串口选择", "", 1},
    {"PANEL_3_COMMANDBUTTON_2", PANEL_3_COMMANDBUTTON_2, K::CommandButton, "取消读数",
     "quxiaochushu", 0},
    {"PANEL_3_COMMANDBUTTON", PANEL_3_COMMANDBUTTON, K::CommandButton, "读仪器内数据",
     "readformvexa", 0},
    {"PANEL_3_NUMERICSLIDE", PANEL_3_NUMERICSLIDE, K::NumericSlide, "", "", 0},
};

// One expected panel together with its controls. The geometry is given as width, height, top,
// left, so the vertical position comes before the horizontal one.
struct PanelRow {
    int headerId;
    int resourceId;
    const char* title;
    const char* callback;
    int width, height, top, left;
    // The tables have different lengths and decay to a pointer here, so the count has to travel
    // with the pointer. The arrays live as long as the program, and the row owns nothing.
    const ControlRow* controls;
    std::size_t count;
};
// The ids are written out as 1, 2 and 3 beside the generated constants. If both came from the
// header, a renumbered header would agree with itself and the change would go unnoticed.
const PanelRow kPanels[] = {
    {PANEL, 1, "VEXA-60系列色彩管理-L*a*b*", "PANEL_Ctrl", 1001, 624, 25, 6, kPanel,
     std::size(kPanel)},
    {PANEL_2, 2, "统计曲线选择", "", 375, 275, 225, 687, kPanel2, std::size(kPanel2)},
    {PANEL_3, 3, "读取进度", "", 600, 373, 70, 441, kPanel3, std::size(kPanel3)},
};

// Compares the panels row by row, then checks a few properties the tables have no column for: the
// starting texts, the ring's items and the slide's range.
TEST(UiDefinition, PanelsAndControlsAsTheProductDefinesThem) {
    const auto definition = runtime::loadUiDefinition(kDefinition);
    ASSERT_TRUE(definition);
    for (const PanelRow& row : kPanels) {
        // Adds the panel's number to the failure messages below, which otherwise would not tell
        // which of the three panels they speak of.
        SCOPED_TRACE(row.resourceId);
        EXPECT_EQ(row.headerId, row.resourceId);
        const runtime::PanelDefinition* panel = definition->panel(row.resourceId);
        // A missing panel ends the whole test here, before the pointer is used, so the panels
        // after it are not compared in that run.
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->title, row.title);
        EXPECT_EQ(panel->callback, row.callback);
        EXPECT_EQ(panel->width, row.width);
        EXPECT_EQ(panel->height, row.height);
        EXPECT_EQ(panel->top, row.top);
        EXPECT_EQ(panel->left, row.left);
        // Later additions stand behind the product's controls; ids run from 2 without gaps.
        ASSERT_GE(panel->controls.size(), row.count);
        // Runs over the loaded controls and not just over the table, so controls added later must
        // continue the numbering too. With 52 known controls in the main panel, the first addition
        // has to have id 54.
        for (std::size_t i = 0; i < panel->controls.size(); ++i) {
            EXPECT_EQ(panel->controls[i].id, static_cast<int>(i) + 2);
        }
        // Only the known rows are compared. The size check above guarantees that index i exists in
        // the loaded list, which may be longer than the table.
        for (std::size_t i = 0; i < row.count; ++i) {
            const ControlRow& want = row.controls[i];
            const runtime::ControlDefinition& got = panel->controls[i];
            SCOPED_TRACE(want.constant);
            EXPECT_EQ(got.id, want.headerId) << "generated header";
            EXPECT_EQ(got.constant, want.constant);
            EXPECT_EQ(got.kind, want.kind);
            EXPECT_EQ(got.caption, want.caption);
            EXPECT_EQ(got.callback, want.callback);
            EXPECT_EQ(got.value, want.value);
        }
    }
    // Numerics of the main panel start at 0; the verdict fields and the name carry their
    // placeholder words.
    const runtime::PanelDefinition* main = definition->panel(PANEL);
    // Goes through the loaded controls, so a numeric field or verdict field added behind the
    // table's rows is held to the same rule.
    for (const auto& c : main->controls) {
        if (c.kind == K::Numeric) {
            EXPECT_EQ(c.value, 0) << c.constant.toStdString();
        }
        // The three cases are the sample name, the acquisition time and the fields marked as
        // verdicts. Their current text must equal the caption, for example 未选择 for the name and a
        // single space for the time.
        if (c.kind == K::TextMessage &&
            (c.id == PANEL_TEXTMSG_5 || c.id == PANEL_TEXTMSG_10 || c.verdict)) {
            EXPECT_EQ(c.text, c.caption) << c.constant.toStdString();
        }
    }
    const auto& ring = definition->panel(PANEL_3)->controls[0];
    // Fatal, because the loop below reads eight items by index.
    ASSERT_EQ(ring.items.size(), 8u);
    // Label and value must move together: index 0 is COM1 with value 1, index 7 is COM8 with value
    // 8. The value is thus the port's number and not the item's index.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(ring.items[i].label, QString("COM%1").arg(i + 1));
        EXPECT_EQ(ring.items[i].value, i + 1);
    }
    const auto& slide = definition->panel(PANEL_3)->controls[3];
    EXPECT_EQ(slide.minimum, 0);
    EXPECT_EQ(slide.maximum, 100);
}

// One expected line of a menu bar, either a menu or an item in it. The menu's caption is repeated
// in each row because it tells the comparison which menu to look in.
struct MenuRow {
    int headerId;
    const char* menu;
    // A single "-" stands for a separator.
    const char* item;  // empty: the menu itself
    const char* constant;
    const char* callback;
    // The default lets rows without a shortcut leave it out; they then expect an empty one.
    const char* shortcut = "";
};
// Rows must follow the bar from its first menu to its last, each menu directly before its items,
// as the comparison only moves forward.
const MenuRow kMainBar[] = {
    {MAINBAR_MENU1, "工程", "", "MENU1", ""},
    {MAINBAR_MENU1_MENU2, "工程", "打开工程", "MENU2", "OpenPrj", "Ctrl+O"},
    {MAINBAR_MENU1_SEPARATOR_2, "工程", "-", "SEPARATOR_2", ""},
    {MAINBAR_MENU1_SAVE, "工程", "保存", "SAVE", "Save", "Ctrl+S"},
    {MAINBAR_MENU1_SAVEAS, "工程", "另存为", "SAVEAS", "SaveAs", "Ctrl+Shift+S"},
    {MAINBAR_MENU1_EXPROT, "工程", "导出", "EXPROT", "Export"},
    {MAINBAR_MENU1_SEPARATOR, "工程", "-", "SEPARATOR", ""},
    {MAINBAR_MENU1_ITEM1, "工程", "退出", "ITEM1", "QUIT", "Ctrl+Q"},
    {MAINBAR_MEDIT, "编辑", "", "MEDIT", ""},
    {MAINBAR_MEDIT_SeTStd, "编辑", "设为标准", "SeTStd", "SetStd"},
    {MAINBAR_MEDIT_SEACH, "编辑", "查找", "SEACH", "serch", "Ctrl+F"},
    {MAINBAR_MEDIT_SEPARATOR_3, "编辑", "-", "SEPARATOR_3", ""},
    {MAINBAR_MEDIT_DELETE, "编辑", "删除", "DELETE", "Deletes", "Delete"},
    {MAINBAR_MEDIT_RENAME, "编辑", "改名", "RENAME", "Rename", "F2"},
    {MAINBAR_MEDIT_AVERAGE, "编辑", "合并平均…", "AVERAGE", "AverageReadings"},
    {MAINBAR_MEDIT_SEPARATOR_4, "编辑", "-", "SEPARATOR_4", ""},
    {MAINBAR_MEDIT_SELECTALL, "编辑", "全选", "SELECTALL", "SelectAll", "Ctrl+A"},
    {MAINBAR_MEDIT_SELECTNONE, "编辑", "全不选", "SELECTNONE", "SelectNone"},
    {MAINBAR_MEDIT_INVERT, "编辑", "反选", "INVERT", "InvertSelection"},
    {MAINBAR_MEDIT_FINDNEXT, "编辑", "查找下一个", "FINDNEXT", "FindNext", "F3"},
    {MAINBAR_MEDIT_WHITENESSTOL, "编辑", "白度容差…", "WHITENESSTOL", "WhitenessTolerance"},
    {MAINBAR_MEDIT_SAVESTANDARD, "编辑", "存入标准库…", "SAVESTANDARD", "SaveToLibrary"},
    {MAINBAR_REPORT, "报表", "", "REPORT", ""},
    {MAINBAR_REPORT_VIEW, "报表", "预览", "VIEW", "View"},
    {MAINBAR_REPORT_PRINT, "报表", "打印", "PRINT", "Report", "Ctrl+P"},
    {MAINBAR_CONECT, "接口", "", "CONECT", ""},
    {MAINBAR_CONECT_RS232C, "接口", "读数", "RS232C", "Rs232c"},
};
// The menu and one of its items both have the constant DELETE. The empty item text in the first
// row is what tells them apart.
const MenuRow kTreePop[] = {
    {TREEPOP_DELETE, "TREE", "", "DELETE", ""},
    {TREEPOP_DELETE_EXPORT, "TREE", "导出", "EXPORT", "Export"},
    {TREEPOP_DELETE_DELETE, "TREE", "删除", "DELETE", "Delete"},
    {TREEPOP_DELETE_REPORT, "TREE", "输出报告", "REPORT", "Report"},
    {TREEPOP_DELETE_SAMPLEADD, "TREE", "添加", "SAMPLEADD", "Sample_Add"},
    {TREEPOP_DELETE_RENAME, "TREE", "改名", "RENAME", "Rename"},
    {TREEPOP_DELETE_SetSTD, "TREE", "设为标准", "SetSTD", "SetStd"},
};

// The product's menus and items stand in order with their numbers; items added later stand
// behind them and take the numbers after.
void expectMenuBar(const runtime::MenuBarDefinition& bar, const MenuRow* rows, std::size_t count) {
    // A menu or an item brought to one common form, so that both can be numbered and compared in a
    // single list.
    struct Entry {
        int id;
        QString menu, item, constant, callback, shortcut;
        bool separator;
    };
    std::vector<Entry> entries;
    // Puts each menu directly in front of its items, the order in which the ids are given. A
    // menu's entry gets an empty item, callback and shortcut, so its table row must leave these
    // empty as well.
    for (const auto& menu : bar.menus) {
        entries.push_back({menu.id, menu.caption, "", menu.constant, "", "", false});
        for (const auto& item : menu.items) {
            entries.push_back({item.id, menu.caption, item.caption, item.constant, item.callback,
                               item.shortcut, item.separator});
        }
    }
    // Covers added entries too. If the first menu has 8 entries, itself included, they take ids 2
    // to 9 and the next menu gets 10.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].id, static_cast<int>(i) + 2) << "numbered in order";
    }
    // The position in the list is kept from row to row and never goes back. A row out of order
    // therefore finds no match and runs into the end of the list.
    std::size_t at = 0;
    for (std::size_t row = 0; row < count; ++row) {
        const MenuRow& want = rows[row];
        SCOPED_TRACE(want.constant);
        // Skip what was added behind the product's items of the menu before.
        while (at < entries.size() && entries[at].menu != want.menu)
            ++at;
        // The loop above stops at once if the wanted menu has the same caption as the one before.
        // This one then passes over the items left, up to the next entry that is a menu itself.
        if (QString(want.item).isEmpty()) {
            while (at < entries.size() && !entries[at].item.isEmpty())
                ++at;
        }
        // Nothing is left to compare with. The fatal check returns from this helper only; the
        // calling test goes on with its next bar.
        ASSERT_LT(at, entries.size());
        const Entry& got = entries[at++];
        EXPECT_EQ(got.id, want.headerId);
        EXPECT_EQ(got.constant, want.constant);
        EXPECT_EQ(got.separator, QString(want.item) == "-");
        // For a separator the caption is not compared, since "-" is this table's own mark for it;
        // id, constant, callback and shortcut still are.
        if (!got.separator) {
            EXPECT_EQ(got.item, want.item);
        }
        EXPECT_EQ(got.callback, want.callback);
        EXPECT_EQ(got.shortcut, want.shortcut);
    }
}

TEST(UiDefinition, MenuBarsAsTheProductDefinesThem) {
    const auto definition = runtime::loadUiDefinition(kDefinition);
    ASSERT_TRUE(definition);
    // Both bars are required before they are dereferenced below.
    ASSERT_TRUE(definition->menuBar(MAINBAR));
    ASSERT_TRUE(definition->menuBar(TREEPOP));
    EXPECT_EQ(definition->menuBar(MAINBAR)->constant, "MAINBAR");
    EXPECT_EQ(definition->menuBar(TREEPOP)->constant, "TREEPOP");
    EXPECT_EQ(TREEPOP_DELETE, 2) << "the popup's first menu has identifier 2";
    expectMenuBar(*definition->menuBar(MAINBAR), kMainBar, std::size(kMainBar));
    expectMenuBar(*definition->menuBar(TREEPOP), kTreePop, std::size(kTreePop));
}

TEST(UiDefinition, EveryCallbackNameIsBound) {
    // Comes before the lookups because they ask the one shared registry, which has to hold the
    // names by then.
    app::registerCallbacks();
    const auto definition = runtime::loadUiDefinition(kDefinition);
    ASSERT_TRUE(definition);
    const auto& registry = runtime::CallbackRegistry::instance();
    for (const auto& panel : definition->panels) {
        // An empty name means that nothing is to be called, as for the second and third panel or
        // the decorations, so it needs no entry.
        if (!panel.callback.isEmpty()) {
            EXPECT_TRUE(registry.find(panel.callback));
        }
        for (const auto& c : panel.controls) {
            if (!c.callback.isEmpty()) {
                EXPECT_TRUE(registry.find(c.callback)) << c.callback.toStdString();
            }
        }
    }
    for (const auto& bar : definition->menuBars) {
        for (const auto& menu : bar.menus) {
            // Only the items are looked up. The menus themselves are just walked through.
            for (const auto& item : menu.items) {
                if (!item.callback.isEmpty()) {
                    EXPECT_TRUE(registry.find(item.callback)) << item.callback.toStdString();
                }
            }
        }
    }
}

}  // namespace
