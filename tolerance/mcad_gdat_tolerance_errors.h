#pragma once

#include "zel/commands/error_context.h"
#include "zel/gps/base_tolerance.h"

namespace Zel::MCADGps::Tolerance {

/// Records the stages that the host could not evaluate, in order, under the library's codes and texts.
/// An abort by the user and an unknown value are not recorded.
void reportToleranceErrors(const CAD::Gps::ToleranceErrors& failures, bool hasDatumSystem,
                           MCADTool::ErrorContext& errors);

} // namespace Zel::MCADGps::Tolerance
