// The user-interface definition: panels with their controls and menu bars with their menus,
// read from a JSON file ("VEXA-cm.uir").
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace runtime {

enum class ControlKind {
    Tree,
    Numeric,
    NumericSlide,
    Ring,
    CheckBox,
    RadioButton,
    CommandButton,
    TextMessage,
    TextBox,
    String,  // one line of text
    Graph,
    Table,
    Decoration,
};

struct RingItem {
    QString label;
    int value = 0;
};

struct ControlDefinition {
    int id = 0;
    QString constant;
    ControlKind kind = ControlKind::Decoration;
    QString caption;
    QString callback;  // empty: none
    double value = 0;  // numerics, check boxes, radio buttons, rings, slides
    QString text;      // text messages and text boxes
    int top = 0, left = 0, width = 0, height = 0;
    bool hidden = false;
    bool indicator = false;  // a numeric that only shows values
    bool heading = false;    // a group heading
    bool verdict = false;    // a verdict word
    bool emphasis = false;
    bool centered = false;
    bool wrap = false;  // text messages: words wrap onto the next line where the height allows
    std::vector<RingItem> items;
    double minimum = 0, maximum = 100;                                  // slides
    double xMinimum = 0, xMaximum = 100, yMinimum = 0, yMaximum = 100;  // graphs
    bool autoScale = false;  // graphs: the axes follow the lines
    QString plotBackground;  // graphs: "#rrggbb", white when empty
    // How the control follows a growing panel: "grow" is "width", "height" or "both" (it takes
    // the growth), "anchor" is "right", "bottom" or "bottom right" (it moves with that edge).
    QString grow;
    QString anchor;
    QString accessibleName;  // for screen readers where the caption alone is not enough
};

struct PanelDefinition {
    QString constant;
    int resourceId = 0;
    QString title;
    QString callback;
    int width = 0, height = 0, top = 0, left = 0;
    bool resizable = false;  // the window grows from its size; the controls follow their rules
    std::vector<ControlDefinition> controls;
};

struct MenuItemDefinition {
    QString constant;
    QString caption;
    QString callback;
    QString shortcut;
    bool separator = false;
    int id = 0;  // numbered from 2 across the bar, menus and items in order
};

struct MenuDefinition {
    QString constant;
    QString caption;
    int id = 0;
    std::vector<MenuItemDefinition> items;
};

struct MenuBarDefinition {
    QString constant;
    int resourceId = 0;
    std::vector<MenuDefinition> menus;
};

struct UiDefinition {
    std::vector<PanelDefinition> panels;
    std::vector<MenuBarDefinition> menuBars;

    const PanelDefinition* panel(int resourceId) const;
    const MenuBarDefinition* menuBar(int resourceId) const;
};

// Reads a definition file; nothing, with `error` set, when it is missing or damaged.
std::optional<UiDefinition> loadUiDefinition(const QString& path, QString* error = nullptr);

}  // namespace runtime
