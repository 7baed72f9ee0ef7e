#pragma once

#include "metrology/geometry.h"

namespace Metrology {

/// The result of a check that gives each point a deviation.
struct Deviations
{
    double value = 0;             ///< The width of the zone.
    std::vector<double> ofPoints; ///< Signed, from the middle of the zone, in the order of the points.
};

/// The largest, over all points, of (highest − lowest deviation within `radius` of it) / (2 `radius`).
/// A radius that is not positive is `Undefined`. Where no point has another within `radius`, nothing is
/// compared, and that is `Degenerate`. The time grows at worst with points × neighbours.
double changeRate(const Points& points, const std::vector<double>& deviations, double radius);

} // namespace Metrology
