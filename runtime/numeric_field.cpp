/*
 * Keeps a double beside the text of a spin box and rewrites the text from the number after each
 * change; text becomes the number only when the operator confirms something new. Calls from the
 * program change the field silently, while arrow steps and confirmed typing emit valueEdited once
 * value and text are both in place.
 */
#include "runtime/numeric_field.h"

#include <QLineEdit>
#include <QLocale>
#include <cmath>

namespace runtime {

NumericField::NumericField(QWidget* parent) : QAbstractSpinBox(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAccelerated(true);
    connect(this, &QAbstractSpinBox::editingFinished, this, &NumericField::commitTypedText);
    lineEdit()->setText(format(value_));
}

void NumericField::setValue(double value) {
    value_ = value;
    lineEdit()->setText(format(value_));
}

void NumericField::setDecimals(int decimals) {
    decimals_ = decimals;
    lineEdit()->setText(format(value_));
}

void NumericField::setIndicator(bool indicator) {
    indicator_ = indicator;
    setReadOnly(indicator);
    setButtonSymbols(indicator ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
    setFocusPolicy(indicator ? Qt::NoFocus : Qt::StrongFocus);
}

// Steps from the exact value, not the shown one: 2.346, shown as 2.35, becomes 3.346.
void NumericField::stepBy(int steps) {
    if (indicator_) return;
    value_ += steps;
    lineEdit()->setText(format(value_));
    emit valueEdited();
}

QAbstractSpinBox::StepEnabled NumericField::stepEnabled() const {
    return indicator_ ? StepNone : (StepUpEnabled | StepDownEnabled);
}

QValidator::State NumericField::validate(QString& input, int&) const {
    const QString text = input.trimmed();
    // Beginnings of a number such as "-" or "1e" count as unfinished; called invalid, they could
    // not be typed at all.
    if (text.isEmpty() || text == "-" || text == "+" || text == "." || text == "-." ||
        text.endsWith('e', Qt::CaseInsensitive) || text.endsWith("e-", Qt::CaseInsensitive) ||
        text.endsWith("e+", Qt::CaseInsensitive)) {
        return QValidator::Intermediate;
    }
    bool ok = false;
    const double parsed = text.toDouble(&ok);
    // The conversion also accepts "inf" and "nan", hence the second test.
    return ok && std::isfinite(parsed) ? QValidator::Acceptable : QValidator::Invalid;
}

void NumericField::commitTypedText() {
    const QString text = lineEdit()->text().trimmed();
    // With two decimals 1.23456 shows as 1.23, and merely leaving the field must not cut it to
    // that.
    if (text == format(value_)) return;  // nothing typed: the exact value stays
    bool ok = false;
    const double parsed = text.toDouble(&ok);
    if (ok && std::isfinite(parsed)) {
        value_ = parsed;
        lineEdit()->setText(format(value_));
        emit valueEdited();
    } else {
        lineEdit()->setText(format(value_));
    }
}

QString NumericField::format(double value) const {
    return QString::number(value, 'f', decimals_);
}

}  // namespace runtime
