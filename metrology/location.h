#pragma once

#include "metrology/callout.h"
#include "metrology/readings.h"

namespace Metrology {

// Each gives twice the largest distance from the true place, at its least over the frame's free motions.

/// `truePosition` holds the signed distances from the frame's planes. A planar zone reads that of the
/// chosen direction, a circular one the others, a spherical one all; none beyond `planeCount()` is read.
///
/// A circular zone runs along the chosen direction; but in a frame of two planes, along their line of
/// intersection if the feature's axis is nearer to that, and then both true positions place it. Where the
/// axis lies as near one as the other, within twice what its `play` could turn it, fails with a `TieError`.
double position(const Feature& feature, const DatumFrame& frame, const Callout& callout,
                const Vector& truePosition);

/// About the first datum that is a centre, or an axis along the chosen direction.
double concentricity(const Feature& feature, const DatumFrame& frame, const Callout& callout);

/// About the chosen plane of the frame; about a plane through the axis where the frame turns about the
/// chosen direction and the feature's walls run along it.
double symmetry(const Feature& feature, const DatumFrame& frame, const Callout& callout);

} // namespace Metrology
