/*
 * A spin box that keeps its value apart from its text. The text is the value times the unit's
 * display factor, rounded and followed by the suffix. Typing sets a flag, and the text is read
 * back only while that is set: at each edit with keyboard tracking, otherwise when editing ends or
 * a step is made. Values set by code redraw the text, while typed ones leave it alone until
 * editing ends.
 */
#include "zel/widgets/spin.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

Zel_BaseSpin::Zel_BaseSpin(QWidget* parent) : QAbstractSpinBox(parent)
{
    // The signal textEdited comes only from the user, so the setText in showValue does not set the
    // flag.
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
    // Takes pending text first, so that the step starts from the number the user sees.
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
    // Half a number, or half the unit, may be on its way in or out.
    const QRegularExpression partial(R"(^\s*[-+]?\d*[.,]?\d*[\s)" + QRegularExpression::escape(_unit.suffix) +
                                     "]*$");
    if (!text.contains(partial))
        return QValidator::Invalid;

    const auto typed = parse(text);
    if (typed && isInRange(*typed))
        return QValidator::Acceptable;

    // More digits only take such a number further out of range.
    const bool hopeless = typed && (*typed > std::max(_maximum, 0.0) || *typed < std::min(_minimum, 0.0));
    // With a range of 5 to 20, "3" is intermediate, since it may become 3x or be corrected, but
    // "30" is refused at once.
    return hopeless ? QValidator::Invalid : QValidator::Intermediate;
}

QSize Zel_BaseSpin::sizeHint() const
{
    const int buttons = QAbstractSpinBox::sizeHint().height();
    return {fontMetrics().horizontalAdvance("-1000.000 mm") + buttons, buttons};
}

void Zel_BaseSpin::showValue()
{
    QString number = QString::number(_value * _unit.displayFactor, 'f', int(_digits));
    // A value of -0.0001 at three digits would otherwise read "-0.000".
    if (number.toDouble() == 0)
        number.remove('-');
    lineEdit()->setText(_no_change ? QString() : number + _unit.suffix);
    _typed_in = false;
}

/// A comma counts as a decimal point.
std::optional<double> Zel_BaseSpin::parse(QString text) const
{
    // Dividing by the display factor undoes showValue: "1,5 mm" at a factor of 2 gives 0.75. Empty
    // text is no number, so a blank field leaves the value alone.
    bool isNumber = false;
    const double shown = text.replace(',', '.').remove(QRegularExpression("[^-+.0-9]")).toDouble(&isNumber);
    return isNumber ? std::optional(shown / _unit.displayFactor) : std::nullopt;
}

void Zel_BaseSpin::takeTypedValue()
{
    // Reading back text that was not typed would round the value: 1.23456 shown as "1.235" would
    // become 1.235.
    if (!_typed_in)
        return;
    if (const auto typed = parse(text()); typed && isInRange(*typed))
        change(*typed);
}

/// The user's doing, so the text is left as it is.
void Zel_BaseSpin::change(double value)
{
    _no_change = false;
    // The new value is stored before the signal, so listeners that ask for it get the new one.
    if (std::exchange(_value, value) != value)
        emit valueChanged(value);
}
