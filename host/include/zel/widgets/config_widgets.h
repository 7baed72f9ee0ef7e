#pragma once

#include "zel/base/config.h"

#include <QFrame>

class QCheckBox;
class QComboBox;
class Zel_Spin;

namespace Zel {

/// Shows one setting, and writes it back only when asked to.
class GCfgWidget : public QFrame
{
    Q_OBJECT

public:
    using QFrame::QFrame;

    /// Takes on the setting's texts, limits and value. An unknown key leaves the widget unbound.
    void setConfigName(const QString& key);

    /// Show the setting's value, and store the shown value. Both do nothing while unbound.
    virtual void reset();
    virtual void apply();

protected:
    void setEditor(QWidget* editor);
    const CfgItem* item() const { return _item; }

    virtual void adopt(const CfgItem& item) = 0;
    virtual QVariant shownValue() const = 0;
    virtual void showValue(const QVariant& value) = 0;

private:
    CfgItem* _item = nullptr;
};

} // namespace Zel

class Zel_GCfgCheck : public Zel::GCfgWidget
{
    Q_OBJECT

public:
    explicit Zel_GCfgCheck(QWidget* parent);

    bool getValue() const;
    void setValue(bool value);

signals:
    void valueChanged(bool value);

private:
    void adopt(const Zel::CfgItem& item) override;
    QVariant shownValue() const override { return getValue(); }
    void showValue(const QVariant& value) override { setValue(value.toBool()); }

    QCheckBox* _check;
};

/// An entry's value is its index in the setting's list, whichever entries are shown.
class Zel_GCfgList : public Zel::GCfgWidget
{
    Q_OBJECT

public:
    explicit Zel_GCfgList(QWidget* parent);

    int getValue() const;

    /// Both do nothing for a value that is not on offer.
    void setValue(int value);
    void setItemTextForValue(const QString& text, int value);

    void setItemText(int index, const QString& text);

    /// Offers the setting's entries but for these values, and keeps the current one if it can.
    void reinitRetrieveMethod(const std::vector<int>& withheld);

signals:
    void valueChanged(int value);

private:
    void adopt(const Zel::CfgItem&) override { reinitRetrieveMethod({}); }
    QVariant shownValue() const override { return getValue(); }
    void showValue(const QVariant& value) override { setValue(value.toInt()); }

    QComboBox* _list;
};

class Zel_GCfgUnit : public Zel::GCfgWidget
{
    Q_OBJECT

public:
    explicit Zel_GCfgUnit(QWidget* parent);

    double getValue() const;
    void setValue(double value);
    void setNoChange(bool noChange);
    void setKeyboardTracking(bool tracking);

signals:
    void valueChanged(double value);

private:
    void adopt(const Zel::CfgItem& item) override;
    QVariant shownValue() const override { return getValue(); }
    void showValue(const QVariant& value) override { setValue(value.toDouble()); }

    Zel_Spin* _spin;
};
