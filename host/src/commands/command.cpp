#include "zel/commands/command.h"

#include "base/registrations.h"

namespace Zel::GApp {
namespace {

std::vector<std::unique_ptr<Command>>& commands()
{
    static std::vector<std::unique_ptr<Command>> commands;
    return commands;
}

} // namespace

CommandMetaInfo::ArgumentInfo& CommandMetaInfo::ArgumentTypes::operator[](const QString& name)
{
    for (auto& [declared, info] : _declarations)
        if (declared == name)
            return info;
    return _declarations.emplace_back(name, ArgumentInfo()).second;
}

const CommandMetaInfo::ArgumentInfo* CommandMetaInfo::ArgumentTypes::find(const QString& name) const
{
    for (const auto& [declared, info] : _declarations)
        if (declared == name)
            return &info;
    return nullptr;
}

void CommandContainer::registerCommand(Command* command)
{
    commands().emplace_back(command);
    StandIn::noteRegistration("command", command->getName());
}

const std::vector<std::unique_ptr<Command>>& CommandContainer::getCommands()
{
    return commands();
}

} // namespace Zel::GApp
