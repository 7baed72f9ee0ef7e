#pragma once

#include "zel/base/unit.h"

#include <QAbstractSpinBox>
#include <limits>
#include <optional>

/// A number field that keeps the exact value that it is given until the user edits it. The digits only
/// concern the display, and the limits only what the user enters. All values are in the program's units.
class Zel_BaseSpin : public QAbstractSpinBox
{
    Q_OBJECT

public:
    explicit Zel_BaseSpin(QWidget* parent);

    double value() const { return _value; }
    void setValue(double value);

    void setMinValue(double minimum) { _minimum = minimum; }
    void setMaxValue(double maximum) { _maximum = maximum; }
    void setLineStep(double step) { _step = step; }
    void setDigits(unsigned digits);

    /// Shows no number, until the user enters one: it stands for several values.
    void setNoChange(bool noChange);

    void stepBy(int steps) override;
    QValidator::State validate(QString& text, int& position) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void valueChanged(double value);

protected:
    StepEnabled stepEnabled() const override;
    void showValue();

    Zel::Unit _unit{"", 1};

private:
    std::optional<double> parse(QString text) const;
    bool isInRange(double value) const { return _minimum <= value && value <= _maximum; }
    void takeTypedValue();
    void change(double value);

    double _value = 0;
    double _minimum = std::numeric_limits<double>::lowest();
    double _maximum = std::numeric_limits<double>::max();
    double _step = 1;
    unsigned _digits = 3;
    bool _no_change = false;
    bool _typed_in = false; ///< the text is the user's, not the rounded value
};

class Zel_Spin : public Zel_BaseSpin
{
    Q_OBJECT

public:
    using Zel_BaseSpin::Zel_BaseSpin;

    void setUnit(const Zel::Unit& unit)
    {
        _unit = unit;
        showValue();
    }
};
