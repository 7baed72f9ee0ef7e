#pragma once

#include "commands/run.h"

namespace Zel::StandIn {

/// An entry for each argument that cannot count where a person gives it: one that only counts together
/// with another, such as "datum_3a" without "datum_3" or "use_rpr" without a material requirement of
/// "mmr" or "lmr", and a "range_size_draft" that is not above 0. Presence decides: such an argument is
/// refused whatever its own value. A dialog writes some of them regardless, so only what a project file
/// gives is checked so.
std::vector<ErrorEntry> unmetNeeds(const GApp::Command& command, const TraitMap& arguments);

} // namespace Zel::StandIn
