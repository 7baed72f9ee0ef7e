#pragma once

#include "metrology/callout.h"
#include "metrology/deviations.h"

namespace Metrology {

/// The least distance between two parallel planes that hold a plane's points. The deviations are from
/// the middle of that zone, positive on the normal's side.
Deviations flatness(const Feature& plane);

/// The least difference in radius of two concentric circles that hold a circle's points, in its plane.
double roundness(const Feature& circle);

/// The least difference in radius of two coaxial cylinders that hold a cylinder's points.
double cylindricity(const Feature& cylinder);

/// Circular: the least diameter around a line's points or a cylinder's section centres. Planar: the
/// least width around a line's points within its plane; `NoNormal` if it has none.
double straightness(const Feature& feature, Zone zone);

} // namespace Metrology
