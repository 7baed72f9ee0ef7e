/*
 * Each check here first refuses a feature of the wrong shape, then passes its points and an ideal
 * plane or axis built from the fit to `smallestZone`, with the freedom that the check allows.
 */
#include "metrology/form.h"

#include "metrology/error.h"
#include "metrology/smallest_zone.h"
#include "metrology/toleranced_points.h"

namespace Metrology {
namespace {

const Points& pointsOf(const Feature& feature, Shape expected)
{
    require(feature.shape == expected, Error::Reason::Undefined,
            "The check is not defined for this element.");
    return measuredPoints(feature);
}

} // namespace

Deviations flatness(const Feature& plane)
{
    Placement zone = smallestZone(pointsOf(plane, Shape::Plane), Flat(plane), Aim::Width, Freedom());
    // With the middle at 0.02, a distance of 0.05 becomes 0.03.
    for (double& distance : zone.distances)
        distance -= zone.middle;
    return {zone.size, std::move(zone.distances)};
}

double roundness(const Feature& circle)
{
    // No turns: a tilted axis would foreshorten the points across it, so an oval could pass for
    // round.
    const Flat axis(Shape::Line, circle.centre, circle.direction);
    return smallestZone(pointsOf(circle, Shape::Circle), axis, Aim::Width, shiftsOnly()).size;
}

double cylindricity(const Feature& cylinder)
{
    return smallestZone(pointsOf(cylinder, Shape::Cylinder), Flat(cylinder), Aim::Width, Freedom()).size;
}

double straightness(const Feature& feature, Zone zone)
{
    require(isDefined(Check::Straightness, zone, feature.shape), Error::Reason::Undefined,
            "The zone is not defined for this element.");
    const auto points = tolerancedPoints(feature, Standard::Iso);
    if (zone == Zone::Circular)
        return smallestZone(*points, Flat(feature), Aim::Reach, Freedom()).size;

    require(!feature.sectionNormal.isZero(), Error::Reason::NoNormal, "The line lies in no known plane.");
    // Its normal is square to the line and within the section: for a line along x and section
    // normal z, it is y. Turning about z alone keeps it there.
    const Flat side(Shape::Plane, feature.centre, feature.sectionNormal.cross(feature.direction));
    return smallestZone(*points, side, Aim::Width, {Matrix::Identity(), along(feature.sectionNormal)}).size;
}

} // namespace Metrology
