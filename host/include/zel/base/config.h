#pragma once

#include "zel/base/unit.h"

#include <QStringList>
#include <QVariant>
#include <map>

namespace Zel {

/// One setting, or a heading for the settings below its key.
struct CfgItem
{
    enum class Flag { None = 0, UserSetting = 2 };

    QString text;
    Flag flags = Flag::None;
    QVariant value; ///< a list's index, a switch's bool, a quantity's double; none for a node

    QStringList items; ///< of a list

    Unit unit = uLength; ///< this and the rest: of a quantity
    double minimum = 0;
    double maximum = 0;
    double step = 0;
    unsigned digits = 0;
};

/// The settings, by their full key such as "MCAD/Gps/Standard". They last until the program ends.
class CfgNode
{
public:
    /// The application's tree, to which the configuration widgets are bound.
    static CfgNode& root();

    CfgItem& addNode(const QString& key, const QString& text, CfgItem::Flag flags);
    CfgItem& addList(const QString& key, const QString& text, QStringList items, int defaultIndex,
                     CfgItem::Flag flags);
    CfgItem& addBool(const QString& key, const QString& text, bool defaultValue, CfgItem::Flag flags);
    CfgItem& addUnit(const QString& key, const QString& text, const Unit& unit, double minimum,
                     double maximum, double defaultValue, double step, unsigned digits, CfgItem::Flag flags);

    /// Null for an unknown key.
    CfgItem* find(const QString& key);

private:
    std::map<QString, CfgItem> _items;
};

} // namespace Zel
