#pragma once

#include "metrology/datum_frame.h"

namespace Metrology {

/// The checks whose zone depends on the feature and the frame.
enum class Check {
    Straightness,
    Parallelism,
    Perpendicularity,
    Angularity,
    Position,
    Concentricity,
    Symmetry
};

enum class Zone { Planar, Circular, Spherical };

/// Decides which points stand for a feature; see `tolerancedPoints`.
enum class Standard { Iso, Asme, Geometry };

/// What a drawing says of a check that refers to datums.
struct Callout
{
    Zone zone = Zone::Planar;
    Standard standard = Standard::Iso;
    std::size_t direction = 0; ///< The chosen direction of the frame, from 0.
};

/// Whether `zone` is defined for this check of this shape in `frame`; with a null `frame`, whether it
/// is in some frame. Solves nothing.
///
/// A zone of position, taken through the origin, must also read where the feature lies along some
/// direction of the frame. It reads nothing where the free motions can carry it onto the feature wherever
/// that lies, as a turn about a lone centre carries a plane or a line through it onto any other centre.
bool isDefined(Check check, Zone zone, Shape shape, const DatumFrame* frame = nullptr);

/// Fails as `Undefined` unless the zone `isDefined` and the frame has the chosen direction: a fixed
/// one for an orientation, that of one of its planes for a location. A zone of position must read the
/// feature's place along the chosen direction.
void requireDefined(Check check, const Callout& callout, Shape shape, const DatumFrame& frame);

} // namespace Metrology
