#include "zel/commands/command_parameters.h"

#include "commands/run.h"
#include "object/value_types.h"

namespace Zel::GApp {

CommandParameters::CommandParameters(TraitMap arguments, StageVector stages, StageMode_t stageMode)
    : _arguments(std::move(arguments)), _stages(std::move(stages)), _stage_mode(stageMode),
      _run(std::make_shared<StandIn::Run>())
{}

const Trait* CommandParameters::findArgument(const QString& name) const
{
    const auto found = _arguments.find(name);
    if (found == _arguments.end())
        return nullptr;
    _run->readArguments.insert(name);
    return &found->second;
}

Trait CommandParameters::getArgument(const QString& name) const
{
    const Trait* value = findArgument(name);
    return value ? *value : Trait();
}

QString CommandParameters::generateReadableTypeName(int type)
{
    switch (type) {
    case QMetaType::Bool: return "true/false";
    case QMetaType::Int:
    case QMetaType::UInt: return "whole number";
    case QMetaType::Double: return "number";
    case QMetaType::QString: return "text";
    case QMetaType::QStringList: return "list";
    default: return StandIn::scriptName(type);
    }
}

QString CommandParameters::generateReadableTypeName(const Trait& value)
{
    return generateReadableTypeName(value.userType());
}

} // namespace Zel::GApp
