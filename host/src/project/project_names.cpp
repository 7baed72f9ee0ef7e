// The names of result elements.

#include "project/control_characters.h"
#include "project/name_expression.h"
#include "project/project.h"
#include "zel/commands/command_error.h"
#include "zel/commands/common_arguments.h"
#include "zel/commands/element_creation_properties.h"

namespace Zel::StandIn {

// The owner's own name counts as free, so that a step that runs again can keep it. With a null
// owner, any holder makes the name taken.
bool Project::isFreeName(const QString& name, const ZObject* owner) const
{
    const CAD::Element* holder = find(name);
    return !holder || holder == owner;
}

/// Empty if neither the arguments nor the command ask for a name.
QString Project::requestedName(const MCADTool::CalculationCommand& command,
                               const GApp::CommandParameters& parameters, const ZObject* owner) const
{
    using namespace MCADTool::Argument;
    const bool hasExpression = parameters.hasArgument(NAME_EXPRESSION);

    // A name given outright is never changed: if it is taken, the run fails. One made from an
    // expression is numbered instead.
    if (QString name = parameters.getArgument(NAME).toString(); !hasExpression && !name.isEmpty()) {
        if (!isFreeName(name, owner))
            throw GApp::CommandError(GApp::PARAMETER_ERROR, QString("the name '%1' is taken").arg(name));
        return name;
    }

    const QString expression = hasExpression ? parameters.getArgument(NAME_EXPRESSION).toString()
                                             : command.getNameExpression(owner, parameters);
    // The arguments must be bound by now, as the expression reads element names from References.
    const QString stem = evaluateNameExpression(expression, parameters.getArguments());
    if (const QString found = controlCharacterIn(stem); hasExpression && !found.isEmpty())
        throw GApp::CommandError(
            GApp::PARAMETER_ERROR,
            QString("argument '%1': the name must not hold %2").arg(NAME_EXPRESSION, found));
    QString name = stem;
    // If "Gap" is taken, "Gap 2" is tried, then "Gap 3"; the stem itself counts as the first.
    for (int number = 2; !isFreeName(name, owner); ++number)
        name = stem + ' ' + QString::number(number);
    return name;
}

QString Project::numberedName(const CAD::Element& element) const
{
    const auto* properties = MCADTool::ElementCreationProperties::find(element.getZObjectType());
    const QString stem = (properties ? properties->getDisplayName() : "Element") + ' ';

    // Starts from the present name, so a result that already has the stem keeps its number when it
    // is recalculated. With the stem "Circle ", a new element becomes "Circle 1", or "Circle 2" if
    // that is taken.
    QString name = element.getName();
    for (int number = 1; !name.startsWith(stem) || !isFreeName(name, &element); ++number)
        name = stem + QString::number(number);
    return name;
}

} // namespace Zel::StandIn
