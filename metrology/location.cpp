#include "metrology/location.h"

#include "metrology/alignment.h"
#include "metrology/error.h"
#include "metrology/point_cloud.h"
#include "metrology/readings.h"
#include "metrology/smallest_zone.h"
#include "metrology/toleranced_points.h"

namespace Metrology {
namespace {

/// The zone centred on a point, line or plane of the frame.
double zoneAbout(Shape shape, const Vector& point, const Vector& direction, const Feature& feature,
                 const DatumFrame& frame, Standard standard)
{
    const auto points = tolerancedPoints(feature, standard);
    const Flat ideal(shape, point, direction);
    if (frame.turnsInPlace())
        return leastReach(*points, ideal, point, frame.freedom());
    return smallestZone(*points, ideal, Aim::Reach, frame.freedom()).size;
}

double planarZone(const Vector& point, const Vector& normal, const Feature& feature, const DatumFrame& frame,
                  Standard standard)
{
    require(!frame.freedom().shiftsAlong(normal), Error::Reason::Undefined,
            "The datum system locates nothing along this direction.");
    return zoneAbout(Shape::Plane, point, normal, feature, frame, standard);
}

/// The index of the direction that a circular zone of position runs along. In a frame of two planes, where
/// the feature's axis lies as near their intersection as the chosen direction within its play, the noise
/// would choose: a `TieError`.
std::size_t axisIndex(const Feature& feature, const DatumFrame& frame, std::size_t chosen)
{
    if (frame.planeCount() != 2)
        return chosen;
    const std::vector<Reading> readings = {{chosen, frame.direction(chosen).vector},
                                           {2, frame.direction(2).vector}};
    return nearestReading(ReadingTie::Kind::Along, feature.direction, feature.play, readings).direction;
}

/// The true position as a point. The positions that the zone does not read are left out.
Vector truePoint(const DatumFrame& frame, const Vector& truePosition, Zone zone, std::size_t zoneIndex)
{
    Vector point = frame.origin();
    for (std::size_t index = 0; index < frame.planeCount(); ++index)
        if (zone == Zone::Spherical || (zone == Zone::Planar) == (index == zoneIndex))
            point += truePosition[index] * frame.direction(index).vector;
    requireUsable(point);
    return point;
}

/// Concentricity in a frame that is nothing but a centre. A line through that could turn to meet any
/// other centre, so a circle is measured within its plane and a sphere in space.
double zoneAboutCentre(const Feature& feature, const DatumFrame& frame, Standard standard)
{
    if (feature.shape == Shape::Cylinder)
        return zoneAbout(Shape::Line, frame.origin(), feature.direction, feature, frame, standard);
    return 2 * (across(feature.direction) * (feature.centre - frame.origin())).norm();
}

} // namespace

double position(const Feature& feature, const DatumFrame& frame, const Callout& callout,
                const Vector& truePosition)
{
    requireDefined(Check::Position, callout, feature.shape, frame);
    const bool circular = callout.zone == Zone::Circular;
    const std::size_t index = circular ? axisIndex(feature, frame, callout.direction) : callout.direction;
    const Vector point = truePoint(frame, truePosition, callout.zone, index);
    const Vector direction = frame.direction(index).vector;
    if (callout.zone == Zone::Planar)
        return planarZone(point, direction, feature, frame, callout.standard);
    return zoneAbout(circular ? Shape::Line : Shape::Point, point, direction, feature, frame,
                     callout.standard);
}

double concentricity(const Feature& feature, const DatumFrame& frame, const Callout& callout)
{
    requireDefined(Check::Concentricity, callout, feature.shape, frame);
    if (frame.fixedDirectionCount() == 0)
        return zoneAboutCentre(feature, frame, callout.standard);

    const Vector direction = frame.direction(callout.direction).vector;
    if (callout.direction < frame.fixedDirectionCount())
        for (const Feature& datum : frame.datums())
            if (isCentred(datum.shape) ||
                (isAxial(datum.shape) && roughlyParallel(datum.direction, direction)))
                return zoneAbout(Shape::Line, datum.centre, direction, feature, frame, callout.standard);
    throw Error(Error::Reason::Undefined, "No datum axis runs along this direction.");
}

double symmetry(const Feature& feature, const DatumFrame& frame, const Callout& callout)
{
    requireDefined(Check::Symmetry, callout, feature.shape, frame);
    Vector normal = frame.direction(callout.direction).vector;
    if (frame.turnsInPlace() && frame.freedom().turnsAbout(normal) &&
        !roughlyParallel(normal, feature.direction))
        normal = unit(across(normal) * feature.direction);
    return planarZone(frame.origin(), normal, feature, frame, callout.standard);
}

} // namespace Metrology
