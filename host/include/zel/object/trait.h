#pragma once

#include "zel/base/stream.h"
#include "zel/object/stage.h"

#include <QVariant>
#include <map>

namespace Zel {

/// The value of one argument.
class Trait : public QVariant
{
public:
    struct SaveContext
    {
        IO::OutStream& stream;
    };
    struct LoadContext
    {
        IO::InStream& stream;
    };

    using Converter = bool (*)(const StageIdentifier& stage, const Trait& source, Trait* target);
    using Saver = void (*)(SaveContext& context, const QVariant& value);
    using Loader = void (*)(LoadContext& context, int fileVersion, QVariant* value);

    using QVariant::QVariant;
    Trait() = default;
    Trait(const QVariant& value) : QVariant(value) {}

    /// `convert` makes a value of the meta type `type` from a value of any other.
    static void registerTrait(int type, Converter convert, const char* scriptName);
    static void registerIOStream(int type, Saver save, Loader load);

    /// Puts this value into `target` as one of the meta type `type`, or returns false. A conversion
    /// loses nothing: 2.0 makes an integer, 2.5 and "2" do not. A registered converter may throw.
    bool convertTo(const StageIdentifier& stage, int type, Trait* target) const;

    /// The same with the id of T. Compiled by its user.
    template <class T>
    bool convertTo(const StageIdentifier& stage, Trait* target) const;

    /// The registered name of the value's type, else Qt's.
    QString getScriptName() const;
};

using TraitMap = std::map<QString, Trait>;

} // namespace Zel
