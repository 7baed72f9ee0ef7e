#include "zel/widgets/spin.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

Zel_BaseSpin::Zel_BaseSpin(QWidget* parent) : QAbstractSpinBox(parent)
{
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        _typed_in = true;
        if (keyboardTracking())
            takeTypedValue();
    });
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        takeTypedValue();
        showValue();
    });
    showValue();
}

void Zel_BaseSpin::setValue(double value)
{
    if (value == _value)
        return;
    _value = value;
    showValue();
    emit valueChanged(value);
}

void Zel_BaseSpin::setDigits(unsigned digits)
{
    _digits = digits;
    showValue();
}

void Zel_BaseSpin::setNoChange(bool noChange)
{
    _no_change = noChange;
    showValue();
}

void Zel_BaseSpin::stepBy(int steps)
{
    takeTypedValue();
    change(std::clamp(_value + steps * _step, _minimum, _maximum));
    showValue();
}

QAbstractSpinBox::StepEnabled Zel_BaseSpin::stepEnabled() const
{
    return StepEnabled()
        .setFlag(StepUpEnabled, _value < _maximum)
        .setFlag(StepDownEnabled, _value > _minimum);
}

QValidator::State Zel_BaseSpin::validate(QString& text, int&) const
{
    if (parse(text))
        return QValidator::Acceptable;

    // Half a number, or half the unit, may be on its way in or out.
    const QRegularExpression foreign("[^-+.,0-9" + QRegularExpression::escape(_unit.suffix) + ']');
    return text.contains(foreign) ? QValidator::Invalid : QValidator::Intermediate;
}

QSize Zel_BaseSpin::sizeHint() const
{
    const int buttons = QAbstractSpinBox::sizeHint().height();
    return {fontMetrics().horizontalAdvance("-1000.000 mm") + buttons, buttons};
}

void Zel_BaseSpin::showValue()
{
    QString number = QString::number(_value * _unit.displayFactor, 'f', int(_digits));
    if (number.toDouble() == 0)
        number.remove('-');
    lineEdit()->setText(_no_change ? QString() : number + _unit.suffix);
    _typed_in = false;
}

/// Nothing for a number out of range. A comma counts as a decimal point.
std::optional<double> Zel_BaseSpin::parse(QString text) const
{
    bool isNumber = false;
    const double shown = text.remove(QString(_unit.suffix).trimmed()).replace(',', '.').toDouble(&isNumber);
    const double value = shown / _unit.displayFactor;
    return isNumber && value >= _minimum && value <= _maximum ? std::optional(value) : std::nullopt;
}

void Zel_BaseSpin::takeTypedValue()
{
    if (!_typed_in)
        return;
    if (const auto typed = parse(text()))
        change(*typed);
}

/// The user's doing, so the text is left as it is.
void Zel_BaseSpin::change(double value)
{
    _no_change = false;
    if (std::exchange(_value, value) != value)
        emit valueChanged(value);
}
