#include "metrology/steady_zone.h"

#include "metrology/objective.h"
#include "metrology/pulled_minimax.h"

#include <Eigen/QR>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace Metrology {
namespace {

/// Sizes that differ by fewer millimetres are equally good.
constexpr double TIE = 1e-8;

/// Pulls go on until one gains less than this.
constexpr double STILL = TIE / 2;

/// Points that rest this close to the best are as good: that is the accuracy of every value. Otherwise the
/// optima that the tries happened to find would decide where they end, and a part that is moved could settle
/// elsewhere.
constexpr double CLOSE_ENOUGH = 1e-5;

/// Optima this close to the best may show that a part is symmetric, where only one try found the best.
constexpr double NEARLY_BEST = 1e-5;

/// A spring this much weaker than a pull's holds points to the part of a valley of ties nearest its anchor,
/// and still lets them reach the bottom.
constexpr double WEAK = 0.01;

/// In units of the target's curvature. A shift and a turn together bend a distance by up to 2, so this
/// leaves one optimum.
constexpr double STIFFNESS = 3;

/// Pulls from the fit go on while they gain, as in a long flat valley each moves the points only a little.
constexpr int MOST_PULLS = 200;

/// Each pull magnifies the rounding that tips a symmetric part to one side, so a polish has few.
constexpr int MOST_POLISHING_PULLS = 20;

constexpr std::size_t WORKING_BATCH = 24;
constexpr int MOST_STEPS = 60;
constexpr double NO_STEP = 1e-7;

/// A motion that moves the distances by this part of what the strongest one does moves none.
constexpr double NO_MOTION = 1e-9;

bool ties(const Placement& one, const Placement& other)
{
    return std::abs(one.size - other.size) <= TIE;
}

/// Points that are drawn towards their best zone against a spring.
class Tether
{
public:
    Tether(const Points& points, const Objective& objective, const Freedom& freedom, const Placement& best,
           const Motion& start)
        : _points(points), _objective(objective), _start(start),
          _moves(freedom, objective.aim == Aim::Width, points, start),
          _stiffness(STIFFNESS * std::max(objective.target.curvatureAt(best.size / 2), 1 / _moves.radius()))
    {
        _way[OFFSET] = best.middle;
        learnFrom(best);
    }

    /// Fastens the spring where the points are, and lets them come to rest. Nothing if they do not. All
    /// points are measured only where the working ones rest: they move too little between steps to matter.
    std::optional<Placement> pull() { return pull(_way, _stiffness); }

    /// Lets the points come to rest against a weak spring fastened where `other` places them. Of a valley of
    /// ties they so take the part nearest to it, wherever the tries found the best.
    std::optional<Placement> settleNear(const Placement& other)
    {
        // The step that carries the points to `other`, as their distances show it. Motions that move no
        // distance, as along an axis, are left out.
        const Motion now = pose();
        Eigen::MatrixXd slopes(_points.size(), OFFSET);
        Eigen::VectorXd apart(_points.size());
        for (std::size_t index = 0; index < _points.size(); ++index) {
            const Vector place = now * _points[index];
            const Gap gap = _objective.target.gapTo(place);
            slopes.row(index) = _moves.slopes(place, gap.gradient).head<OFFSET>();
            apart[index] = other.distances[index] - gap.distance;
        }
        Eigen::CompleteOrthogonalDecomposition<Eigen::MatrixXd> solver(slopes.rows(), slopes.cols());
        solver.setThreshold(NO_MOTION);
        Unknowns anchor = _way;
        anchor.head<OFFSET>() += solver.compute(slopes).solve(apart);
        return pull(anchor, WEAK * _stiffness);
    }

    /// From the start.
    const Unknowns& way() const { return _way; }

    /// The points measured at `way`.
    Placement at(const Unknowns& way) const
    {
        return _objective.measure(_points, _moves.motion(way) * _start);
    }

private:
    /// `anchor` is a copy, as it may be where the points start.
    std::optional<Placement> pull(const Unknowns anchor, double stiffness)
    {
        for (int count = 0; count < MOST_STEPS; ++count) {
            const Unknowns step = pulledMinimax(model(), anchor - _way, stiffness);
            if (!step.allFinite())
                break;
            _way += step;
            if (step.norm() > NO_STEP)
                continue;
            Placement placement = _objective.measure(_points, pose());
            if (!learnFrom(placement))
                return placement;
        }
        return std::nullopt;
    }

