// Values and attributes of controls. A value set by code raises no event.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSlider>

#include "runtime/errors.h"
#include "runtime/numeric_field.h"
#include "runtime/ui_state.h"
#include "runtime/user_interface.h"

namespace runtime {
namespace {}  // namespace

// The widget's class decides how the number is shown, and the first match wins. A class not listed
// here, such as a label, gets the number as text through the QString overload.
int SetCtrlVal(int panel, int control, double value) {
    ControlState* c = findControl(panel, control);
    if (!c || !c->widget) return kBadHandle;
    QWidget* w = c->widget;
    if (auto* numeric = qobject_cast<NumericField*>(w)) {
        numeric->setValue(value);
    } else if (auto* slider = qobject_cast<QSlider*>(w)) {
        const QSignalBlocker block(slider);
        // The fraction is cut off, so 2.9 sets 2, and Qt clamps the result to the slider's range.
        slider->setValue(static_cast<int>(value));
    } else if (auto* bar = qobject_cast<QProgressBar*>(w)) {
        bar->setValue(static_cast<int>(value));
    } else if (auto* box = qobject_cast<QAbstractButton*>(w)) {
        const QSignalBlocker block(box);
        // Code may clear every radio button of a set, which an exclusive button refuses alone.
        const bool exclusive = box->autoExclusive();
        if (value == 0) box->setAutoExclusive(false);
        box->setChecked(value != 0);
        // Exclusivity comes back after the change, so a later check of one radio button clears its
        // siblings again.
        box->setAutoExclusive(exclusive);
    } else if (auto* ring = qobject_cast<QComboBox*>(w)) {
        const QSignalBlocker block(ring);
        // The value is matched against the entries' data, not their positions: with data 10, 20
        // and 30, value 20 selects index 1. A value no entry has leaves the choice as it was, and
        // the call still returns 0.
        const int index = ring->findData(static_cast<int>(value));
        if (index >= 0) ring->setCurrentIndex(index);
    } else {
        // QString::number keeps six significant digits, so 12.3456789 is shown as 12.3457.
        return SetCtrlVal(panel, control, QString::number(value));
    }
    return 0;
}

// A double holds a 32-bit int exactly, so nothing is lost on the way.
int SetCtrlVal(int panel, int control, int value) {
    return SetCtrlVal(panel, control, static_cast<double>(value));
}

int SetCtrlVal(int panel, int control, const QString& text) {
    ControlState* c = findControl(panel, control);
    if (!c || !c->widget) return kBadHandle;
    QWidget* w = c->widget;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(text);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
        const QSignalBlocker block(box);
        box->setPlainText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w);
               button && c->definition.kind == ControlKind::CommandButton) {
        // Only a command button takes the text as its caption here. A check box goes on to the
        // number branch, where "1" checks it and "0" clears it.
        button->setText(text);
    } else {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok ? SetCtrlVal(panel, control, value) : kBadHandle;
    }
    return 0;
}

// Reads the number behind a control; `value` is written only when the result is 0. Labels and text
// boxes give kBadHandle here even if their text is a number.
int GetCtrlVal(int panel, int control, double& value) {
    ControlState* c = findControl(panel, control);
    if (!c || !c->widget) return kBadHandle;
    QWidget* w = c->widget;
    if (auto* numeric = qobject_cast<NumericField*>(w)) {
        value = numeric->value();
    } else if (auto* slider = qobject_cast<QSlider*>(w)) {
        value = slider->value();
    } else if (auto* bar = qobject_cast<QProgressBar*>(w)) {
        value = bar->value();
    } else if (auto* box = qobject_cast<QAbstractButton*>(w)) {
        value = box->isChecked() ? 1 : 0;
    } else if (auto* ring = qobject_cast<QComboBox*>(w)) {
        // This is the chosen entry's data, not its index. With nothing chosen the data is invalid
        // and reads as 0, the same as an entry whose data is 0.
        value = ring->currentData().toInt();
    } else {
        return kBadHandle;
    }
    return 0;
}

// Goes through a local double, so `value` keeps its old content on failure. The fraction is
// dropped toward zero: 2.9 gives 2 and -2.9 gives -2.
int GetCtrlVal(int panel, int control, int& value) {
    double d = 0;
    const int result = GetCtrlVal(panel, control, d);
    if (result == 0) value = static_cast<int>(d);
    return result;
}

int GetCtrlVal(int panel, int control, QString& text) {
    ControlState* c = findControl(panel, control);
    if (!c || !c->widget) return kBadHandle;
    QWidget* w = c->widget;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        text = label->text();
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
        text = box->toPlainText();
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        text = line->text();
    } else if (auto* ring = qobject_cast<QComboBox*>(w)) {
        // The entry's words, where the numeric overloads give its data.
        text = ring->currentText();
    } else {
        return kBadHandle;
    }
    return 0;
}

// Needs only the frame: without a widget the cast below yields null and the search for a caption
// label goes on.
int SetCtrlLabel(int panel, int control, const QString& caption) {
    ControlState* c = findControl(panel, control);
    if (!c || !c->frame) return kBadHandle;
    // A box or a button carries its caption itself.
    if (auto* button = qobject_cast<QAbstractButton*>(c->widget.data())) {
        button->setText(caption);
        return 0;
    }
    // The label is found by its object name, at any depth inside the frame.
    auto* label = c->frame->findChild<QLabel*>("caption");
    if (!label) return kBadHandle;  // a control drawn without a caption
    label->setText(caption);
    return 0;
}

