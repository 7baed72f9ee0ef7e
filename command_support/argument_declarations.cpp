/*
 * Fills the argument table in a command's meta info. declareArguments wraps the table of the
 * current version, enters the common arguments and then lets the caller's function add its own.
 * Both steps write through one reference to that table, so nothing is copied back.
 */
#include "argument_declarations.h"

#include "zel/commands/calculation_command.h"
#include "zel/commands/common_arguments.h"

namespace Zel::MCADGps {

using GApp::CommandMetaInfo;

namespace {

void declareCommonArguments(ArgumentDeclarations& arguments)
{
    using namespace MCADCmd::Traits;
    using namespace MCADTool::Argument;

    arguments.add<QString>(NAME, "the name of the new element", OPTIONAL);
    arguments.add<QString>(NAME_EXPRESSION, "expression, how to build the name of new element", OPTIONAL);
    arguments.add<ElementProperties>("properties", "properties of the new element (label, etc)", OPTIONAL);
    arguments.add<Reference>(StageObject::_definition_stage_argument, "definition stage at element creation",
                             OPTIONAL);
    // Asked only while the table is being filled; a later change of the answer does not reach an
    // info that already has its declarations.
    if (MCADTool::CalculationCommand::canHaveProjectArgument())
        arguments.add<Reference>("project", "defines the project in which elements are created", OPTIONAL);
    arguments.add<StageList>("stages", "defines the list of stages the command has to be executed in",
                             OPTIONAL);
}

} // namespace

void ArgumentDeclarations::add(int type, const char* name, const char* description,
                               CommandMetaInfo::ArgumentInfo::Presence presence)
{
    // Assigning by key means the last declaration of a name wins, so a command's own argument
    // replaces a common one of the same name.
    _table[name] = {type, description, CommandMetaInfo::ArgumentInfo::NoFlags, presence};
}

void ArgumentDeclarations::restrictTo(const char* name, NominalType_t restriction)
{
    CommandMetaInfo::setNominalRestrictedArg(_table, name, restriction);
}

void declareArguments(CommandMetaInfo& info, const std::function<void(ArgumentDeclarations&)>& declareOwn)
{
    CommandMetaInfo::ArgumentTypes& table = info.argumentTypes[CommandMetaInfo::CURRENT_VERSION];
    // This has to come before the common arguments go in, because after that the table is no
    // longer empty and declareOwn would not run.
    if (!table.empty())
        return;

    ArgumentDeclarations arguments(table);
    declareCommonArguments(arguments);
    declareOwn(arguments);
}

} // namespace Zel::MCADGps