    Motion pose() const { return _moves.motion(_way) * _start; }

    std::vector<Linear> model() const
    {
        const Motion now = pose();
        std::vector<Linear> excesses;
        for (std::size_t index : _working) {
            const Vector place = now * _points[index];
            const Gap gap = _objective.target.gapTo(place);
            _objective.addExcess(excesses, {gap.distance - _way[OFFSET], _moves.slopes(place, gap.gradient)});
        }
        return excesses;
    }

    /// Takes in the points that exceed most. Returns whether one of them exceeds all the working points.
    bool learnFrom(const Placement& placement)
    {
        const auto excessOf = [&](std::size_t index) {
            return _objective.excess(placement.distances[index] - _way[OFFSET]);
        };
        double working = -INFINITE;
        for (std::size_t index : _working)
            working = std::max(working, excessOf(index));
        bool exceeds = false;
        for (std::size_t index :
             _objective.worst(placement.distances, _way[OFFSET], -INFINITE, WORKING_BATCH))
            exceeds |= _working.insert(index).second && excessOf(index) > working;
        return exceeds;
    }

    const Points& _points;
    Objective _objective;
    Motion _start;
    Moves _moves;
    double _stiffness;
    Unknowns _way = Unknowns::Zero(); ///< From the start; its offset is the middle of the zone.
    std::set<std::size_t> _working;
};

/// Whether two of the better optima tie although they are more than `distance` apart, and lie as far from
/// `middle` as mirror images do.
bool haveMirrorImages(const std::vector<Placement>& optima, const Placement& middle, double distance)
{
    for (const Placement& one : optima)
        for (const Placement& other : optima) {
            if (std::abs(one.size - optima.front().size) > NEARLY_BEST || !ties(one, other))
                continue;
            const double apart = one.distanceTo(other);
            if (apart > distance && std::abs(one.distanceTo(middle) - other.distanceTo(middle)) < apart / 2)
                return true;
        }
    return false;
}

/// `best` at the very bottom of its valley, where the gains are too small for a descent to see.
Placement polished(Tether tether, const Placement& best)
{
    std::optional<Placement> rest = tether.pull();
    for (int count = 1; rest && count < MOST_POLISHING_PULLS; ++count)
        rest = tether.pull();
    return rest && ties(*rest, best) ? *rest : best;
}

} // namespace

Placement steadyZone(const Points& points, const Target& target, Aim aim, const Freedom& freedom,
                     const std::vector<Placement>& optima, const Motion& fitted)
{
    const Objective objective{target, aim};
    const Placement& best = optima.front();

    Tether tether(points, objective, freedom, best, fitted);
    Unknowns way = tether.way();
    double excess = INFINITE, gain = INFINITE;
    std::optional<Placement> central, last;
    for (int count = 0; count < MOST_PULLS; ++count) {
        std::optional<Placement> rest = tether.pull();
        if (!rest)
            break;
        if (!central)
            central = rest;
        const double gained = excess - objective.largestExcess(*rest);
        if (gained < STILL) {
            // Points that stay where they rest either sit between mirror images, where more pulls would only
            // let rounding tip them to one side, or have come as close to the best as pulls can bring them.
            if (std::abs(rest->size - best.size) > CLOSE_ENOUGH) {
                last = std::move(rest);
                break;
            }
            // They stop between the last two rests, where the gains, falling at a steady ratio, reach
            // `STILL`. So a part that is moved does not stop a whole pull earlier or later. A pull that loses
            // counts as gaining little.
            if (gain == INFINITE || (tether.way() - way).norm() <= NO_STEP)
                return std::move(*rest);
            const double part = std::log(gain / STILL) / std::log(gain / std::max(gained, STILL / 1e4));
            return tether.at(way + part * (tether.way() - way));
        }
        way = tether.way();
        excess = objective.largestExcess(*rest);
        gain = gained;
        last = std::move(rest);
    }
    if (central && haveMirrorImages(optima, *central, central->distanceTo(best) / 2))
        return std::move(*central);
    // The pulls have not reached the best valley. Of that, the points take the part nearest where they
    // stopped.
    if (last) {
        std::optional<Placement> settled =
            Tether(points, objective, freedom, best, best.pose).settleNear(*last);
        if (settled && std::abs(settled->size - best.size) <= CLOSE_ENOUGH)
            return std::move(*settled);
    }
    return polished({points, objective, freedom, best, best.pose}, best);
}

} // namespace Metrology
