#include "metrology/smallest_zone.h"

#include "metrology/error.h"
#include "metrology/linear_minimax.h"
#include "metrology/objective.h"
#include "metrology/point_cloud.h"

#include <algorithm>
#include <deque>
#include <set>

namespace Metrology {
namespace {

/// A gain of fewer millimetres than this is none.
constexpr double NO_GAIN = 1e-10;

/// How many points join the shortlist in a round: a share of all, but no fewer than the least.
constexpr std::size_t LEAST_SHORTLIST = 2000;
constexpr std::size_t POINTS_PER_SHORTLISTED = 100;

/// How many points join the linear programme in a step, and how many earlier tangents it keeps.
constexpr std::size_t WORKING_BATCH = 12;
constexpr std::size_t MOST_TANGENTS = 48;

constexpr int MOST_ROUNDS = 100;
constexpr std::size_t MOST_STEPS = 1000;

/// A few points may have to creep along a curved valley. Their steps are cheap, so a search may take this
/// many more, divided by the number of points.
constexpr std::size_t SPARE_STEPS = 200'000;

/// The part of its promised gain that a step must keep for the bound to grow, or not to shrink.
constexpr double TRUSTED = 0.5;
constexpr double DISTRUSTED = 0.1;

/// The first step moves the points by no more than this part of their radius. A long one could leap from
/// the nearest optimum to another, such as a slab that lies across its walls.
constexpr double FIRST_BOUND = 0.005;

/// A second try starts and must end within this multiple of the points' scatter, or an envelope could slip
/// out between them. It is pushed aside by no more than a part of their radius.
constexpr double NEARBY = 16;
constexpr double LONGEST_PUSH = 0.05;
constexpr std::size_t MOST_POINTS_TO_PUSH = 10'000;

/// Where tries end further apart than this, more follow: aslant, along two shifts or two turns at once,
/// because a push along a line of symmetry can balance on the ridge between two optima.
constexpr double SAME_OPTIMUM = 1e-6;
constexpr double SLANT = 0.4;
constexpr std::pair<int, int> PAIRS_OF_UNKNOWNS[] = {{0, 1}, {0, 2}, {1, 2}, {3, 4}, {3, 5}, {4, 5}};

/// A series of linear programmes over the points that have mattered so far. Each step stays within a
/// bound in which the linear model is trusted, and is kept only if it is better for all points.
class Descent
{
public:
    Descent(const Points& points, const Objective& objective, const Freedom& freedom, const Motion& start)
        : _points(points), _objective(objective), _moves(freedom, objective.aim == Aim::Width, points, start),
          _best(objective.measure(points, start)),
          _bound(std::min(_best.size / 2, FIRST_BOUND * _moves.radius()))
    {
        const auto worst = objective.worst(_best.distances, _best.middle, -INFINITE, WORKING_BATCH);
        _working.insert(worst.begin(), worst.end());
    }

    Placement run()
    {
        for (std::size_t count = 0; count < MOST_STEPS + SPARE_STEPS / _points.size(); ++count) {
            // A clearance much wider than the points are has escaped from between them.
            require(_objective.aim != Aim::Clearance || _best.size < 3 * _moves.radius(),
                    Error::Reason::Degenerate, "The points do not surround the element.");
            if (_bound <= NO_GAIN || !advance())
                return _best;
        }
        throw Error(Error::Reason::NoConvergence, "The smallest zone was not found.");
    }

private:
    /// A point's distance as it was at an earlier trial.
    struct Tangent
    {
        std::size_t index;
        Vector place;
        Gap gap;
    };

    /// Tries one step. Returns false if none promises a gain.
    bool advance()
    {
        const std::vector<Linear> excesses = model();
        const Unknowns step = linearMinimax(excesses, _bound);
        double promised = -INFINITE;
        for (const Linear& excess : excesses)
            promised = std::max(promised, excess.at(step));
        const double current = _objective.largestExcess(_best);
        if (current - promised <= NO_GAIN)
            return false;

        Placement trial = _objective.measure(_points, _moves.motion(step) * _best.pose);
        const bool metNewPoints = learnFrom(trial, _best.middle + step[OFFSET], promised);
        const double kept = (current - _objective.largestExcess(trial)) / (current - promised);
        const double length = step.lpNorm<Eigen::Infinity>();
        if (kept > TRUSTED)
            _bound = std::max(_bound, std::min(3 * length, _moves.radius()));
        else if (kept < DISTRUSTED && !metNewPoints)
            _bound = length / 2;
        if (kept > 0)
            _best = std::move(trial);
        return true;
    }

