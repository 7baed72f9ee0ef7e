#pragma once

#include "zel/commands/command.h"
#include "zel/object/trait.h"

#include <QStringList>

/// The stored arguments of a result on their way through a dialog.
namespace Zel::StandIn {

/// Adds the first option of each enumeration that was left out, which is what leaving it out means.
/// Otherwise the dialog would show the option that it remembers from its last use.
void completeOptions(const GApp::Command& command, TraitMap& arguments);

/// Adds to `fromWidgets` the stored arguments that no dialog has a widget for: the name, the stages, and
/// the undeclared details of an element, such as "datum_1_nominal", while that element stays selected.
void carryOver(const GApp::Command& command, const TraitMap& stored, TraitMap& fromWidgets);

/// The names of the stored arguments that `fromWidgets` lacks or has with another value. To lack false or
/// 0 is no loss.
QStringList lostArguments(const TraitMap& stored, const TraitMap& fromWidgets);

} // namespace Zel::StandIn
