/*
 * Answers Qt's requests for the accessible object of a drop-down list. The factory makes one for a
 * QComboBox, and Qt then calls it for texts and actions. Name and value are read from the widget
 * at each call, so a name given later counts too; other requests go on to QAccessibleWidget.
 */
#include "runtime/accessible_ring.h"

#include <QAccessibleWidget>
#include <QComboBox>

namespace runtime {
namespace {

class AccessibleRing final : public QAccessibleWidget {
  public:
    explicit AccessibleRing(QComboBox* ring) : QAccessibleWidget(ring, QAccessible::ComboBox) {}

    QString text(QAccessible::Text what) const override {
        const QComboBox* ring = static_cast<const QComboBox*>(widget());
        if (what == QAccessible::Value) return ring->currentText();
        if (what == QAccessible::Name && !ring->accessibleName().isEmpty())
            return ring->accessibleName();
        if (what == QAccessible::Name) return ring->currentText();  // no name given: as Qt does
        return QAccessibleWidget::text(what);
    }

    // Pressing the ring opens its list, as a click does.
    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            static_cast<QComboBox*>(widget())->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

}  // namespace

QAccessibleInterface* accessibleRingFactory(const QString& className, QObject* object) {
    // Qt asks again with each base class name until a factory answers, so classes derived from
    // QComboBox match too.
    if (className == QLatin1String("QComboBox") && object && object->isWidgetType())
        return new AccessibleRing(static_cast<QComboBox*>(object));
    return nullptr;
}

}  // namespace runtime
