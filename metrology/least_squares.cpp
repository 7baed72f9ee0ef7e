/*
 * Moves points by a rigid motion, and if a radius is given changes that too, until their distances
 * from a target are least in mean square. `equationsAt` linearises the distances at the current
 * pose; `leastSquares` solves for a damped step, tries it, and keeps it if the mean square falls.
 */
#include "metrology/least_squares.h"

#include "metrology/moves.h"

#include <Eigen/Cholesky>

namespace Metrology {
namespace {

constexpr int MOST_STEPS = 200;
constexpr double LEAST_DAMPING = 1e-12;

/// A step that promises less than this part of the mean square, or this many mm², is not taken.
constexpr double RELATIVE_GAIN = 1e-13;
constexpr double ABSOLUTE_GAIN = 1e-20;

using Square = Eigen::Matrix<double, UNKNOWNS, UNKNOWNS>;

/// The normal equations, as means over the points.
struct Equations
{
    Square curvature = Square::Zero();
    Unknowns gradient = Unknowns::Zero();
    double meanSquare = 0;
};

Equations equationsAt(const Motion& pose, double offset, const Points& points, const Target& target,
                      const Moves& moves)
{
    Equations sums;
    for (const Vector& point : points) {
        const Vector place = pose * point;
        const Gap gap = target.gapTo(place);
        const Unknowns slopes = moves.slopes(place, gap.gradient);
        const double residual = gap.distance - offset;
        sums.curvature.noalias() += slopes * slopes.transpose();
        sums.gradient += residual * slopes;
        sums.meanSquare += residual * residual;
    }
    const double count = points.size();
    // As means, neither the damping nor the least gains depend on the number of points.
    return {sums.curvature / count, sums.gradient / count, sums.meanSquare / count};
}

} // namespace

Settled leastSquares(const Points& points, const Target& target, const Freedom& freedom, const Motion& start,
                     std::optional<double> radius)
{
    const Moves moves(freedom, radius.has_value(), points, start);
    Motion pose = start;
    double offset = radius.value_or(0);
    Equations equations = equationsAt(pose, offset, points, target, moves);

    // Levenberg-Marquardt. The least damping keeps still the motions that change no distance.
    double damping = LEAST_DAMPING;
    for (int count = 0; count < MOST_STEPS; ++count) {
        const Unknowns step =
            -(equations.curvature + damping * Square::Identity()).ldlt().solve(equations.gradient);
        // With little damping, this product is the fall that the linear model predicts: curvature
        // 4 and gradient 2 give a step of -0.5 and a fall of 1. Rejected steps raise the damping,
        // which shrinks the promise, so a run of them ends here too.
        if (-step.dot(equations.gradient) <= RELATIVE_GAIN * equations.meanSquare + ABSOLUTE_GAIN)
            return {pose, offset, equations.meanSquare, true};

        // The motion goes on the left because the slopes were taken at the points' moved places.
        const Motion trialPose = moves.motion(step) * pose;
        const Equations trial = equationsAt(trialPose, offset + step[OFFSET], points, target, moves);
        // A mean square that is not a number fails this test too, so such a step is dropped.
        if (trial.meanSquare < equations.meanSquare) {
            pose = trialPose;
            offset += step[OFFSET];
            equations = trial;
            damping = std::max(damping / 5, LEAST_DAMPING);
        } else {
            // From 1e-12, one rejection gives 3e-11, and a success after it 6e-12.
            damping *= 30;
        }
    }
    return {pose, offset, equations.meanSquare, false};
}

} // namespace Metrology
