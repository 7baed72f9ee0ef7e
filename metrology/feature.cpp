/*
 * Sorts shapes by what locates them, builds exact planes and lines, and derives points and boxes
 * from features. `projectedPoints` takes its points through `measuredPoints` and so refuses an
 * exact feature, whereas `boundingBox` accepts one.
 */
#include "metrology/feature.h"

#include "metrology/error.h"
#include "metrology/point_cloud.h"
#include "metrology/target.h"

namespace Metrology {

bool isCentred(Shape shape)
{
    return shape == Shape::Point || shape == Shape::Circle || shape == Shape::Sphere;
}

bool isAxial(Shape shape)
{
    return shape == Shape::Line || shape == Shape::Cylinder;
}

bool isPlanar(Shape shape)
{
    return shape == Shape::Plane || shape == Shape::ParallelPlanes;
}

bool hasSize(Shape shape)
{
    return shape != Shape::Point && shape != Shape::Line && shape != Shape::Plane;
}

Feature exactPlane(const Vector& point, const Vector& normal)
{
    requireUsable(point);
    return {Shape::Plane, nullptr, point, unit(normal)};
}

Feature exactLine(const Vector& from, const Vector& to)
{
    requireUsable(Points{from, to});
    // Two measured centres so near each other are meant to coincide, and their noise would turn the line.
    require((to - from).norm() > SAME_PLACE, Error::Reason::Degenerate, "The two points lie at one place.");
    return {Shape::Line, nullptr, (from + to) / 2, unit(to - from)};
}

const Points& measuredPoints(const Feature& feature)
{
    require(feature.points != nullptr, Error::Reason::Undefined, "An exact element has no points to check.");
    // The reference lasts only as long as some copy of the feature holds the points.
    return *feature.points;
}

Points projectedPoints(const Feature& feature)
{
    const Flat flat(feature);
    // A copy, because other features may share the points.
    Points points = measuredPoints(feature);
    for (Vector& point : points)
        point = flat.project(point);
    return points;
}

// Each axis reaches equally far both ways: with the centre at 0 and points from −1 to 3, the box
// runs from −3 to 3. For an exact feature it shrinks to the centre.
Eigen::AlignedBox3d boundingBox(const Feature& feature)
{
    Vector reach = Vector::Zero();
    if (feature.points)
        for (const Vector& point : *feature.points)
            reach = reach.cwiseMax((point - feature.centre).cwiseAbs());
    return {feature.centre - reach, feature.centre + reach};
}

} // namespace Metrology
