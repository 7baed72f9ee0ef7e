#include "zel/object/select_one_of.h"

#include <QStringList>
#include <algorithm>

namespace Zel::Traits {

void SelectOneOfBase::setSize(int size)
{
    _keys.resize(size);
}

void SelectOneOfBase::add(int index, const QString& key)
{
    _keys.at(index) = key;
}

void SelectOneOfBase::set(const QString& key)
{
    if (!trySet(key)) {
        const QString keys = QStringList(_keys.begin(), _keys.end()).join("', '");
        throw ParamError(QString("'%1' is none of '%2'").arg(key, keys), ParamError::NO_CODE);
    }
}

void SelectOneOfBase::set(int index)
{
    if (index < 0 || index >= int(_keys.size()))
        throw ParamError(QString("there is no option %1").arg(index), ParamError::NO_CODE);
    set(_keys[index]);
}

bool SelectOneOfBase::trySet(const QString& key)
{
    const auto found = std::find(_keys.begin(), _keys.end(), key);
    _index = found == _keys.end() ? NO_OPTION : int(found - _keys.begin());
    _text = key;
    return _index != NO_OPTION;
}

QString SelectOneOfBase::toParam() const
{
    return '\'' + _text + '\'';
}

QString SelectOneOfBase::description(int index) const
{
    return _keys.at(index);
}

QString SelectOneOfBase::abbreviation(int index) const
{
    return _keys.at(index).left(1);
}

} // namespace Zel::Traits