// For a drop-down list this is the name AccessibleRing reports; an empty one makes it fall back to
// the current entry.
int SetCtrlAccessibleName(int panel, int control, const QString& name) {
    ControlState* c = findControl(panel, control);
    if (!c || !c->widget) return kBadHandle;
    c->widget->setAccessibleName(name);
    return 0;
}

// Position, size, visibility and dimming act on the frame, colours on the widget or, without one,
// the frame. The four geometry cases change `g` and break to the shared setGeometry at the end;
// the others return at once.
int SetCtrlAttribute(int panel, int control, Attribute attribute, int value) {
    ControlState* c = findControl(panel, control);
    if (!c || !c->frame) return kBadHandle;
    QWidget* f = c->frame;
    QRect g = f->geometry();
    switch (attribute) {
        case Attribute::Visible:
            f->setVisible(value != 0);
            if (value) f->raise();  // a view shown on the shared area covers the others
            return 0;
        // Moving keeps the size: a top of 10 and height of 20 moved to 50 still has height 20.
        case Attribute::Top: g.moveTop(value); break;
        case Attribute::Left: g.moveLeft(value); break;
        case Attribute::Width: g.setWidth(value); break;
        case Attribute::Height: g.setHeight(value); break;
        // Dimmed is the reverse of enabled, and disabling the frame disables the widgets in it.
        case Attribute::Dimmed: f->setEnabled(value == 0); return 0;
        case Attribute::TextColor: {
            QWidget* w = c->widget ? c->widget.data() : f;
            QPalette palette = w->palette();
            // fromRgb ignores the alpha byte, so 0xFF0000 is opaque red. Labels draw with
            // WindowText and entry fields with Text, hence both roles.
            palette.setColor(QPalette::WindowText, QColor::fromRgb(static_cast<QRgb>(value)));
            palette.setColor(QPalette::Text, QColor::fromRgb(static_cast<QRgb>(value)));
            w->setPalette(palette);
            return 0;
        }
        case Attribute::BackgroundColor: {
            QWidget* w = c->widget ? c->widget.data() : f;
            QPalette palette = w->palette();
            palette.setColor(QPalette::Window, QColor::fromRgb(static_cast<QRgb>(value)));
            w->setPalette(palette);
            // Without this a plain child widget would not paint its Window colour.
            w->setAutoFillBackground(true);
            // A filled field is a colour swatch: a thin frame shows where a white one ends.
            if (auto* label = qobject_cast<QLabel*>(w)) label->setFrameShape(QFrame::Box);
            return 0;
        }
        case Attribute::Precision: {
            auto* numeric = qobject_cast<NumericField*>(c->widget.data());
            if (!numeric) return kBadHandle;
            numeric->setDecimals(value);
            return 0;
        }
    }
    f->setGeometry(g);
    return 0;
}

int GetCtrlAttribute(int panel, int control, Attribute attribute, int& value) {
    ControlState* c = findControl(panel, control);
    if (!c || !c->frame) return kBadHandle;
    const QWidget* f = c->frame;
    switch (attribute) {
        // Asks whether the frame would show if its parent did, so a control on a hidden panel
        // still reads 1 unless hidden itself.
        case Attribute::Visible: value = f->isVisibleTo(f->parentWidget()) ? 1 : 0; break;
        case Attribute::Top: value = f->y(); break;
        case Attribute::Left: value = f->x(); break;
        case Attribute::Width: value = f->width(); break;
        case Attribute::Height: value = f->height(); break;
        // A disabled parent counts as well: its controls read 1 though never dimmed themselves.
        case Attribute::Dimmed: value = f->isEnabled() ? 0 : 1; break;
        case Attribute::TextColor: {
            const QWidget* w = c->widget ? c->widget.data() : f;
            // The mask drops the alpha byte, so red comes back as 0xFF0000, the form
            // SetCtrlAttribute takes.
            value = static_cast<int>(w->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF);
            break;
        }
        case Attribute::BackgroundColor: {
            const QWidget* w = c->widget ? c->widget.data() : f;
            value = static_cast<int>(w->palette().color(QPalette::Window).rgb() & 0xFFFFFF);
            break;
        }
        case Attribute::Precision: {
            const auto* numeric = qobject_cast<const NumericField*>(c->widget.data());
            if (!numeric) return kBadHandle;
            value = numeric->decimals();
            break;
        }
    }
    return 0;
}

// The frame's rectangle in its parent's coordinates, the same numbers as the Top, Left, Height and
// Width attributes; on failure the outputs stay untouched.
int GetCtrlBoundingRect(int panel, int control, int& top, int& left, int& height, int& width) {
    ControlState* c = findControl(panel, control);
    if (!c || !c->frame) return kBadHandle;
    const QRect g = c->frame->geometry();
    top = g.top();
    left = g.left();
    height = g.height();
    width = g.width();
    return 0;
}

}  // namespace runtime
