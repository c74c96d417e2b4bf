// A ring (a drop-down list) as a screen reader hears it: by its name, what it chooses ("判定公式"),
// with the chosen entry as its value. Qt on Linux names a drop-down list by its current entry,
// so that a screen reader would announce "CMC(2:1)" for the formula ring.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace runtime {

// The factory Qt asks for every widget's accessible interface: ours for drop-down lists, Qt's
// own (nothing from here) for the rest. Installed once at start-up.
QAccessibleInterface* accessibleRingFactory(const QString& className, QObject* object);

}  // namespace runtime
