#pragma once

#include "zel/commands/command_meta_info.h"

#include <functional>

namespace Zel::MCADGps {

using NominalType_t = ZObjectMetaData::NominalType_t;

inline constexpr auto REQUIRED = GApp::CommandMetaInfo::ArgumentInfo::Required;
inline constexpr auto OPTIONAL = GApp::CommandMetaInfo::ArgumentInfo::Optional;

/// Files the arguments of one command.
class ArgumentDeclarations
{
public:
    explicit ArgumentDeclarations(GApp::CommandMetaInfo::ArgumentTypes& table) : _table(table) {}

    /// Declares an argument of type T. The description is not translated.
    template <class T>
    void add(const char* name, const char* description,
             GApp::CommandMetaInfo::ArgumentInfo::Presence presence)
    {
        add(qMetaTypeId<T>(), name, description, presence);
    }
    void add(int type, const char* name, const char* description,
             GApp::CommandMetaInfo::ArgumentInfo::Presence presence);

    /// Says which elements a declared argument is meant for.
    void restrictTo(const char* name, NominalType_t restriction);

private:
    GApp::CommandMetaInfo::ArgumentTypes& _table;
};

/// Declares the arguments that every command has, then has `declareOwn` add the command's own.
/// Does nothing if `info` holds declarations already.
void declareArguments(GApp::CommandMetaInfo& info,
                      const std::function<void(ArgumentDeclarations&)>& declareOwn);

} // namespace Zel::MCADGps
