#pragma once

#include "metrology/target.h"

namespace Metrology {

/// What is asked of the points' distances from a target.
enum class Aim {
    Width,     ///< The least difference between the largest and the smallest.
    Reach,     ///< The least of twice the largest, unsigned: a zone centred on the target.
    Clearance, ///< The greatest of twice the smallest, unsigned: an empty zone centred on the target.
};

/// Points at a pose, measured against a target.
struct Placement
{
    Motion pose;
    std::vector<double> distances; ///< In the order of the points.
    double middle = 0;             ///< The distance at the middle of the zone; 0 unless the aim is `Width`.
    double size = 0;               ///< What the aim asks for.

    /// The most that a point lies differently in the zone of `other`, which places the same points.
    double distanceTo(const Placement& other) const;
};

/// Moves the points from `start`, within `freedom`, to the nearest pose that is best for `aim`. The result
/// is measured on all points at that pose. There must be a point, and all must be usable.
/// Fails as `NoConvergence`, or as `Degenerate` if the points do not hem in a clearance.
Placement smallestZone(const Points& points, const Target& target, Aim aim, const Freedom& freedom,
                       const Motion& start = Motion::Identity());

/// The same where several shallow optima lie close together, as facets and envelopes make them: it tries
/// again from either side of its result, and returns where each try ends, the best first. A scan of more than
/// 10,000 points is solved once, as the tries would cost too much.
std::vector<Placement> optimaNearby(const Points& points, const Target& target, Aim aim,
                                    const Freedom& freedom, const Motion& start = Motion::Identity());

} // namespace Metrology
