#pragma once

#include "elements/fits.h"

/// From elements to the geometry that they stand for.
namespace Zel::StandIn {

using Side = CAD::ComparisonReferenceRequest_t;

/// One side of a comparison of two elements, null if that is missing; any other element itself.
const CAD::Element* sideOf(const CAD::Element* element, Side side);

/// What a check of `element` looks at: a dimension's element, or that one's actual side. May be null.
const CAD::Element* checkedElement(const CAD::Element* element);

/// Null unless `element` is a fitting element.
Fits* fitsOf(const CAD::Element* element);

/// The element behind a fitting interface; null for two combined ones.
const CAD::Element* elementOf(const CAD::GpsFitInterface2* fit);

/// Both throw what `attempt` catches, also for null and for what is no point, line or plane of any kind.
Metrology::Feature featureOf(const CAD::Element* element, const StageIdentifier& stage);
Metrology::Feature featureOf(const CAD::GpsFitInterface2* fit, const StageIdentifier& stage);

} // namespace Zel::StandIn
