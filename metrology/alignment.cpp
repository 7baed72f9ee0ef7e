#include "metrology/alignment.h"

#include "metrology/least_squares.h"
#include "metrology/point_cloud.h"
#include "metrology/smallest_zone.h"

#include <algorithm>

namespace Metrology {
namespace {

constexpr std::size_t SAMPLE_SIZE = 64;
constexpr int SPINS = 12;

/// Turns that fit alike to this many millimetres have settled in the same place, or in its mirror image.
constexpr double SAME_FIT = 1e-6;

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

/// The turns of `start`, each shifted towards `centre` and settled by least squares; the best first.
std::vector<Settled> settledTurns(const Points& points, const Target& target, const Vector& centre,
                                  const Freedom& freedom, const Motion& start)
{
    const Points sample = moved(start, sampleOf(points, SAMPLE_SIZE));
    const Spread spread = spreadOf(sample);

    std::vector<Settled> turns;
    for (const Matrix& rotation : rotationsWithin(freedom, spread.axes().col(0))) {
        Motion pose = Motion::Identity();
        pose.translate(freedom.pivot).rotate(rotation).translate(-freedom.pivot);
        pose.pretranslate(freedom.shifts * (centre - pose * spread.centroid));
        turns.push_back(leastSquares(sample, target, freedom, pose));
    }
    std::stable_sort(turns.begin(), turns.end(),
                     [](const Settled& a, const Settled& b) { return a.meanSquare < b.meanSquare; });
    return turns;
}

} // namespace

Motion searchStart(const Points& points, const Target& target, const Vector& centre, const Freedom& freedom,
                   const Motion& start)
{
    return settledTurns(points, target, centre, freedom, start).front().pose * start;
}

double leastReach(const Points& points, const Target& target, const Vector& centre, const Freedom& freedom)
{
    const auto zoneFrom = [&](const Settled& turn) {
        return smallestZone(points, target, Aim::Reach, freedom, turn.pose).size;
    };
    // No zone near a turn is narrower than twice its root mean square.
    const auto boundOf = [](const Settled& turn) { return 2 * std::sqrt(turn.meanSquare); };

    const std::vector<Settled> turns = settledTurns(points, target, centre, freedom, Motion::Identity());
    double least = zoneFrom(turns.front()), tried = boundOf(turns.front());
    for (const Settled& turn : turns) {
        if (turn.converged && boundOf(turn) > tried + SAME_FIT && boundOf(turn) < least) {
            least = std::min(least, zoneFrom(turn));
            tried = boundOf(turn);
        }
    }
    return least;
}

} // namespace Metrology
