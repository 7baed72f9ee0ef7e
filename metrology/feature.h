#pragma once

#include "metrology/geometry.h"

#include <memory>

namespace Metrology {

enum class Shape { Point, Line, Plane, Circle, Sphere, Cylinder, ParallelPlanes };

/// Whether the shape is located by a centre, by an axis or by a (mid-)plane; exactly one holds.
bool isCentred(Shape shape);
bool isAxial(Shape shape);
bool isPlanar(Shape shape);

/// Whether the shape has a diameter or a width.
bool hasSize(Shape shape);

/// An ideal element and the points that it was fitted to. Copies share the points.
struct Feature
{
    Shape shape = Shape::Point;
    std::shared_ptr<const Points> points;  ///< Null for an exact feature, which serves only as a datum.
    Vector centre = Vector::Zero();        ///< On the axis or (mid-)plane, amid the points.
    Vector direction = Vector::Zero();     ///< Unit axis or normal; zero for a point and a sphere.
    Vector sectionNormal = Vector::Zero(); ///< Of a line: unit normal of the plane it lies in, else zero.
    double size = 0;                       ///< Diameter or width.
    bool inner = false;                    ///< A bore or a slot.
    /// How far the scatter of its points could turn its axis or normal, in radians: their scatter about it
    /// over their spread along it. Zero for an exact feature and for one that has no direction.
    double play = 0;
};

/// The exact plane through `point`; `normal` may have any length but zero.
Feature exactPlane(const Vector& point, const Vector& normal);

/// The exact line from `from` towards `to`, which must differ; its centre is halfway.
Feature exactLine(const Vector& from, const Vector& to);

/// The feature's points. An exact feature has none, and is refused as `Undefined`.
const Points& measuredPoints(const Feature& feature);

/// The feature's points, each moved to the nearest place on its centre, axis or (mid-)plane.
Points projectedPoints(const Feature& feature);

/// The smallest box that holds the feature's points and whose own centre is the feature's.
Eigen::AlignedBox3d boundingBox(const Feature& feature);

} // namespace Metrology
