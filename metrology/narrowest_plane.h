#pragma once

#include "metrology/geometry.h"

namespace Metrology {

/// The unit normal, near `start` and among those that `turns` allow it, of the narrowest pair of parallel
/// planes that holds `points`: the largest less the smallest of `normal · point` is least there.
///
/// Such a zone rests on a few of its points, so its normal is square to two of the ways between them, or
/// to one of them and the axis of its only turn. Of planes narrower by less than 3e-11 mm for each
/// millimetre that they tilt the farthest point from `fitted`, it takes the nearer one. `start` should be a
/// local optimum, such as `smallestZone` finds. Fails as `NoConvergence` if the zone keeps narrowing.
Vector narrowestNormal(const Points& points, const Vector& start, const Vector& fitted, const Matrix& turns);

} // namespace Metrology
