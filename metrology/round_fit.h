#pragma once

#include "metrology/geometry.h"

#include <optional>

namespace Metrology {

/// A least-squares circle, sphere or cylinder.
struct Round
{
    Vector centre; ///< Of a circle or cylinder: where the axis is nearest to the centroid.
    Vector axis;   ///< Zero for a sphere.
    double radius;
};

// The points must be usable and span enough dimensions. Each fails as `NoConvergence`.

/// The circle of the points as seen along the unit vector `normal`.
Round fitCircle(const Points& points, const Vector& normal);

Round fitSphere(const Points& points);

/// Of cylinders that fit about equally well, one along the unit vector `hint` is preferred.
Round fitCylinder(const Points& points, const std::optional<Vector>& hint);

} // namespace Metrology
