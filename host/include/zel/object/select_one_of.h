#pragma once

#include "zel/base/exceptions.h"
#include "zel/base/translation.h"
#include "zel/object/trait.h"

#include <vector>

namespace Zel::Traits {

/// One of several options, each known by its index and its key. At first none is selected.
class SelectOneOfBase
{
public:
    using Initializer = void (*)(SelectOneOfBase* selection);

    /// `init` gives a selection the options of the meta type `type`.
    static void registerType(int type, Initializer init);

    void setSize(int size);
    void add(int index, const QString& key);

    /// Both throw ParamError for an option that does not exist.
    void set(const QString& key);
    void set(int index);

    /// An unknown key leaves no option selected, and is remembered for the message when the value is used.
    bool trySet(const QString& key);

    /// The selected option's key, or the key that trySet refused.
    const QString& toString() const { return _text; }
    QString toParam() const;
    QString description(int index) const;
    QString abbreviation(int index) const;

protected:
    static constexpr int NO_OPTION = -1;

    int _index = NO_OPTION;

private:
    std::vector<QString> _keys;
    QString _text;
};

/// A selection among the options that `Enumeration::init` adds.
template <class Enumeration>
class SelectOneOf : public SelectOneOfBase
{
public:
    SelectOneOf() { Enumeration::init(this); }

    /// The selected index. Throws ParamError when no option is selected.
    int value() const
    {
        if (_index == NO_OPTION) {
            const QString text =
                translate("ZelParse_err", "Internal error: Unsupported value %1 for %2.", "id=25141");
            throw ParamError(text.arg(toString(), Trait(Trait::fromValue(*this)).getScriptName()),
                             ParamError::NO_CODE);
        }
        return _index;
    }
};

} // namespace Zel::Traits
