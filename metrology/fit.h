#pragma once

#include "metrology/feature.h"

#include <optional>

namespace Metrology {

/// Points in any order, and what is known of the element that they were taken from.
struct Measurement
{
    Shape shape = Shape::Point;
    std::shared_ptr<const Points> points;
    /// Roughly, of any length. Plane and circle: gives the sense. Parallel planes (required): across
    /// the walls. Line: normal of the plane that it lies in.
    std::optional<Vector> normal = std::nullopt;
    /// Roughly, of any length. Line and cylinder: gives the sense of the axis.
    std::optional<Vector> direction = std::nullopt;
    bool inner = false;
};

/// The orthogonal least-squares element. A direction whose sense is not given has its largest
/// coordinate positive. Fails as `Degenerate` where the points do not determine the element.
Feature fit(const Measurement& measurement);

/// The common axis of two cylinders as an exact line, in the sense of the first.
/// Fails as `WrongOrientation` where they are far from coaxial.
Feature commonAxis(const Feature& first, const Feature& second);

/// The common mid-plane of two pairs of parallel planes as an exact plane, in the sense of the first.
/// Fails as `WrongOrientation` where their mid-planes are far from being one.
Feature commonMidPlane(const Feature& first, const Feature& second);

} // namespace Metrology
