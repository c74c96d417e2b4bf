// Identifiers of the panels, controls and menu items of the user-interface definition
// VEXA-cm.uir. The code addresses controls by these numbers; a test proves the header and the
// definition agree.
#pragma once

// Panels (resource ids).
inline constexpr int PANEL = 1;
// Resource ids are what LoadPanel is asked for. The handle it returns is a different number, and
// that handle is what later calls take.
inline constexpr int PANEL_2 = 2;
inline constexpr int PANEL_3 = 3;

// Controls of PANEL.
inline constexpr int PANEL_CHECKBOX_3 = 2;
// Control ids start at 2 in each panel and are unique only within it: 3 is the tree here, a check
// box in PANEL_2 and a button in PANEL_3. An id therefore means something only together with the
// handle of its own panel.
inline constexpr int PANEL_TREE = 3;
inline constexpr int PANEL_CHECKBOX = 4;
inline constexpr int PANEL_CHECKBOX_2 = 5;
inline constexpr int PANEL_CHECKBOX_5 = 6;
// The number in a name is not the number of the control. NUMERIC_24 is 7 and NUMERIC_21 is 8, so a
// loop from one numeric to another by id does not follow the suffixes.
inline constexpr int PANEL_NUMERIC_24 = 7;
inline constexpr int PANEL_NUMERIC_21 = 8;
inline constexpr int PANEL_NUMERIC_22 = 9;
inline constexpr int PANEL_NUMERIC_25 = 10;
inline constexpr int PANEL_NUMERIC_23 = 11;
inline constexpr int PANEL_NUMERIC_10 = 12;
inline constexpr int PANEL_NUMERIC_11 = 13;
inline constexpr int PANEL_NUMERIC_12 = 14;
// Here the suffixes run backwards while the ids run on: 9, 8, 7 are controls 15, 16, 17.
inline constexpr int PANEL_NUMERIC_9 = 15;
inline constexpr int PANEL_NUMERIC_8 = 16;
inline constexpr int PANEL_NUMERIC_7 = 17;
inline constexpr int PANEL_DECORATION = 18;
// There is no NUMERIC_17 in this list. Ids 19 to 25 are the suffixes 18 to 20 and then 13 to 16.
inline constexpr int PANEL_NUMERIC_18 = 19;
inline constexpr int PANEL_NUMERIC_19 = 20;
inline constexpr int PANEL_NUMERIC_20 = 21;
inline constexpr int PANEL_NUMERIC_13 = 22;
inline constexpr int PANEL_NUMERIC_14 = 23;
inline constexpr int PANEL_NUMERIC_15 = 24;
inline constexpr int PANEL_NUMERIC_16 = 25;
inline constexpr int PANEL_DECORATION_2 = 26;
inline constexpr int PANEL_TEXTMSG = 27;
inline constexpr int PANEL_TEXTMSG_2 = 28;
inline constexpr int PANEL_DECORATION_3 = 29;
inline constexpr int PANEL_TEXTMSG_3 = 30;
inline constexpr int PANEL_DECORATION_4 = 31;
inline constexpr int PANEL_DECORATION_5 = 32;
inline constexpr int PANEL_TEXTBOX = 33;
inline constexpr int PANEL_TEXTMSG_6 = 34;
inline constexpr int PANEL_GRAPH = 35;
inline constexpr int PANEL_TEXTMSG_7 = 36;
inline constexpr int PANEL_TEXTMSG_8 = 37;
inline constexpr int PANEL_DECORATION_6 = 38;
inline constexpr int PANEL_TEXTMSG_4 = 39;
inline constexpr int PANEL_TEXTMSG_5 = 40;
inline constexpr int PANEL_CHECKBOX_6 = 41;
inline constexpr int PANEL_CHECKBOX_7 = 42;
inline constexpr int PANEL_CHECKBOX_4 = 43;
inline constexpr int PANEL_TABLE = 44;
inline constexpr int PANEL_DECORATION_7 = 45;
inline constexpr int PANEL_TEXTMSG_10 = 46;
inline constexpr int PANEL_TEXTMSG_9 = 47;
inline constexpr int PANEL_COMMANDBUTTON = 48;
inline constexpr int PANEL_GRAPH_2 = 49;
inline constexpr int PANEL_TEXTMSG_11 = 50;
inline constexpr int PANEL_TEXTMSG_12 = 51;
inline constexpr int PANEL_COMMANDBUTTON_2 = 52;
inline constexpr int PANEL_TEXTMSG_13 = 53;

