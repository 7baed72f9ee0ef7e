// From arguments as a person writes them to the parameters of a run.

#include "project/project.h"
#include "zel/commands/command_error.h"
#include "zel/commands/common_arguments.h"

#include <set>

namespace Zel::StandIn {

using MCADCmd::Traits::StageList;

namespace {

GApp::CommandError badArgument(const QString& text)
{
    return {GApp::PARAMETER_ERROR, text};
}

bool namesAnElement(int type)
{
    Trait converted;
    return Trait(Trait::fromValue(Reference())).convertTo({}, type, &converted);
}

} // namespace

GApp::CommandParameters Project::parametersFor(const GApp::Command& command, TraitMap arguments) const
{
    StageVector stages;
    for (auto& [name, value] : arguments) {
        try {
            value = boundArgument(command, name, value);
        } catch (const Exception& error) {
            throw badArgument(QString("argument '%1': %2").arg(name, error.getText()));
        }
        if (value.userType() == qMetaTypeId<StageList>())
            stages = value.value<StageList>().stages;
    }
    return GApp::CommandParameters(std::move(arguments), stages.empty() ? getAllStageIdentifiers() : stages);
}

Trait Project::boundArgument(const GApp::Command& command, const QString& name, const Trait& value) const
{
    if (name == StageObject::_definition_stage_argument)
        throw badArgument("elements have no definition stage in this program");

    // What an undeclared argument should be, only the command can tell when it reads it.
    const auto* declared = declarationOf(command, name);
    if (value.userType() == QMetaType::QString && (!declared || namesAnElement(declared->typeId))) {
        if (const CAD::Element* element = find(value.toString()))
            return Trait::fromValue(Reference(element->getReference()));
        if (declared)
            throw badArgument(QString("there is no element '%1'").arg(value.toString()));
    }
    if (!declared)
        return value;

    const int type = namesAnElement(declared->typeId) ? qMetaTypeId<Reference>() : declared->typeId;
    if (type == qMetaTypeId<StageList>() && value.userType() == QMetaType::QStringList)
        return Trait::fromValue(StageList{stagesNamed(value.toStringList())});

    Trait converted;
    if (!value.convertTo({}, type, &converted))
        throw badArgument(
            QString("a value of type '%1' is needed, and this one of type '%2' cannot be one")
                .arg(GApp::CommandParameters::generateReadableTypeName(type), value.getScriptName()));
    return converted;
}

StageVector Project::stagesNamed(const QStringList& names) const
{
    std::set<StageIdentifier> stages;
    for (const QString& name : names) {
        if (findStage(name) == StageIdentifier::NO_STAGE)
            throw badArgument(QString("there is no stage '%1'").arg(name));
        stages.insert(findStage(name));
    }
    return {stages.begin(), stages.end()};
}

} // namespace Zel::StandIn
