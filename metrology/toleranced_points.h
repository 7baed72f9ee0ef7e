#pragma once

#include "metrology/callout.h"

namespace Metrology {

/// The points that a zone must hold. A centred feature gives its centre, and parallel planes their points
/// projected on the mid-plane. The others go by the standard:
///
/// |             | Iso                         | Asme                   | Geometry                   |
/// |-------------|-----------------------------|------------------------|----------------------------|
/// | plane, line | the measured points         | the measured points    | those projected on the fit |
/// | cylinder    | the cross-sections' centres | the mating axis's ends | the fitted axis's ends     |
std::shared_ptr<const Points> tolerancedPoints(const Feature& feature, Standard standard);

} // namespace Metrology