    /// The excesses of the working points as linear functions of a step from the best pose.
    std::vector<Linear> model() const
    {
        std::vector<Linear> excesses;
        const auto add = [&](const Vector& place, const Vector& gradient, double deviation) {
            _objective.addExcess(excesses, {deviation, _moves.slopes(place, gradient)});
        };
        for (std::size_t index : _working) {
            const Vector place = _best.pose * _points[index];
            const Gap gap = _objective.target.gapTo(place);
            add(place, gap.gradient, gap.distance - _best.middle);
        }
        for (const Tangent& tangent : _tangents) {
            const Vector place = _best.pose * _points[tangent.index];
            const double distance = tangent.gap.distance + tangent.gap.gradient.dot(place - tangent.place);
            // One that is not below the true distance adds nothing, or is of a facet left behind.
            if (std::abs(distance) < std::abs(_best.distances[tangent.index]) - 10 * NO_GAIN)
                add(place, tangent.gap.gradient, distance);
        }
        return excesses;
    }

    /// Takes in the points that broke the model's promise. Returns whether any of them is new.
    bool learnFrom(const Placement& trial, double middle, double promised)
    {
        const std::size_t known = _working.size();
        for (std::size_t index :
             _objective.worst(trial.distances, middle, promised + NO_GAIN, WORKING_BATCH)) {
            _working.insert(index);
            // Close to an axis or an edge a distance bends too sharply for one tangent to describe it.
            if (_objective.aim == Aim::Reach) {
                const Vector place = trial.pose * _points[index];
                _tangents.push_back({index, place, _objective.target.gapTo(place)});
            }
        }
        while (_tangents.size() > MOST_TANGENTS)
            _tangents.pop_front();
        return _working.size() > known;
    }

    const Points& _points;
    Objective _objective;
    Moves _moves;
    Placement _best;
    double _bound;
    std::set<std::size_t> _working;
    std::deque<Tangent> _tangents;
};

/// The largest less the smallest unsigned distance.
double scatterOf(const Placement& placement)
{
    const auto [nearest, farthest] =
        std::minmax_element(placement.distances.begin(), placement.distances.end(),
                            [](double a, double b) { return std::abs(a) < std::abs(b); });
    return std::abs(*farthest) - std::abs(*nearest);
}

} // namespace

double Placement::distanceTo(const Placement& other) const
{
    double largest = 0;
    for (std::size_t index = 0; index < distances.size(); ++index)
        largest =
            std::max(largest, std::abs(distances[index] - middle - other.distances[index] + other.middle));
    return largest;
}

Placement smallestZone(const Points& points, const Target& target, Aim aim, const Freedom& freedom,
                       const Motion& start)
{
    const Objective objective{target, aim};
    if (freedom.count() == 0)
        return objective.measure(points, start);

    // A pass over all points is dear, so solve for a shortlist and add to it those that fit it worst.
    // Each round begins afresh, or a tie would stay where the first sample happened to leave it.
    const std::size_t batch = std::max(LEAST_SHORTLIST, points.size() / POINTS_PER_SHORTLISTED);
    Points shortlist = sampleOf(points, batch);
    for (int round = 0; round < MOST_ROUNDS; ++round) {
        const Placement some = Descent(shortlist, objective, freedom, start).run();
        Placement all = objective.measure(points, some.pose);
        if (objective.largestExcess(all) <= objective.largestExcess(some) + NO_GAIN)
            return all;
        for (std::size_t index : objective.worst(all.distances, some.middle, -INFINITE, batch))
            shortlist.push_back(points[index]);
    }
    throw Error(Error::Reason::NoConvergence, "The smallest zone was not found.");
}

std::vector<Placement> optimaNearby(const Points& points, const Target& target, Aim aim,
                                    const Freedom& freedom, const Motion& start)
{
    std::vector<Placement> optima{smallestZone(points, target, aim, freedom, start)};
    if (points.size() > MOST_POINTS_TO_PUSH)
        return optima;

    const Objective objective{target, aim};
    const Placement first = optima.front();
    const Moves moves(freedom, false, points, first.pose);
    const double nearby = NEARBY * scatterOf(first);
    const double push = std::min(nearby, LONGEST_PUSH * moves.radius());
    const auto tryBothWays = [&](const Unknowns& direction) {
        for (const double side : {-push, push}) {
            const Motion aside = moves.motion(side * direction);
            if (aside.matrix().isIdentity())
                continue;
            try {
                Placement other = Descent(points, objective, freedom, aside * first.pose).run();
                if (scatterOf(other) <= nearby)
                    optima.push_back(std::move(other));
            } catch (const Error&) {
                // A try that goes astray takes nothing from the optimum at hand.
            }
        }
    };

    for (int unknown = 0; unknown < OFFSET; ++unknown)
        tryBothWays(Unknowns::Unit(unknown));
    if (std::any_of(optima.begin(), optima.end(),
                    [&](const Placement& other) { return other.distanceTo(first) > SAME_OPTIMUM; }))
        for (const auto& [one, other] : PAIRS_OF_UNKNOWNS)
            for (const double slant : {-SLANT, SLANT})
                tryBothWays(Unknowns::Unit(one) + slant * Unknowns::Unit(other));

    std::stable_sort(optima.begin(), optima.end(), [&](const Placement& a, const Placement& b) {
        return objective.largestExcess(a) < objective.largestExcess(b);
    });
    return optima;
}

} // namespace Metrology
