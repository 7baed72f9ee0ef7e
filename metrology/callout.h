#pragma once

#include "metrology/datum_frame.h"

#include <optional>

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
    /// The datum of the frame, from 0, that the checked feature itself makes, if one does.
    std::optional<std::size_t> ownDatum = std::nullopt;
};

/// Whether `zone` is defined for this check of this shape in `frame`; with a null `frame`, whether it
/// is in some frame. Solves nothing.
///
/// A zone of position, taken through the origin, must also read where the feature lies along some
/// direction of the frame. It reads nothing where the free motions can carry it onto the feature wherever
/// that lies, as a turn about a lone centre carries a plane or a line through it onto any other centre.
///
/// Where the feature itself is a datum, `ownDatum`, the frame moves with it as that datum does, along the
/// motions that the earlier datums left free: the shifts that move its plane, axis or centre, and the turns
/// that tilt its plane or axis. Those motions and the frame's free ones carry the zone with the feature, and
/// a zone that they carry onto the feature wherever it lies reads nothing of where or how it lies: every
/// orientation where the earlier datums left both its tilts free, as they do of the first datum, and each
/// zone of location that only this datum places, such as a bore's circular zone along its own axis, a
/// face's planar zone along its own normal, or a circle's circular zone along `A` in `A|circle`. What the
/// earlier datums fix is still read, so that the axis of `A|Bore` reads how the bore leans from `A`.
bool isDefined(Check check, Zone zone, Shape shape, const DatumFrame* frame = nullptr,
               std::optional<std::size_t> ownDatum = std::nullopt);

/// Fails as `Undefined` unless the zone `isDefined` and the frame has the chosen direction: a fixed
/// one for an orientation, that of one of its planes for a location. A zone of location must read the
/// feature's place along the chosen direction.
void requireDefined(Check check, const Callout& callout, Shape shape, const DatumFrame& frame);

} // namespace Metrology
