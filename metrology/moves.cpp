#include "metrology/moves.h"

#include "metrology/point_cloud.h"

namespace Metrology {
namespace {

/// The matrix that does `vector` × .
Matrix crossMatrix(const Vector& vector)
{
    return Matrix::Identity().rowwise().cross(vector.transpose());
}

/// Square unit columns that span what `projector` keeps; the rest are zero. They follow the points' own
/// axes, so that a solver takes the same path, and settles a tie alike, however the part lies.
Matrix basisOf(const Matrix& projector, const Matrix& covariance)
{
    return projector * eigenvectors(projector * (covariance + Matrix::Identity()) * projector);
}

} // namespace

Moves::Moves(const Freedom& freedom, bool freeOffset, const Points& points, const Motion& pose)
    : _free_offset(freeOffset)
{
    const Spread spread = spreadOf(points);
    for (const Vector& point : points)
        _radius = std::max(_radius, (point - spread.centroid).norm());
    _centre = pose * spread.centroid;

    const Matrix covariance = pose.linear() * spread.covariance * pose.linear().transpose();
    _shifts = basisOf(freedom.shifts, covariance);
    _turns = basisOf(freedom.turns, covariance);

    // Free shifts undo a turn's leverage, so that it acts about the points and not a distant pivot.
    _turn_shifts = (Matrix::Identity() - freedom.shifts) * crossMatrix(freedom.pivot - _centre) * _turns;
    for (int turn = 0; turn < 3; ++turn) {
        const double lever = _radius + _turn_shifts.col(turn).norm();
        _turns.col(turn) /= lever;
        _turn_shifts.col(turn) /= lever;
    }
}

Unknowns Moves::slopes(const Vector& place, const Vector& gradient) const
{
    Unknowns slopes;
    slopes.head<3>() = _shifts.transpose() * gradient;
    slopes.segment<3>(3) =
        _turns.transpose() * (place - _centre).cross(gradient) + _turn_shifts.transpose() * gradient;
    slopes[OFFSET] = _free_offset ? -1 : 0;
    return slopes;
}

Motion Moves::motion(const Unknowns& step) const
{
    // The Cayley transform: unlike a turn followed by a shift, it leaves the pivot exactly in place.
    const Vector turn = step.segment<3>(3);
    const Matrix half = crossMatrix(_turns * turn) / 2;
    const Matrix inverse = (Matrix::Identity() - half).inverse();

    Motion motion = Motion::Identity();
    motion.linear() = inverse * (Matrix::Identity() + half);
    motion.translation() =
        inverse * (_shifts * step.head<3>() + _turn_shifts * turn) + _centre - motion.linear() * _centre;
    return motion;
}

} // namespace Metrology
