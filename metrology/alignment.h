#pragma once

#include "metrology/target.h"

namespace Metrology {

/// A start for `smallestZone` where the points may be turned any way: the best of many turns of `start`
/// within `freedom`, each shifted towards `centre` as far as that allows and settled by least squares.
Motion searchStart(const Points& points, const Target& target, const Vector& centre, const Freedom& freedom,
                   const Motion& start);

} // namespace Metrology
