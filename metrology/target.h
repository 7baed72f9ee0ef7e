#pragma once

#include "metrology/feature.h"

namespace Metrology {

/// A distance, and the unit vector along which it grows.
struct Gap
{
    double distance;
    Vector gradient;
};

/// Ideal geometry that points are measured against.
class Target
{
public:
    virtual ~Target() = default;

    /// From the target to `point`; signed where the target has two sides.
    virtual Gap gapTo(const Vector& point) const = 0;

    /// Of the surface at `distance` from the target, per millimetre; facets count as flat.
    virtual double curvatureAt(double /*distance*/) const { return 0; }
};

/// A centre, an axis or a plane. A plane's distances are positive on the side of its normal.
class Flat final : public Target
{
public:
    /// As a feature of `shape` is located; `direction` is its unit axis or normal.
    Flat(Shape shape, const Vector& point, const Vector& direction = Vector::Zero());
    explicit Flat(const Feature& feature) : Flat(feature.shape, feature.centre, feature.direction) {}

    Gap gapTo(const Vector& point) const override;
    double curvatureAt(double distance) const override { return _is_plane ? 0 : 1 / distance; }

    /// The nearest place to `point`.
    Vector project(const Vector& point) const { return point - _across * (point - _point); }

    /// The projector on the directions that lead away from it.
    const Matrix& across() const { return _across; }

private:
    bool _is_plane;
    Vector _point;
    Vector _direction;
    Matrix _across;
};

} // namespace Metrology
