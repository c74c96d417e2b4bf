/*
 * Walks the panels, then the menu bars, and overwrites each text in place, with the text itself as
 * source and its dotted place as disambiguation.
 */
#include "runtime/definition_translation.h"

#include <QCoreApplication>

namespace runtime {
namespace {

void translate(QString& text, const QString& place) {
    if (text.isEmpty()) return;
    const QByteArray source = text.toUtf8();
    const QByteArray key = place.toUtf8();
    // Context, source and place together select the translation, so a change in how a place is
    // built loses the existing entries.
    text = QCoreApplication::translate("VEXA-cm.uir", source.constData(), key.constData());
}

}  // namespace

void translateDefinition(UiDefinition& definition) {
    for (PanelDefinition& panel : definition.panels) {
        translate(panel.title, panel.constant);
        for (ControlDefinition& c : panel.controls) {
            const QString place = panel.constant + "." + c.constant;
            translate(c.caption, place);
            translate(c.accessibleName, place + "#name");
            translate(c.text, place + "#text");
            // Items are keyed by position: the second item of PANEL.RING is PANEL.RING#1, so
            // reordering items changes their keys.
            for (std::size_t i = 0; i < c.items.size(); ++i)
                translate(c.items[i].label, place + "#" + QString::number(i));
        }
    }
    for (MenuBarDefinition& bar : definition.menuBars) {
        for (MenuDefinition& menu : bar.menus) {
            const QString place = bar.constant + "." + menu.constant;
            translate(menu.caption, place);
            for (MenuItemDefinition& item : menu.items)
                translate(item.caption, place + "." + item.constant);
        }
    }
}

}  // namespace runtime
