#pragma once

#include <Eigen/Core>
#include <Eigen/Geometry>

#include <cmath>
#include <vector>

/// Fits, datum frames and tolerance zones on plain points, as docs/geometry.md defines them.
/// Lengths are millimetres and angles radians. Whatever fails throws `Metrology::Error`.
namespace Metrology {

using Vector = Eigen::Vector3d;
using Matrix = Eigen::Matrix3d;
using Motion = Eigen::Isometry3d;
using Points = std::vector<Vector>;

constexpr double PI = 3.14159265358979323846;

/// Axes, centres and section planes that are nearer to each other than this are meant to coincide.
constexpr double SAME_PLACE = 0.5;

/// The projector that keeps the part of a vector along the unit vector `direction`.
inline Matrix along(const Vector& direction)
{
    return direction * direction.transpose();
}

/// The projector that keeps the part of a vector square to the unit vector `direction`.
inline Matrix across(const Vector& direction)
{
    return Matrix::Identity() - along(direction);
}

/// `direction` or its opposite, whichever points the way of `sense`.
inline Vector inSenseOf(const Vector& sense, const Vector& direction)
{
    return direction.dot(sense) < 0 ? Vector(-direction) : direction;
}

/// The angle between the lines of two vectors, whatever their senses, in radians from 0 to π/2.
inline double angleBetweenLines(const Vector& first, const Vector& second)
{
    return std::atan2(first.cross(second).norm(), std::abs(first.dot(second)));
}

/// Whether two unit vectors are nearer to parallel than to square, whatever their senses.
inline bool roughlyParallel(const Vector& first, const Vector& second)
{
    return std::abs(first.dot(second)) > first.cross(second).norm();
}

/// A set of rigid motions, each half given by the projector on its directions. By default, all.
struct Freedom
{
    Matrix shifts = Matrix::Identity();
    Matrix turns = Matrix::Identity();
    Vector pivot = Vector::Zero(); ///< The axes of the turns pass through it.

    int shiftCount() const { return static_cast<int>(std::lround(shifts.trace())); }
    int turnCount() const { return static_cast<int>(std::lround(turns.trace())); }
    int count() const { return shiftCount() + turnCount(); }

    /// For a unit vector that is either among the free directions or square to them, as a frame's are.
    bool shiftsAlong(const Vector& direction) const { return (shifts * direction).norm() > 0.5; }
    bool turnsAbout(const Vector& direction) const { return (turns * direction).norm() > 0.5; }
};

/// Every shift and no turn.
inline Freedom shiftsOnly()
{
    return {Matrix::Identity(), Matrix::Zero()};
}

inline Freedom noFreedom()
{
    return {Matrix::Zero(), Matrix::Zero()};
}

} // namespace Metrology
