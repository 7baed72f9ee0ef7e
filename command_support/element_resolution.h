#pragma once

#include "zel/cad/comparison.h"
#include "zel/commands/error_context.h"
#include "zel/commands/project.h"

#include <optional>

/// From references to elements, from comparisons to their sides, and back.
namespace Zel::MCADGps {

using Side = CAD::ComparisonReferenceRequest_t;

/// Nothing unless the host gives exactly one entry for the reference. That entry may be null.
std::optional<CAD::Element*> singleElement(const Reference& reference, CADElementInterface::Task_t task);

/// The element that a command inspects, or null. A reference to no object and a null element are
/// recorded; a reference that does not give exactly one element is not.
CAD::Element* inspectedElement(const Reference& reference, MCADTool::ErrorContext& errors);

/// Nothing without a comparison, and if the host does not give that side. The list may be empty.
std::optional<std::vector<CAD::Element*>> comparedElements(const CAD::ComparisonIF* comparison, Side side);

/// Null without a comparison, and if it has no element on that side.
CAD::Element* comparedElement(const CAD::ComparisonIF* comparison, Side side);

/// Whether the comparison is a dimension of an inner or an outer size.
bool comparesSize(const CAD::ComparisonIF& comparison);

/// Nothing for null, and for an element that has no centre in that stage.
std::optional<BaVec3d> pointOf(const CAD::Element* element, const StageIdentifier& stage);

/// The current project's; null if there is none.
const Prj::ReferenceManager* referenceManager();

/// Empty without an element or a reference manager.
Reference makeElementReference(const CAD::Element* element);

/// What a list of actual elements shows for a stored reference to a comparison: the reference to its
/// actual values. Nothing for any other reference.
std::optional<Reference> actualValuesReference(const Prj::ReferenceManager& manager, const Reference& stored);

} // namespace Zel::MCADGps
