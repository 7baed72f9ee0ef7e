#pragma once

#include "metrology/target.h"

namespace Metrology {

/// A start for `smallestZone` where the points may be turned any way: the best of many turns of `start`
/// within `freedom`, each shifted towards `centre` as far as that allows and settled by least squares.
Motion searchStart(const Points& points, const Target& target, const Vector& centre, const Freedom& freedom,
                   const Motion& start);

/// The size of the smallest zone centred on `target` that holds the points, turned any way within `freedom`.
/// It starts from each of those turns that could lead there, since least squares may prefer the wrong one.
double leastReach(const Points& points, const Target& target, const Vector& centre, const Freedom& freedom);

} // namespace Metrology
