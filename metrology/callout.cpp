#include "metrology/callout.h"

#include "metrology/error.h"

#include <Eigen/SVD>

namespace Metrology {
namespace {

bool isOrientation(Check check)
{
    return check == Check::Parallelism || check == Check::Perpendicularity || check == Check::Angularity;
}

bool suitsShape(Check check, Zone zone, Shape shape)
{
    const bool planar = zone == Zone::Planar, circular = zone == Zone::Circular;
    switch (check) {
    case Check::Straightness: return planar ? shape == Shape::Line : circular && isAxial(shape);
    case Check::Position: return planar || isCentred(shape) || (circular && isAxial(shape));
    case Check::Concentricity: return circular && hasSize(shape) && !isPlanar(shape);
    case Check::Symmetry: return planar && shape == Shape::ParallelPlanes;
    default: return planar ? !isCentred(shape) : circular && isAxial(shape);
    }
}

/// Whether nothing says which way a planar zone faces around a cylinder along the only direction.
bool lacksSide(Check check, Zone zone, Shape shape, const DatumFrame& frame)
{
    const bool fromAxis = frame.direction(0).source == DatumFrame::Source::Axis;
    return zone == Zone::Planar && shape == Shape::Cylinder && frame.fixedDirectionCount() == 1 &&
           check == (fromAxis ? Check::Parallelism : Check::Perpendicularity);
}

/// The fewest planes with which a zone of position holds the feature to anything.
std::size_t planesToLocate(Zone zone, Shape shape)
{
    if (zone == Zone::Spherical)
        return 3;
    return zone == Zone::Circular && isCentred(shape) ? 2 : 1;
}

/// Whether `motions`, about the frame's origin, can carry a zone of location, through the origin along
/// direction `index`, onto the feature wherever it lies, so that its value says nothing of the place.
///
/// The feature leaves the zone in a few ways: at one place for a centre, two for an axis and three for a
/// plane, along a planar zone's normal, either way square to a circular zone's line, or any of three ways
/// from a spherical zone's point. The places lie on the zone where no direction of the frame lines up with
/// them. A motion moves a place r from the origin along a way u at (`shifts`·u)·v + (`turns`·(r × u))·ω,
/// and the zone follows the feature wherever it lies if the motions can move the places along all of
/// their ways at once: if those rows are independent.
bool followsAnyPlace(Zone zone, Shape shape, const DatumFrame& frame, std::size_t index,
                     const Freedom& motions)
{
    const Vector own = frame.direction(index).vector, first = frame.direction((index + 1) % 3).vector,
                 second = frame.direction((index + 2) % 3).vector;
    Points places = {first + 2 * second, 2 * first - second, 3 * second - first};
    std::vector<Vector> ways = {own};
    if (zone == Zone::Circular) {
        places = {own, 2 * own};
        ways = {first, second};
    } else if (zone == Zone::Spherical) {
        places = {Vector::Zero()};
        ways = {own, first, second};
    }
    places.resize(isCentred(shape) ? 1 : isAxial(shape) ? 2 : 3);

    Eigen::Matrix<double, Eigen::Dynamic, 6> speeds(places.size() * ways.size(), 6);
    for (std::size_t place = 0; place < places.size(); ++place)
        for (std::size_t way = 0; way < ways.size(); ++way)
            speeds.row(Eigen::Index(place * ways.size() + way)) << (motions.shifts * ways[way]).transpose(),
                (motions.turns * places[place].cross(ways[way])).transpose();
    // The places lie millimetres out, so a way that the motions can follow moves at about a unit, far
    // above rounding.
    return Eigen::JacobiSVD<decltype(speeds)>(speeds).singularValues().minCoeff() > 1e-9;
}

/// The turns that tilt a datum's plane or axis; none for a centre.
Matrix tiltsOf(const Feature& datum)
{
    return isCentred(datum.shape) ? Matrix::Zero() : across(datum.direction);
}

/// The motions that carry a zone with the feature where it is datum `index` of the frame: those that the
/// earlier datums left free and that move it, which the frame follows, and those that the frame leaves
/// free. All datums are square to each other, so a product of their projectors is an intersection. The
/// origin lies on the feature's plane, axis or centre where it is the first datum, so its tilts are turns
/// about the origin.
Freedom carriedByDatum(const DatumFrame& frame, std::size_t index)
{
    const Feature& datum = frame.datums()[index];
    const Freedom& before = frame.freedomBefore(index);
    const Matrix shifts = isCentred(datum.shape)  ? Matrix::Identity()
                          : isPlanar(datum.shape) ? along(datum.direction)
                                                  : across(datum.direction);
    Freedom motions = frame.freedom();
    motions.shifts += before.shifts * shifts;
    motions.turns += before.turns * tiltsOf(datum);
    return motions;
}

/// Whether the zone reads nothing of where or how the feature lies along direction `index`, as
/// `isDefined` tells, where `ownDatum` is the feature's datum in the frame. An orientation reads nothing
/// where the earlier datums left both tilts of the feature free, as they do of the first datum.
bool followsItsOwnDatum(Check check, Zone zone, Shape shape, const DatumFrame& frame, std::size_t index,
                        std::optional<std::size_t> ownDatum)
{
    if (!ownDatum || check == Check::Straightness)
        return false;
    if (isOrientation(check)) {
        const Matrix tilts = frame.freedomBefore(*ownDatum).turns * tiltsOf(frame.datums()[*ownDatum]);
        return std::lround(tilts.trace()) == 2;
    }
    return followsAnyPlace(zone, shape, frame, index, carriedByDatum(frame, *ownDatum));
}

/// Whether a zone of location reads the feature's place in some direction of the frame.
bool readsAPlace(Check check, Zone zone, Shape shape, const DatumFrame& frame,
                 std::optional<std::size_t> ownDatum)
{
    for (std::size_t index = 0; index < frame.planeCount(); ++index)
        if ((check != Check::Position || !followsAnyPlace(zone, shape, frame, index, frame.freedom())) &&
            !followsItsOwnDatum(check, zone, shape, frame, index, ownDatum))
            return true;
    return false;
}

bool suitsFrame(Check check, Zone zone, Shape shape, const DatumFrame& frame,
                std::optional<std::size_t> ownDatum)
{
    switch (check) {
    case Check::Straightness: return true;
    case Check::Position:
    case Check::Symmetry:
        return frame.planeCount() >= planesToLocate(zone, shape) &&
               readsAPlace(check, zone, shape, frame, ownDatum);
    case Check::Concentricity:
        return frame.hasAxisOrCentre() && readsAPlace(check, zone, shape, frame, ownDatum);
    default:
        return frame.fixedDirectionCount() > 0 && !lacksSide(check, zone, shape, frame) &&
               !followsItsOwnDatum(check, zone, shape, frame, 0, ownDatum);
    }
}

} // namespace

bool isDefined(Check check, Zone zone, Shape shape, const DatumFrame* frame,
               std::optional<std::size_t> ownDatum)
{
    return suitsShape(check, zone, shape) && (!frame || suitsFrame(check, zone, shape, *frame, ownDatum));
}

void requireDefined(Check check, const Callout& callout, Shape shape, const DatumFrame& frame)
{
    require(isDefined(check, callout.zone, shape, &frame, callout.ownDatum), Error::Reason::Undefined,
            "The zone is not defined for this element and datum system.");
    require(callout.direction < (isOrientation(check) ? frame.fixedDirectionCount() : frame.planeCount()),
            Error::Reason::Undefined, "The datum system has no such direction.");
    require(check != Check::Position ||
                !followsAnyPlace(callout.zone, shape, frame, callout.direction, frame.freedom()),
            Error::Reason::Undefined,
            "The datum system can move the zone onto the element wherever it lies.");
    require(!followsItsOwnDatum(check, callout.zone, shape, frame, callout.direction, callout.ownDatum),
            Error::Reason::Undefined, "The zone moves with the element, which makes the datum system.");
}

} // namespace Metrology
