#include "object/value_types.h"

#include "base/registrations.h"

#include <QMap>

namespace Zel {
namespace {

QMap<int, StandIn::ValueType>& valueTypes()
{
    static QMap<int, StandIn::ValueType> types;
    return types;
}

/// What is registered for the type, after noting the call.
StandIn::ValueType& registering(int type, const char* function)
{
    StandIn::noteRegistration(function, QMetaType::typeName(type));
    return valueTypes()[type];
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
    StandIn::ValueType& registered = registering(type, "registerTrait");
    registered.convertTrait = convert;
    registered.scriptName = scriptName;
}

void Trait::registerIOStream(int type, Saver save, Loader load)
{
    StandIn::ValueType& registered = registering(type, "registerIOStream");
    registered.save = save;
    registered.load = load;
}

void Parse::registerCreator(int type, Creator create)
{
    registering(type, "registerCreator").createParam = create;
}

void Traits::SelectOneOfBase::registerType(int type, Initializer init)
{
    registering(type, "registerType").initSelection = init;
}

void Value::registerConvertTo(int type, Converter convert)
{
    registering(type, "registerConvertTo").convertValue = convert;
}

void Value::registerTranslate(int type, Describer translate)
{
    registering(type, "registerTranslate").translate = translate;
}

void Value::registerAbbreviation(int type, Describer abbreviate)
{
    registering(type, "registerAbbreviation").abbreviate = abbreviate;
}

} // namespace Zel
