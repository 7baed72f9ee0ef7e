#pragma once

#include "zel/commands/command_meta_info.h"

#include <memory>
#include <vector>

namespace Zel::GApp {

class Command
{
public:
    explicit Command(QString name) : _name(std::move(name)) {}
    virtual ~Command() = default;
    Q_DISABLE_COPY(Command)

    const QString& getName() const { return _name; }

    CommandMetaInfo& getMetaInfo() { return _meta_info; }
    const CommandMetaInfo& getMetaInfo() const { return _meta_info; }

private:
    QString _name;
    CommandMetaInfo _meta_info;
};

class CommandContainer
{
public:
    /// Takes over a command that was made with `new`.
    static void registerCommand(Command* command);

    /// In the order of registration.
    static const std::vector<std::unique_ptr<Command>>& getCommands();
};

} // namespace Zel::GApp
