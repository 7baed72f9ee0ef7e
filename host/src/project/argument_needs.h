#pragma once

#include "commands/run.h"

namespace Zel::StandIn {

class Project;

/// An entry for each argument that cannot count where a person gives it: one that only counts together
/// with another, such as "datum_3a" without "datum_3" or "use_rpr" true without a material requirement
/// of "mmr" or "lmr"; one that another puts aside, as "name_expression" does "name" and
/// "use_nominal_for_datum_system" true does "datum_system"; a datum's second element that names its
/// first, where the datum system would not find it redundant itself; a "range_size_draft" that is not
/// above 0; and a "true_angle" beyond -2π to 2π, as angles are in radians. Such an argument is refused
/// whatever its own value, but for a value that means the same as leaving it out, such as "use_rpr" or
/// "datum_2_invert_direction" false, which is taken wherever it is given. A rule is silent where the argument
/// that it tests is refused on its own (see Project::refusedArguments), such as a "material_requirement" that
/// is none of the options: only that refusal is then read. A dialog writes some of them regardless, so only
/// what a project file gives is checked so.
std::vector<ErrorEntry> unmetNeeds(const Project& project, const GApp::Command& command,
                                   const TraitMap& arguments);

/// The given arguments that the rules of unmetNeeds govern or test for this command. They are the
/// command's even where it neither declares nor reads them, as "datum_2_invert_direction" false without
/// "datum_2", or "use_nominal_for_datum_system", which a check with a datum system reads though it may
/// not declare it, in a run that a rule stopped; so none of them is an unknown argument.
QSet<QString> ruledArguments(const GApp::Command& command, const TraitMap& arguments);

} // namespace Zel::StandIn
