#pragma once

#include "zel/object/object.h"

#include <list>
#include <map>

namespace Zel::GApp {

/// What the host knows of a command: its texts and the arguments that it accepts.
struct CommandMetaInfo
{
    struct ArgumentInfo
    {
        enum Presence { Required = 0, Optional = 1 };
        enum Flags { NoFlags = 0 };

        ArgumentInfo() = default;
        ArgumentInfo(int type, const char* text, Flags flags, Presence presence)
            : typeId(type), flagA(flags), optional(presence), description(text)
        {}

        int typeId = 0; ///< the meta type of the value
        Flags flagA = NoFlags;
        Presence optional = Required;
        QString description;
        ZObjectMetaData::NominalType_t nominalRestriction = ZObjectMetaData::NominalType_t::Any;
    };

    /// Declarations by name, in the order in which they were made.
    class ArgumentTypes
    {
    public:
        /// Adds the name if it is new.
        ArgumentInfo& operator[](const QString& name);

        /// Null for a name that is not declared.
        const ArgumentInfo* find(const QString& name) const;

        bool empty() const { return _declarations.empty(); }
        auto begin() const { return _declarations.begin(); }
        auto end() const { return _declarations.end(); }

    private:
        std::list<std::pair<QString, ArgumentInfo>> _declarations;
    };

    /// The key of the declarations that hold for today's scripts.
    static constexpr int CURRENT_VERSION = 700;

    static void setNominalRestrictedArg(ArgumentTypes& table, const QString& name,
                                        ZObjectMetaData::NominalType_t restriction)
    {
        table[name].nominalRestriction = restriction;
    }

    QString menuName;
    QString description;
    QString iconName;
    bool createsElement = true;
    bool usesActualData = false;
    bool allowsNominalResult = true;
    std::map<int, ArgumentTypes> argumentTypes; ///< by version
};

} // namespace Zel::GApp
