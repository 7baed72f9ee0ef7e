/*
 * Checks raw coordinates and reduces point sets to the figures that fits start from: centroid,
 * covariance, principal axes and a small sample. The checks throw through require, while the
 * statistics take their points as given and need at least one. Spread keeps only centroid and
 * covariance, and solves for variances anew at each call.
 */
#include "metrology/point_cloud.h"

#include "metrology/error.h"

#include <Eigen/Eigenvalues>

#include <random>

namespace Metrology {
namespace {

/// Spread below this part of the greatest spread, or of a millimetre, is only rounding.
constexpr double NO_SPREAD = 1e-5;

} // namespace

void requireUsable(const Vector& point)
{
    // A comparison with NaN is false, so NaN fails here too.
    require((point.array().abs() <= LARGEST_COORDINATE).all(), Error::Reason::Degenerate,
            "A coordinate is huge or not a number.");
}

void requireUsable(const Points& points, std::size_t leastCount)
{
    require(points.size() >= leastCount, Error::Reason::Degenerate, "There are too few points.");
    for (const Vector& point : points)
        requireUsable(point);
}

Vector unit(const Vector& direction)
{
    // The squared length is tested, so a vector of length 1e-160 also fails: its square is
    // subnormal.
    require(std::isnormal(direction.squaredNorm()), Error::Reason::Degenerate,
            "A direction is zero or not a number.");
    return direction.normalized();
}

Vector centroidOf(const Points& points)
{
    Vector sum = Vector::Zero();
    // Summing offsets from the first point keeps rounding in step with the part's size, not its
    // distance from the origin.
    for (const Vector& point : points)
        sum += point - points.front();
    return points.front() + sum / points.size();
}

Matrix eigenvectors(const Matrix& symmetric)
{
    return Eigen::SelfAdjointEigenSolver<Matrix>(symmetric).eigenvectors();
}

Vector Spread::variances() const
{
    return Eigen::SelfAdjointEigenSolver<Matrix>(covariance, Eigen::EigenvaluesOnly).eigenvalues();
}

int Spread::dimensions() const
{
    const Vector variances = this->variances();
    // Variances are squares, so the ratio is squared too. A greatest deviation of 100 mm puts the
    // cutoff at 0.001 mm.
    const double rounding = NO_SPREAD * NO_SPREAD * std::max(variances.z(), 1.0);
    return static_cast<int>((variances.array() > rounding).count());
}

Spread spreadOf(const Points& points)
{
    const Vector centroid = centroidOf(points);
    Matrix sum = Matrix::Zero();
    for (const Vector& point : points) {
        const Vector offset = point - centroid;
        sum.noalias() += offset * offset.transpose();
    }
    // Dividing by the full count makes the trace the mean squared distance from the centroid,
    // which the round fits use for the radius.
    return {centroid, sum / points.size()};
}

Points sampleOf(const Points& points, std::size_t count)
{
    if (points.size() <= count)
        return points;

    // One at random from each stretch: a fixed stride could fall in step with the rows of a scan.
    std::minstd_rand random;
    Points sample;
    for (std::size_t stretch = 0; stretch < count; ++stretch) {
        // With more points than stretches, none is empty, so the remainder below never divides by
        // zero. Ten points in four stretches split at 0, 2, 5, 7 and 10.
        const std::size_t begin = stretch * points.size() / count;
        const std::size_t end = (stretch + 1) * points.size() / count;
        sample.push_back(points[begin + random() % (end - begin)]);
    }
    return sample;
}

Points moved(const Motion& motion, Points points)
{
    for (Vector& point : points)
        point = motion * point;
    return points;
}

} // namespace Metrology
