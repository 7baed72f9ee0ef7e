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

/// Whether the frame's free motions can carry a zone of position, through the origin along direction
/// `index`, onto the feature wherever it lies, so that its value is 0 and says nothing of the place.
///
/// The feature leaves the zone in a few ways: at one place for a centre, two for an axis and three for a
/// plane, along a planar zone's normal, either way square to a circular zone's line, or any of three ways
/// from a spherical zone's point. The places lie on the zone where no direction of the frame lines up with
/// them. A free motion moves a place r from the pivot along a way u at (`shifts`·u)·v + (`turns`·(r × u))·ω,
/// and the zone follows the feature wherever it lies if the motions can move the places along all of
/// their ways at once: if those rows are independent.
bool followsAnyPlace(Zone zone, Shape shape, const DatumFrame& frame, std::size_t index)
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

    const Freedom& freedom = frame.freedom();
    Eigen::Matrix<double, Eigen::Dynamic, 6> speeds(places.size() * ways.size(), 6);
    for (std::size_t place = 0; place < places.size(); ++place)
        for (std::size_t way = 0; way < ways.size(); ++way)
            speeds.row(Eigen::Index(place * ways.size() + way)) << (freedom.shifts * ways[way]).transpose(),
                (freedom.turns * places[place].cross(ways[way])).transpose();
    // The places lie millimetres out, so a way that the motions can follow moves at about a unit, far
    // above rounding.
    return Eigen::JacobiSVD<decltype(speeds)>(speeds).singularValues().minCoeff() > 1e-9;
}

/// Whether a zone of position reads the feature's place in some direction of the frame.
bool readsAPlace(Zone zone, Shape shape, const DatumFrame& frame)
{
    for (std::size_t index = 0; index < frame.planeCount(); ++index)
        if (!followsAnyPlace(zone, shape, frame, index))
            return true;
    return false;
}

bool suitsFrame(Check check, Zone zone, Shape shape, const DatumFrame& frame)
{
    switch (check) {
    case Check::Straightness: return true;
    case Check::Position:
        return frame.planeCount() >= planesToLocate(zone, shape) && readsAPlace(zone, shape, frame);
    case Check::Symmetry: return frame.planeCount() >= planesToLocate(zone, shape);
    case Check::Concentricity: return frame.hasAxisOrCentre();
    default: return frame.fixedDirectionCount() > 0 && !lacksSide(check, zone, shape, frame);
    }
}

} // namespace

bool isDefined(Check check, Zone zone, Shape shape, const DatumFrame* frame)
{
    return suitsShape(check, zone, shape) && (!frame || suitsFrame(check, zone, shape, *frame));
}

void requireDefined(Check check, const Callout& callout, Shape shape, const DatumFrame& frame)
{
    require(isDefined(check, callout.zone, shape, &frame), Error::Reason::Undefined,
            "The zone is not defined for this element and datum system.");
    require(callout.direction < (isOrientation(check) ? frame.fixedDirectionCount() : frame.planeCount()),
            Error::Reason::Undefined, "The datum system has no such direction.");
    require(check != Check::Position || !followsAnyPlace(callout.zone, shape, frame, callout.direction),
            Error::Reason::Undefined,
            "The datum system can move the zone onto the element wherever it lies.");
}

} // namespace Metrology
