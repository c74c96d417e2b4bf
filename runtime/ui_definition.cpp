/*
 * Reads a user interface definition from a JSON file into panels with their controls and menu bars
 * with their menus. The reading goes from the file down to the single control, and a bad control
 * ends the whole load with no definition returned. Other missing or mistyped fields do not fail;
 * they take the default of their JSON conversion. Texts are translated last, once the definition
 * is complete, and the lookups by resource id then work on the finished lists.
 */
#include "runtime/ui_definition.h"

#include "runtime/definition_translation.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>

namespace runtime {
namespace {

// The keys are the spellings of "kind" in the file, matched exactly, case included. A kind that is
// not listed here makes its control, and so the load, fail.
const std::map<QString, ControlKind> kKinds = {
    {"tree", ControlKind::Tree},
    {"numeric", ControlKind::Numeric},
    {"slide", ControlKind::NumericSlide},
    {"ring", ControlKind::Ring},
    {"checkbox", ControlKind::CheckBox},
    {"radio", ControlKind::RadioButton},
    {"button", ControlKind::CommandButton},
    {"textmsg", ControlKind::TextMessage},
    {"textbox", ControlKind::TextBox},
    {"string", ControlKind::String},
    {"graph", ControlKind::Graph},
    {"table", ControlKind::Table},
    {"decoration", ControlKind::Decoration},
};

// Absent keys read as 0, false or empty text. toInt also gives 0 for a number that is not whole,
// so a width of 12.5 becomes 0.
std::optional<ControlDefinition> readControl(const QJsonObject& o, QString* error) {
    ControlDefinition c;
    c.id = o["id"].toInt();
    c.constant = o["constant"].toString();
    const auto kind = kKinds.find(o["kind"].toString());
    // Ids below 2 are refused, which also catches a missing id, since that reads as 0.
    if (kind == kKinds.end() || c.id < 2 || c.constant.isEmpty()) {
        if (error) *error = "bad control \"" + c.constant + "\"";
        return std::nullopt;
    }
    c.kind = kind->second;
    c.caption = o["caption"].toString();
    c.callback = o["callback"].toString();
    // The JSON type decides the field: "5" in quotes goes to text, a bare 5 to value. A missing
    // value goes the second way and gives 0.
    const QJsonValue value = o["value"];
    if (value.isString()) {
        c.text = value.toString();
    } else {
        c.value = value.toDouble();
    }
    c.top = o["top"].toInt();
    c.left = o["left"].toInt();
    c.width = o["width"].toInt();
    c.height = o["height"].toInt();
    c.hidden = o["hidden"].toBool();
    c.indicator = o["indicator"].toBool();
    c.heading = o["heading"].toBool();
    c.verdict = o["verdict"].toBool();
    c.emphasis = o["emphasis"].toBool();
    c.centered = o["centered"].toBool();
    c.wrap = o["wrap"].toBool();
    // An item is an array of a text and a whole number, in that order. A short array is accepted,
    // with empty text or 0 for what is absent.
    for (const QJsonValue item : o["items"].toArray()) {
        const QJsonArray pair = item.toArray();
        c.items.push_back({pair.at(0).toString(), pair.at(1).toInt()});
    }
    // Unlike the fields above, an absent limit does not always read as 0: minima fall back to 0
    // and maxima to 100.
    c.minimum = o["min"].toDouble(0);
    c.maximum = o["max"].toDouble(100);
    c.xMinimum = o["xmin"].toDouble(0);
    c.xMaximum = o["xmax"].toDouble(100);
    c.yMinimum = o["ymin"].toDouble(0);
    c.yMaximum = o["ymax"].toDouble(100);
    c.autoScale = o["autoscale"].toBool();
    c.plotBackground = o["plotBackground"].toString();
    c.grow = o["grow"].toString();
    c.anchor = o["anchor"].toString();
    c.accessibleName = o["accessibleName"].toString();
    return c;
}

std::optional<PanelDefinition> readPanel(const QJsonObject& o, QString* error) {
    PanelDefinition p;
    p.constant = o["constant"].toString();
    p.resourceId = o["resourceId"].toInt();
    p.title = o["title"].toString();
    p.callback = o["callback"].toString();
    p.width = o["width"].toInt();
    p.height = o["height"].toInt();
    p.top = o["top"].toInt();
    p.left = o["left"].toInt();
    p.resizable = o["resizable"].toBool();
    for (const QJsonValue control : o["controls"].toArray()) {
        auto c = readControl(control.toObject(), error);
        // The message was already written by readControl. Controls read so far are dropped with
        // the panel.
        if (!c) return std::nullopt;
        p.controls.push_back(std::move(*c));
    }
    return p;
}

MenuBarDefinition readMenuBar(const QJsonObject& o) {
    MenuBarDefinition bar;
    bar.constant = o["constant"].toString();
    bar.resourceId = o["resourceId"].toInt();
    // Menus and their items share one running number in file order, starting at 2. A first menu
    // with two items takes 2, 3 and 4, and the next menu is 5. Separators use up a number too, so
    // adding or moving an entry in the file renumbers those after it.
    int next = 2;
    for (const QJsonValue menuValue : o["menus"].toArray()) {
        const QJsonObject m = menuValue.toObject();
        MenuDefinition menu{m["constant"].toString(), m["caption"].toString(), next++, {}};
        for (const QJsonValue itemValue : m["items"].toArray()) {
            const QJsonObject i = itemValue.toObject();
            menu.items.push_back({i["constant"].toString(), i["caption"].toString(),
                                  i["callback"].toString(), i["shortcut"].toString(),
                                  i["separator"].toBool(), next++});
        }
        bar.menus.push_back(std::move(menu));
    }
    return bar;
}

}  // namespace

// Gives the first match, or null for an unknown id. The pointer leads into the panels vector, so
// it holds only as long as the definition lives and that vector is not changed.
const PanelDefinition* UiDefinition::panel(int resourceId) const {
    for (const PanelDefinition& p : panels) {
        if (p.resourceId == resourceId) return &p;
    }
    return nullptr;
}

const MenuBarDefinition* UiDefinition::menuBar(int resourceId) const {
    for (const MenuBarDefinition& b : menuBars) {
        if (b.resourceId == resourceId) return &b;
    }
    return nullptr;
}

// `error` may be null when the caller wants no message. A file without "panels" or "menuBars"
// still loads, with those lists empty.
std::optional<UiDefinition> loadUiDefinition(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = path + ": cannot open the file (" + file.errorString() + ")";
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Two failures meet here: text that does not parse, reported with the parser's message, and
    // valid JSON whose top level is an array.
    if (document.isNull() || !document.isObject()) {
        if (error) {
            *error = path + ": not a definition (" +
                     (document.isNull() ? parseError.errorString() : QString("no JSON object")) +
                     ")";
        }
        return std::nullopt;
    }
    UiDefinition definition;
    const QJsonObject root = document.object();
    for (const QJsonValue panel : root["panels"].toArray()) {
        auto p = readPanel(panel.toObject(), error);
        if (!p) {
            // Puts the path before the message that readPanel left in the same string.
            if (error) *error = path + ": " + *error;
            return std::nullopt;
        }
        definition.panels.push_back(std::move(*p));
    }
    for (const QJsonValue bar : root["menuBars"].toArray()) {
        definition.menuBars.push_back(readMenuBar(bar.toObject()));
    }
    // Its texts in the language in force (as they stand in Chinese).
    translateDefinition(definition);
    return definition;
}

}  // namespace runtime
