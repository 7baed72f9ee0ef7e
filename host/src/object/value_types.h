#pragma once

#include "zel/object/select_one_of.h"
#include "zel/object/value.h"

namespace Zel::StandIn {

/// What has been registered for one meta type; null where nothing has.
struct ValueType
{
    const char* scriptName = nullptr;
    Trait::Converter convertTrait = nullptr;
    Parse::Creator createParam = nullptr;
    Traits::SelectOneOfBase::Initializer initSelection = nullptr;
    Value::Converter convertValue = nullptr;
    Value::Describer translate = nullptr;
    Value::Describer abbreviate = nullptr;
    Trait::Saver save = nullptr;
    Trait::Loader load = nullptr;
};

ValueType valueType(int type);

/// The registered name of a meta type, else Qt's.
QString scriptName(int type);

} // namespace Zel::StandIn
