// From arguments as a person writes them to the parameters of a run.

#include "object/value_types.h"
#include "project/project.h"
#include "zel/commands/command_error.h"
#include "zel/commands/common_arguments.h"

#include <algorithm>

namespace Zel::StandIn {

using MCADCmd::Traits::StageList;

namespace {

GApp::CommandError badArgument(const QString& text)
{
    return {GApp::PARAMETER_ERROR, text};
}

// Found by trying to convert an empty Reference, not from a list of types. It therefore depends on
// the conversions that the constructor of Project registers.
bool namesAnElement(int type)
{
    Trait converted;
    return Trait(Trait::fromValue(Reference())).convertTo({}, type, &converted);
}

/// What a project file writes for a value of the meta type `type`, such as "a number"; empty if it
/// cannot write one.
QString kindFor(int type)
{
    if (namesAnElement(type))
        return "the name of an element";
    if (type == qMetaTypeId<StageList>())
        return "a list of stages";
    if (valueType(type).initSelection)
        return "the key of an option";
    switch (type) {
    case QMetaType::Bool: return "true or false";
    case QMetaType::Int: return "a whole number";
    case QMetaType::UInt: return "a whole number from 0";
    case QMetaType::QString: return "a text";
    default: break;
    }
    // Other types count as numbers if a double converts to them, as one does to a manual
    // tolerance.
    Trait converted;
    return Trait(0.0).convertTo({}, type, &converted) ? "a number" : QString();
}

/// Such as "1.5", "the text 'x'" or "a list that holds 1.5"; a list by the first of its items that is no
/// text.
QString described(const Trait& value)
{
    switch (value.userType()) {
    case QMetaType::Bool: return value.toBool() ? "true" : "false";
    case QMetaType::Int:
    case QMetaType::UInt:
    // Whole numbers go through double as well, with six significant digits: 1234567 reads
    // "1.23457e+06".
    case QMetaType::Double: return QString::number(value.toDouble());
    case QMetaType::UnknownType: return "null";
    case QMetaType::QString: return QString("the text '%1'").arg(value.toString());
    case QMetaType::QStringList: return "a list";
    case QMetaType::QVariantList:
        // Lists may nest: one of 'a' and a list of 2 reads "a list that holds a list that holds
        // 2".
        for (const QVariant& item : value.toList())
            if (item.userType() != QMetaType::QString)
                return "a list that holds " + described(Trait(item));
        return "a list";
    default: return namesAnElement(value.userType()) ? "an element" : "a value of another kind";
    }
}

} // namespace

// Takes its arguments by value, as each is replaced by its bound form in place. The first one that
// cannot be bound ends the loop, and the message then gains the name of the argument, which
// boundArgument leaves out.
GApp::CommandParameters Project::parametersFor(const GApp::Command& command, TraitMap arguments) const
{
    StageVector stages;
    for (auto& [name, value] : arguments) {
        try {
            value = boundArgument(command, name, value);
        } catch (const Exception& error) {
            throw badArgument(QString("argument '%1': %2").arg(name, error.getText()));
        }
        // Tested after binding, as a list of stage names only becomes a StageList there. If
        // several arguments are such lists, the last in the order of the map decides. With none,
        // the run covers all stages of the project.
        if (value.userType() == qMetaTypeId<StageList>())
            stages = value.value<StageList>().stages;
    }
    return GApp::CommandParameters(std::move(arguments), stages.empty() ? getAllStageIdentifiers() : stages);
}

// Binds each argument as parametersFor does, but goes on after a failure and drops the bound
// values, so that every refused name is found and not just the first.
QSet<QString> Project::refusedArguments(const GApp::Command& command, const TraitMap& arguments) const
{
    QSet<QString> refused;
    for (const auto& [name, value] : arguments) {
        try {
            boundArgument(command, name, value);
        } catch (const Exception&) {
            refused.insert(name);
        }
    }
    return refused;
}

// Turns one value into the declared type, or throws the reason without the argument's name.
// Elements are looked up first, then undeclared arguments pass as they are, and only declared ones
// are converted.
Trait Project::boundArgument(const GApp::Command& command, const QString& name, const Trait& value) const
{
    if (name == StageObject::_definition_stage_argument)
        throw badArgument("elements have no definition stage in this program");

    // What an undeclared argument should be, only the command can tell when it reads it.
    const auto* declared = declarationOf(command, name);
    // An undeclared text that happens to name an element, such as "Plane X", becomes a Reference;
    // any other stays a text. For a declared element argument, an unknown name is an error.
    if (value.userType() == QMetaType::QString && (!declared || namesAnElement(declared->typeId))) {
        if (const CAD::Element* element = find(value.toString()))
            return Trait::fromValue(Reference(element->getReference()));
        if (declared)
            throw badArgument(QString("there is no element '%1'").arg(value.toString()));
    }
    if (!declared && !value.isValid())
        throw badArgument("must not be null: leave it out to give none");
    if (!declared)
        return value;

    // All types that name an element are held as a Reference, so that inputsOf can find the
    // elements of a step in one way.
    const int type = namesAnElement(declared->typeId) ? qMetaTypeId<Reference>() : declared->typeId;
    // A list with an item that is no text does not arrive as a QStringList; it goes on to the
    // conversion below.
    if (type == qMetaTypeId<StageList>() && value.userType() == QMetaType::QStringList)
        return Trait::fromValue(StageList{stagesNamed(value.toStringList())});

    Trait converted;
    if (value.convertTo({}, type, &converted))
        return converted;
    // The message is built only after the conversion has failed. For a number declared and a text
    // given, it reads "must be a number, not the text 'x'".
    const QString kind = kindFor(type);
    if (kind.isEmpty())
        throw badArgument("cannot be written in a project file");
    throw badArgument(QString("must be %1, not %2").arg(kind, described(value)));
}

StageVector Project::stagesNamed(const QStringList& names) const
{
    if (names.isEmpty())
        throw badArgument("must name a stage");
    StageVector stages;
    for (const QString& name : names) {
        const StageIdentifier stage = findStage(name);
        // findStage gives NO_STAGE for a name that it does not know, which must not get into the
        // list of a run.
        if (stage == StageIdentifier::NO_STAGE)
            throw badArgument(QString("there is no stage '%1'").arg(name));
        if (std::find(stages.begin(), stages.end(), stage) != stages.end())
            throw badArgument(QString("the stage '%1' is named twice").arg(name));
        stages.push_back(stage);
    }
    return stages;
}

} // namespace Zel::StandIn
