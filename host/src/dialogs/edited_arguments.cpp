/*
 * Merges and compares the stored arguments of a result with those read from the widgets of a
 * dialog. `completeOptions` fills in left-out enumerations, `carryOver` adds stored values to the
 * widgets' map, and `lostArguments` names what still differs. What was carried over counts as
 * present, so `carryOver` has to run before `lostArguments` if only real losses are to be named.
 */
#include "dialogs/edited_arguments.h"

#include "commands/run.h"
#include "object/value_types.h"
#include "zel/commands/common_arguments.h"

#include <algorithm>

namespace Zel::StandIn {
namespace {

bool isCommon(const QString& name, const Trait& value)
{
    return name == MCADTool::Argument::NAME || name == MCADTool::Argument::NAME_EXPRESSION ||
           value.userType() == qMetaTypeId<MCADCmd::Traits::StageList>();
}

const ZObject* objectOf(const Trait& value)
{
    return value.value<Reference>().getReferencedProxyObject();
}

/// The name, the tolerance and the stages count as 0 on both sides: they always pass through.
bool isKept(const Trait& stored, const Trait& now)
{
    // Two references are equal if they lead to the same object.
    if (stored.userType() == qMetaTypeId<Reference>())
        return objectOf(stored) == objectOf(now);
    if (const Parse::Creator asText = valueType(stored.userType()).createParam)
        return asText(stored) == asText(now);
    // A missing argument comes in as an empty `Trait`, so a stored 0 equals it while a stored 0.5
    // does not.
    return stored.toDouble() == now.toDouble();
}

bool isDetailOfKeptElement(const QString& name, const TraitMap& stored, const TraitMap& fromWidgets)
{
    // The added underscore keeps similar keys apart: "datum_10_nominal" starts with "datum_1" but
    // not with "datum_1_".
    return std::any_of(fromWidgets.begin(), fromWidgets.end(), [&](const auto& argument) {
        const auto& [key, value] = argument;
        return name.startsWith(key + '_') && stored.count(key) != 0 &&
               objectOf(stored.at(key)) == objectOf(value);
    });
}

} // namespace

void completeOptions(const GApp::Command& command, TraitMap& arguments)
{
    const auto& declarations = command.getMetaInfo().argumentTypes.at(GApp::CommandMetaInfo::CURRENT_VERSION);
    // The option with value 0 is the default. An argument that is already there is left alone.
    for (const auto& [name, declared] : declarations)
        if (valueType(declared.typeId).initSelection && arguments.count(name) == 0)
            Trait(0).convertTo({}, declared.typeId, &arguments[name]);
}

void carryOver(const GApp::Command& command, const TraitMap& stored, TraitMap& fromWidgets)
{
    for (const auto& [name, value] : stored)
        if (declarationOf(command, name) ? isCommon(name, value)
                                         : isDetailOfKeptElement(name, stored, fromWidgets))
            fromWidgets.emplace(name, value);
}

QStringList lostArguments(const TraitMap& stored, const TraitMap& fromWidgets)
{
    QStringList names;
    for (const auto& [name, value] : stored)
        if (!isKept(value, fromWidgets.count(name) != 0 ? fromWidgets.at(name) : Trait()))
            names << name;
    return names;
}

} // namespace Zel::StandIn
