#include "object/value_types.h"

#include <QMap>

namespace Zel {
namespace {

QMap<int, StandIn::ValueType>& valueTypes()
{
    static QMap<int, StandIn::ValueType> types;
    return types;
}

} // namespace

StandIn::ValueType StandIn::valueType(int type)
{
    return valueTypes().value(type);
}

QString StandIn::scriptName(int type)
{
    const char* name = valueType(type).scriptName;
    if (!name)
        name = QMetaType::typeName(type);
    return name ? name : "nothing";
}

void Trait::registerTrait(int type, Converter convert, const char* scriptName)
{
    valueTypes()[type].convertTrait = convert;
    valueTypes()[type].scriptName = scriptName;
}

void Trait::registerIOStream(int type, Saver save, Loader load)
{
    valueTypes()[type].save = save;
    valueTypes()[type].load = load;
}

void Parse::registerCreator(int type, Creator create)
{
    valueTypes()[type].createParam = create;
}

void Traits::SelectOneOfBase::registerType(int type, Initializer init)
{
    valueTypes()[type].initSelection = init;
}

void Value::registerConvertTo(int type, Converter convert)
{
    valueTypes()[type].convertValue = convert;
}

void Value::registerTranslate(int type, Describer translate)
{
    valueTypes()[type].translate = translate;
}

void Value::registerAbbreviation(int type, Describer abbreviate)
{
    valueTypes()[type].abbreviate = abbreviate;
}

} // namespace Zel
