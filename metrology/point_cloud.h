#pragma once

#include "metrology/geometry.h"

namespace Metrology {

/// The largest magnitude of a coordinate that the geometry computes with, in millimetres: 10 km. Each
/// coordinate is taken alone, so a point may lie up to sqrt(3) times as far from the origin.
constexpr double LARGEST_COORDINATE = 1e7;

/// Fails as `Degenerate` unless every coordinate is finite and within ±LARGEST_COORDINATE, small enough
/// to compute with exactly.
void requireUsable(const Vector& point);

/// The same for at least `leastCount` points.
void requireUsable(const Points& points, std::size_t leastCount = 1);

/// `direction` at unit length. Fails as `Degenerate` if it is zero or not finite.
Vector unit(const Vector& direction);

Vector centroidOf(const Points& points);

/// The unit eigenvectors of a symmetric matrix as columns, by rising eigenvalue.
Matrix eigenvectors(const Matrix& symmetric);

/// How points lie about their centroid.
struct Spread
{
    Vector centroid;
    Matrix covariance;

    /// The principal axes as columns, from the least spread to the greatest.
    Matrix axes() const { return eigenvectors(covariance); }

    /// The variances along the principal axes, rising.
    Vector variances() const;

    /// The standard deviations along the principal axes, rising.
    Vector deviations() const { return variances().cwiseMax(0).cwiseSqrt(); }

    /// 0 for coincident points, 1 for collinear ones, 2 for coplanar ones, else 3.
    int dimensions() const;
};

Spread spreadOf(const Points& points);

/// All points if there are no more than `count`, else `count` of them, scattered but always the same.
Points sampleOf(const Points& points, std::size_t count);

Points moved(const Motion& motion, Points points);

} // namespace Metrology
