#pragma once

#include "metrology/datum_frame.h"
#include "metrology/deviations.h"
#include "metrology/mesh.h"

namespace Metrology {

// Each gives twice the largest distance of the actual points from the nominal geometry, once the
// actual frame is laid on the nominal one, at its least over the motions that they leave free. Without
// frames, or with empty ones, the points move freely. Frames that differ in structure are `Undefined`.
// There must be more points than free motions, else they are too few, `Degenerate`: six move a surface
// freely, and three a section in its plane.

/// The deviations are positive outside the mesh.
Deviations surfaceProfile(const Points& actual, const Mesh& nominal,
                          const DatumFrame& actualFrame = DatumFrame(),
                          const DatumFrame& nominalFrame = DatumFrame());

/// `nominal` is a polyline, and `normal` roughly that of its plane. Points move and are measured only
/// within that plane; if they do not lie in it, the check fails as `PlanesDiffer`. The deviations are
/// positive to the right of the polyline, seen from the normal's side.
Deviations lineProfile(const Points& actual, const Points& nominal, const Vector& normal,
                       const DatumFrame& actualFrame = DatumFrame(),
                       const DatumFrame& nominalFrame = DatumFrame());

} // namespace Metrology
