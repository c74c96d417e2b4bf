// A numeric control: a double with spin arrows that step by 1, no limits. The value is kept
// exactly as set or typed; only the display is rounded.
#pragma once

#include <QAbstractSpinBox>

namespace runtime {

class NumericField : public QAbstractSpinBox {
    Q_OBJECT
  public:
    explicit NumericField(QWidget* parent = nullptr);

    double value() const { return value_; }
    void setValue(double value);  // raises no signal
    void setDecimals(int decimals);
    int decimals() const { return decimals_; }
    void setIndicator(bool indicator);

    QLineEdit* editor() const { return lineEdit(); }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& position) const override;

  signals:
    // The operator changed the value: by the arrows, or by typing and confirming.
    void valueEdited();

  protected:
    StepEnabled stepEnabled() const override;

  private:
    void commitTypedText();
    QString format(double value) const;

    double value_ = 0.0;
    int decimals_ = 2;
    bool indicator_ = false;
};

}  // namespace runtime
