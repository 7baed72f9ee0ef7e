#include "metrology/alignment.h"

#include "metrology/least_squares.h"
#include "metrology/point_cloud.h"

#include <limits>

namespace Metrology {
namespace {

constexpr std::size_t SAMPLE_SIZE = 64;
constexpr int SPINS = 12;

/// Rotations spread over those that `freedom` allows. Where all are, they spin the points about their
/// `normal` and then point that to each side of a cube.
std::vector<Matrix> rotationsWithin(const Freedom& freedom, const Vector& normal)
{
    if (freedom.turnCount() == 0)
        return {Matrix::Identity()};

    Vector axis = eigenvectors(freedom.turns).col(2);
    std::vector<Eigen::AngleAxisd> tips{Eigen::AngleAxisd::Identity()};
    if (freedom.turnCount() == 3) {
        axis = normal;
        const Vector side = axis.unitOrthogonal();
        const Vector front = axis.cross(side);
        tips.insert(tips.end(),
                    {{PI / 2, side}, {-PI / 2, side}, {PI / 2, front}, {-PI / 2, front}, {PI, side}});
    }

    std::vector<Matrix> rotations;
    for (const Eigen::AngleAxisd& tip : tips)
        for (int spin = 0; spin < SPINS; ++spin)
            rotations.push_back(tip.matrix() * Eigen::AngleAxisd(2 * PI * spin / SPINS, axis).matrix());
    return rotations;
}

} // namespace

Motion searchStart(const Points& points, const Target& target, const Vector& centre, const Freedom& freedom,
                   const Motion& start)
{
    const Points sample = moved(start, sampleOf(points, SAMPLE_SIZE));
    const Spread spread = spreadOf(sample);

    Settled best{Motion::Identity(), 0, std::numeric_limits<double>::infinity(), false};
    for (const Matrix& rotation : rotationsWithin(freedom, spread.axes().col(0))) {
        Motion pose = Motion::Identity();
        pose.translate(freedom.pivot).rotate(rotation).translate(-freedom.pivot);
        pose.pretranslate(freedom.shifts * (centre - pose * spread.centroid));
        const Settled settled = leastSquares(sample, target, freedom, pose);
        if (settled.meanSquare < best.meanSquare)
            best = settled;
    }
    return best.pose * start;
}

} // namespace Metrology
