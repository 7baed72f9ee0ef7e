#include "object/value_types.h"

#include <cmath>
#include <limits>

namespace Zel {
namespace {

bool isNumber(int type)
{
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::Double;
}

template <class Integer>
bool convertToInteger(double number, Trait* target)
{
    using Limits = std::numeric_limits<Integer>;
    if (number != std::trunc(number) || number < Limits::min() || number > Limits::max())
        return false;
    *target = Integer(number);
    return true;
}

bool convertNumber(double number, int type, Trait* target)
{
    if (type == QMetaType::Int)
        return convertToInteger<int>(number, target);
    if (type == QMetaType::UInt)
        return convertToInteger<unsigned>(number, target);
    *target = number;
    return true;
}

} // namespace

bool Trait::convertTo(const StageIdentifier& stage, int type, Trait* target) const
{
    if (isNumber(type) && isNumber(userType()))
        return convertNumber(toDouble(), type, target);
    if (userType() == type) {
        *target = *this;
        return true;
    }
    const Converter convert = StandIn::valueType(type).convertTrait;
    return convert && convert(stage, *this, target);
}

QString Trait::getScriptName() const
{
    return StandIn::scriptName(userType());
}

} // namespace Zel
