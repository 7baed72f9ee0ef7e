#pragma once

#include "metrology/callout.h"
#include "metrology/readings.h"

namespace Metrology {

// Each gives the width or diameter of the smallest zone that keeps its angle to the chosen datum
// direction. The zone shifts freely, and turns where the frame does. A planar zone on a line that runs
// along the frame's only direction needs the line's own plane, and is `NoNormal` without it.
//
// In a frame of more than one direction the zone also keeps square to another: of the orientations that
// would, the nearest to the feature. A planar zone on a line that runs along the chosen direction faces the
// other direction nearest to across the line in its own plane. Where two such lie as near the feature, within
// twice what its `play` could turn it, the noise would choose, and the check fails with a `TieError`.

double parallelism(const Feature& feature, const DatumFrame& frame, const Callout& callout);

double perpendicularity(const Feature& feature, const DatumFrame& frame, const Callout& callout);

/// With one fixed direction, `trueAngle` t is the angle to the datum plane or axis. With more, a the
/// chosen and b another, it means the plane normal `cos t · a + sin t · (b × a)` or the line direction
/// `−sin t · a + cos t · (b × a)`; of two choices for b, the one that suits the feature better.
double angularity(const Feature& feature, const DatumFrame& frame, const Callout& callout, double trueAngle);

} // namespace Metrology
