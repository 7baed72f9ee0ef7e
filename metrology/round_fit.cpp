/*
 * Fits circles, spheres and cylinders in two stages: an algebraic estimate supplies a start, and
 * least squares refines it. A circle or sphere needs one estimate, as its axis is given or absent.
 * A cylinder's axis is unknown, so many are tried on a sample, the best few are refined there, and
 * the winner is refined on all points. Each result passes through converged before it is returned.
 */
#include "metrology/round_fit.h"

#include "metrology/error.h"
#include "metrology/least_squares.h"
#include "metrology/point_cloud.h"

#include <Eigen/Cholesky>

#include <algorithm>

namespace Metrology {
namespace {

constexpr std::size_t SAMPLE_SIZE = 200;
constexpr int SEARCHED_AXES = 100;
constexpr int REFINED_AXES = 8;

/// A cylinder across the hint must have a mean square this many times smaller, beyond rounding.
constexpr double HINT_WEIGHT = 100;
constexpr double ROUNDING = 1e-12;

struct Candidate
{
    Round round;
    double meanSquare;
    // Estimates leave this false, so none can pass converged without being refined.
    bool converged = false;
};

/// The algebraic fit, which needs no start: of a circle about `axis`, or of a sphere if that is zero.
Candidate estimate(const Points& points, const Spread& spread, const Vector& axis)
{
    const Matrix flatten = across(axis);
    Vector moment = Vector::Zero();
    for (const Vector& point : points) {
        const Vector offset = flatten * (point - spread.centroid);
        moment += offset * offset.squaredNorm();
    }
    const Matrix covariance = flatten * spread.covariance * flatten;
    // The flattened covariance is singular along the axis; adding the axis projector makes it
    // solvable and leaves the shift in the plane. For (1,0), (0,1) and (-1,0) the centroid is
    // (0,1/3), the shift (0,-1/3) and the squared radius 8/9 + 1/9 = 1.
    const Vector shift = (covariance + along(axis)).ldlt().solve(moment / (2.0 * points.size()));
    const Round round{spread.centroid + shift, axis, std::sqrt(covariance.trace() + shift.squaredNorm())};

    double sum = 0;
    for (const Vector& point : points)
        sum += std::pow((flatten * (point - round.centre)).norm() - round.radius, 2);
    return {round, sum / points.size()};
}

Candidate refine(const Points& points, const Round& start, const Freedom& freedom)
{
    const Flat core(start.axis.isZero() ? Shape::Point : Shape::Line, start.centre, start.axis);
    const Settled settled = leastSquares(points, core, freedom, Motion::Identity(), start.radius);
    // The solver moves the points and holds the core still, so the inverse pose carries the core
    // back to where the points lie.
    const Motion back = settled.pose.inverse();
    // Projecting the moved centroid puts a cylinder's centre on its axis beside the points, not
    // wherever the start happened to be.
    const Vector centre = back * core.project(settled.pose * centroidOf(points));
    return {{centre, back.linear() * start.axis, settled.offset}, settled.meanSquare, settled.converged};
}

Round converged(const Candidate& candidate)
{
    require(candidate.converged, Error::Reason::NoConvergence, "The fit did not converge.");
    // A nearly flat arc can converge on a centre too far away to compute with.
    requireUsable(candidate.round.centre);
    return candidate.round;
}

/// The best of the estimates about the principal axes and about axes spread over a hemisphere. Those are
/// also tried stretched like the points, since a slender pin shows its circle only from very near its axis.
std::vector<Candidate> cylinderEstimates(const Points& points, const std::optional<Vector>& hint)
{
    const Spread spread = spreadOf(points);
    const Matrix axes = spread.axes();
    // Each column of the product is an axis times its variance, so the root of its norm is the
    // deviation. With deviations 1, 1 and 100, a direction 45° from the long axis is drawn to
    // about 0.6° from it.
    const Matrix stretched = axes * (spread.covariance * axes).colwise().norm().cwiseSqrt().asDiagonal();
    const double goldenAngle = PI * (3 - std::sqrt(5.0));

    std::vector<Candidate> estimates;
    for (const Vector axis : axes.colwise())
        estimates.push_back(estimate(points, spread, axis));
    for (int index = 0; index < SEARCHED_AXES; ++index) {
        // Equal steps in height cut a hemisphere into bands of equal area, so the axes spread
        // evenly. Half is enough, since opposite axes give the same circle.
        const double height = (index + 0.5) / SEARCHED_AXES;
        const double width = std::sqrt(1 - height * height);
        const Vector axis(width * std::cos(index * goldenAngle), width * std::sin(index * goldenAngle),
                          height);
        estimates.push_back(estimate(points, spread, axes * axis));
        estimates.push_back(estimate(points, spread, (stretched * axis).normalized()));
    }
    std::sort(estimates.begin(), estimates.end(),
              [](const Candidate& a, const Candidate& b) { return a.meanSquare < b.meanSquare; });
    estimates.resize(REFINED_AXES);

    // Added after the cut, so the hint is refined however poorly its estimate ranks.
    if (hint)
        estimates.push_back(estimate(points, spread, *hint));
    return estimates;
}

} // namespace

Round fitCircle(const Points& points, const Vector& normal)
{
    return converged(refine(points, estimate(points, spreadOf(points), normal).round, shiftsOnly()));
}

Round fitSphere(const Points& points)
{
    return fitCircle(points, Vector::Zero());
}

Round fitCylinder(const Points& points, const std::optional<Vector>& hint)
{
    const Points sample = sampleOf(points, SAMPLE_SIZE);
    std::vector<Candidate> candidates;
    // Unconverged candidates still compete, since they only supply a start; the last fit alone
    // must converge.
    for (const Candidate& start : cylinderEstimates(sample, hint))
        candidates.push_back(refine(sample, start.round, Freedom()));

    const auto misfit = [&](const Candidate& candidate) {
        const bool acrossHint = hint && !roughlyParallel(*hint, candidate.round.axis);
        // On exact points, mean squares are near zero and their ratio is noise. The added term
        // lets the weight decide: a perfect fit across the hint scores 1e-10, one along it 1e-12.
        return (candidate.meanSquare + ROUNDING) * (acrossHint ? HINT_WEIGHT : 1);
    };
    const auto best =
        std::min_element(candidates.begin(), candidates.end(),
                         [&](const Candidate& a, const Candidate& b) { return misfit(a) < misfit(b); });
    return converged(refine(points, best->round, Freedom()));
}

} // namespace Metrology
