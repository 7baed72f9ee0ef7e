#pragma once

#include "metrology/target.h"

#include <optional>

namespace Metrology {

/// Points moved to a target.
struct Settled
{
    Motion pose;
    double offset;     ///< What was taken from every distance: a radius, or 0.
    double meanSquare; ///< Of the distances less the offset.
    bool converged;
};

/// Moves the points from `start`, within `freedom`, to the nearest least sum of squared distances from
/// `target`. With a `radius` to start from, the distances are from a radius that varies too.
Settled leastSquares(const Points& points, const Target& target, const Freedom& freedom, const Motion& start,
                     std::optional<double> radius = std::nullopt);

} // namespace Metrology