// Controls of PANEL_2.
inline constexpr int PANEL_2_DECORATION = 2;
// The seven check boxes hold the unbroken ids 3 to 9, but in the suffix order 4, 5, 7, 6, 3, 2,
// none. Code that walks the ids needs its own table from position to meaning.
inline constexpr int PANEL_2_CHECKBOX_4 = 3;
inline constexpr int PANEL_2_CHECKBOX_5 = 4;
inline constexpr int PANEL_2_CHECKBOX_7 = 5;
inline constexpr int PANEL_2_CHECKBOX_6 = 6;
inline constexpr int PANEL_2_CHECKBOX_3 = 7;
inline constexpr int PANEL_2_CHECKBOX_2 = 8;
inline constexpr int PANEL_2_CHECKBOX = 9;
inline constexpr int PANEL_2_RADIOBUTTON = 10;
inline constexpr int PANEL_2_RADIOBUTTON_2 = 11;
inline constexpr int PANEL_2_COMMANDBUTTON = 12;
inline constexpr int PANEL_2_DECORATION_2 = 13;

// Controls of PANEL_3.
inline constexpr int PANEL_3_COMPORT = 2;
// The button with suffix 2 comes before the one without a suffix, so the ids 3 and 4 are easily
// swapped by mistake.
inline constexpr int PANEL_3_COMMANDBUTTON_2 = 3;
inline constexpr int PANEL_3_COMMANDBUTTON = 4;
inline constexpr int PANEL_3_NUMERICSLIDE = 5;
inline constexpr int PANEL_3_TEXTMSG = 6;  // the progress in words

// Menu bar MAINBAR: menus and items numbered from 2 in the order they stand.
inline constexpr int MAINBAR = 1;
// Menu titles, items and separators share a single count. The first menu is 2, its entries are 3
// to 9, and the next menu title is 10, so inserting one entry in the first menu moves each number
// after it by one.
inline constexpr int MAINBAR_MENU1 = 2;
inline constexpr int MAINBAR_MENU1_MENU2 = 3;
inline constexpr int MAINBAR_MENU1_SEPARATOR_2 = 4;
inline constexpr int MAINBAR_MENU1_SAVE = 5;
inline constexpr int MAINBAR_MENU1_SAVEAS = 6;
inline constexpr int MAINBAR_MENU1_EXPROT = 7;
inline constexpr int MAINBAR_MENU1_SEPARATOR = 8;
inline constexpr int MAINBAR_MENU1_ITEM1 = 9;
inline constexpr int MAINBAR_MEDIT = 10;
inline constexpr int MAINBAR_MEDIT_SeTStd = 11;
inline constexpr int MAINBAR_MEDIT_SEACH = 12;
inline constexpr int MAINBAR_MEDIT_SEPARATOR_3 = 13;
inline constexpr int MAINBAR_MEDIT_DELETE = 14;
inline constexpr int MAINBAR_MEDIT_RENAME = 15;
inline constexpr int MAINBAR_REPORT = 16;
inline constexpr int MAINBAR_REPORT_VIEW = 17;
inline constexpr int MAINBAR_REPORT_PRINT = 18;
inline constexpr int MAINBAR_CONECT = 19;
inline constexpr int MAINBAR_CONECT_RS232C = 20;
inline constexpr int MAINBAR_CONECT_IMPORT = 21;  // 导入采集文件

// Menu bar TREEPOP: menus and items numbered from 2 in the order they stand.
inline constexpr int TREEPOP = 2;
// The popup bar counts from 2 again, independently of MAINBAR. TREEPOP_DELETE is the menu itself,
// while TREEPOP_DELETE_DELETE, number 4, is an item in it.
inline constexpr int TREEPOP_DELETE = 2;
inline constexpr int TREEPOP_DELETE_EXPORT = 3;
inline constexpr int TREEPOP_DELETE_DELETE = 4;
inline constexpr int TREEPOP_DELETE_REPORT = 5;
inline constexpr int TREEPOP_DELETE_SAMPLEADD = 6;
inline constexpr int TREEPOP_DELETE_RENAME = 7;
// Same subject as MAINBAR_MEDIT_SeTStd but with different capitals and a different number, 8
// against 11.
inline constexpr int TREEPOP_DELETE_SetSTD = 8;
