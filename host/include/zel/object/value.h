#pragma once

#include <QVariant>

namespace Zel {

/// A value on its way to the user. A library registers, by meta-type id, how its own types are shown.
class Value : public QVariant
{
public:
    using Converter = bool (*)(const Value& value, int targetType, Value* target);
    using Describer = bool (*)(const Value& value, QString* text);

    Value() = default;
    explicit Value(const QVariant& value) : QVariant(value) {}

    static void registerConvertTo(int type, Converter convert);
    static void registerTranslate(int type, Describer translate);
    static void registerAbbreviation(int type, Describer abbreviate);
};

namespace Parse {

/// Writes a value as it stands in a script.
using Creator = QString (*)(const QVariant& value);

void registerCreator(int type, Creator create);

} // namespace Parse
} // namespace Zel
