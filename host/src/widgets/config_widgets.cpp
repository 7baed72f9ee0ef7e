/*
 * Binds editors to items of the configuration tree. The base class looks up the item, shows its
 * value on reset and writes the edited value back on apply; the derived widgets wrap a check box,
 * a combo box or a spin box and pass on its change signal. Edits stay in the editor until apply is
 * called.
 */
#include "zel/widgets/config_widgets.h"

#include "zel/widgets/spin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <algorithm>

namespace Zel {

void GCfgWidget::setConfigName(const QString& key)
{
    // A key that is not found leaves no item, and then reset and apply do nothing.
    _item = CfgNode::root().find(key);
    if (_item)
        adopt(*_item);
    reset();
}

void GCfgWidget::reset()
{
    if (_item)
        showValue(_item->value);
}

void GCfgWidget::apply()
{
    if (_item)
        _item->value = shownValue();
}

// To be called once, from the constructor of a derived widget, since a widget keeps the first
// layout it is given. The focus proxy hands keyboard focus on to the editor.
void GCfgWidget::setEditor(QWidget* editor)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(editor);
    setFocusProxy(editor);
}

} // namespace Zel

Zel_GCfgCheck::Zel_GCfgCheck(QWidget* parent) : GCfgWidget(parent), _check(new QCheckBox(this))
{
    setEditor(_check);
    connect(_check, &QCheckBox::toggled, this, &Zel_GCfgCheck::valueChanged);
}

bool Zel_GCfgCheck::getValue() const
{
    return _check->isChecked();
}

void Zel_GCfgCheck::setValue(bool value)
{
    _check->setChecked(value);
}

void Zel_GCfgCheck::adopt(const Zel::CfgItem& item)
{
    _check->setText(item.text);
}

Zel_GCfgList::Zel_GCfgList(QWidget* parent) : GCfgWidget(parent), _list(new QComboBox(this))
{
    setEditor(_list);
    connect(_list, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { emit valueChanged(getValue()); });
}

int Zel_GCfgList::getValue() const
{
    return _list->currentData().toInt();
}

void Zel_GCfgList::setValue(int value)
{
    // A value that is not listed leaves the selection as it is, which the refill below relies on.
    if (const int index = _list->findData(value); index >= 0)
        _list->setCurrentIndex(index);
}

void Zel_GCfgList::setItemTextForValue(const QString& text, int value)
{
    // Looks the row up by its stored value, since row and value differ once entries before it are
    // withheld.
    setItemText(_list->findData(value), text);
}

void Zel_GCfgList::setItemText(int index, const QString& text)
{
    _list->setItemText(index, text);
}

// Refills the list without the withheld values and keeps the selection if it is still there. Of
// three items with 1 withheld, the values 0 and 2 remain; if 1 was selected, the combo box falls
// to its first row and a single change to 0 is announced.
void Zel_GCfgList::reinitRetrieveMethod(const std::vector<int>& withheld)
{
    const int before = getValue();
    {
        // Clearing and adding move the current index, which would announce values nobody chose.
        const QSignalBlocker quiet(_list);
        _list->clear();
        for (int value = 0; item() && value < item()->items.size(); ++value)
            if (std::count(withheld.begin(), withheld.end(), value) == 0)
                _list->addItem(item()->items[value], value);
        setValue(before);
    }
    if (getValue() != before)
        emit valueChanged(getValue());
}

Zel_GCfgUnit::Zel_GCfgUnit(QWidget* parent) : GCfgWidget(parent), _spin(new Zel_Spin(this))
{
    setEditor(_spin);
    connect(_spin, &Zel_Spin::valueChanged, this, &Zel_GCfgUnit::valueChanged);
}

double Zel_GCfgUnit::getValue() const
{
    return _spin->value();
}

void Zel_GCfgUnit::setValue(double value)
{
    _spin->setValue(value);
}

void Zel_GCfgUnit::setNoChange(bool noChange)
{
    _spin->setNoChange(noChange);
}

void Zel_GCfgUnit::setKeyboardTracking(bool tracking)
{
    _spin->setKeyboardTracking(tracking);
}

void Zel_GCfgUnit::adopt(const Zel::CfgItem& item)
{
    _spin->setUnit(item.unit);
    _spin->setMinValue(item.minimum);
    _spin->setMaxValue(item.maximum);
    _spin->setLineStep(item.step);
    _spin->setDigits(item.digits);
}
