#pragma once

#include "metrology/geometry.h"

namespace Metrology {

/// What a solver varies: up to six motions, then an offset that is taken from every distance.
constexpr int UNKNOWNS = 7;
constexpr int OFFSET = UNKNOWNS - 1;
using Unknowns = Eigen::Matrix<double, UNKNOWNS, 1>;

/// A linear function of the unknowns.
struct Linear
{
    double value; ///< At zero.
    Unknowns slopes;

    double at(const Unknowns& step) const { return value + slopes.dot(step); }
};

/// Gives the motions of a `Freedom` as numbers, scaled so that a unit of each moves the points by about
/// a millimetre. Unknowns that the freedom does not have get no slope and move nothing.
class Moves
{
public:
    /// For `points` as they lie at `pose`.
    Moves(const Freedom& freedom, bool freeOffset, const Points& points, const Motion& pose);

    /// How a distance that grows along `gradient` at `place` changes with each unknown.
    Unknowns slopes(const Vector& place, const Vector& gradient) const;

    /// The motion of a step. It is exactly one of the freedom's, however large the step.
    Motion motion(const Unknowns& step) const;

    /// The largest distance of a point from the centroid, but at least a millimetre.
    double radius() const { return _radius; }

private:
    Vector _centre;
    double _radius = 1;
    Matrix _shifts;      ///< Column i: the shift of unknown i.
    Matrix _turns;       ///< Column i: the turn of unknown 3 + i, as axis × angle.
    Matrix _turn_shifts; ///< Column i: how that turn carries the centre along.
    bool _free_offset;
};

} // namespace Metrology
