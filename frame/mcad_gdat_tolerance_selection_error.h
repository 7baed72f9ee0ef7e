#pragma once

#include "export.h"
#include "zel/cad/selection_element_interface.h"
#include "zel/commands/error_context.h"
#include "zel/object/element_types.h"

namespace Zel::MCADGps {

/// Records for `stage` the code and text that belong to a failed recomputation of a selection element of
/// this type. Records nothing for a value above the known ones, and throws ProgError for an error that a
/// recomputation of such an element cannot give.
MCADGPS_EXPORT void setErrorFromErrorCode(const StageIdentifier& stage, MCADTool::ErrorContext* errorContext,
                                          CAD::SelElementError_t error, ElementCreator::Element_t type);

} // namespace Zel::MCADGps
