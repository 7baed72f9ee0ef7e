#include "zel/base/config.h"

#include "base/registrations.h"

namespace Zel {

CfgNode& CfgNode::root()
{
    static CfgNode root;
    return root;
}

CfgItem& CfgNode::addNode(const QString& key, const QString& text, CfgItem::Flag flags)
{
    StandIn::noteRegistration("setting", key);
    CfgItem& item = _items[key];
    item.text = text;
    item.flags = flags;
    return item;
}

CfgItem& CfgNode::addList(const QString& key, const QString& text, QStringList items, int defaultIndex,
                          CfgItem::Flag flags)
{
    CfgItem& item = addNode(key, text, flags);
    item.items = std::move(items);
    item.value = defaultIndex;
    return item;
}

CfgItem& CfgNode::addBool(const QString& key, const QString& text, bool defaultValue, CfgItem::Flag flags)
{
    CfgItem& item = addNode(key, text, flags);
    item.value = defaultValue;
    return item;
}

CfgItem& CfgNode::addUnit(const QString& key, const QString& text, const Unit& unit, double minimum,
                          double maximum, double defaultValue, double step, unsigned digits,
                          CfgItem::Flag flags)
{
    CfgItem& item = addNode(key, text, flags);
    item.value = defaultValue;
    item.unit = unit;
    item.minimum = minimum;
    item.maximum = maximum;
    item.step = step;
    item.digits = digits;
    return item;
}

CfgItem* CfgNode::find(const QString& key)
{
    const auto found = _items.find(key);
    return found == _items.end() ? nullptr : &found->second;
}

} // namespace Zel
