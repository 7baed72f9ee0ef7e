#include "metrology/narrowest_plane.h"

#include "metrology/error.h"
#include "metrology/point_cloud.h"

#include <Eigen/LU>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Metrology {
namespace {

/// So that ties are settled alike however a part lies, each millimetre by which a tilt moves the farthest
/// point from the fit counts as this much more width. A zone stays where a tilt towards the fit widens it
/// by more.
constexpr double PULL = 1e-9;

/// Zones that are narrower by fewer millimetres are as good: a hundred times what extended precision
/// resolves on the coordinates of a part five metres away.
constexpr double TIE = 1e-13;

/// A zone's width can change by 1e-15 mm over 1e-6 rad, less than doubles resolve on a part's
/// coordinates, so that rounding would decide where a search stops. Widths are worked out in extended
/// precision.
using Real = long double;
using Precise = Eigen::Matrix<Real, 3, 1>;

/// A place on the chart: a normal leans from the fit by these multiples of the chart's ways across.
using Spot = Eigen::Matrix<Real, 2, 1>;

/// Where the pull holds a zone on a crease of its width, a bisection comes this near, and the crease
/// then gives the exact spot.
constexpr double NEAR = 1e-8;

/// How many points nearest each face a search starts from.
constexpr std::size_t FIRST = 8;

constexpr int MOST_ROUNDS = 100;

/// The normals about the fit as a central projection from the sphere shows them: the one at a spot is
/// `fit + across · spot`, scaled to unit length. Unscaled, a zone's width along it is the largest of
/// linear functions of the spot, one for each point on top and each below, and so convex: the search for
/// its least meets no valley but one.
struct Chart
{
    Vector fit;
    Eigen::Matrix<double, 3, 2> across; ///< The ways that the turns allow, or none.

    Vector normalAt(const Spot& spot) const { return (fit + across * spot.cast<double>()).normalized(); }
};

/// The chart about `fit` that shows the normals to which `turns` can turn it.
Chart chartAbout(const Vector& fit, const Matrix& turns)
{
    // A turn ω moves the normal by ω × normal.
    Matrix swings;
    for (int column = 0; column < 3; ++column)
        swings.col(column) = turns.col(column).cross(fit);
    const Matrix swept = swings * swings.transpose();
    const Matrix ways = eigenvectors(swept);

    Chart chart{fit, Eigen::Matrix<double, 3, 2>::Zero()};
    const long count = std::lround(swept.trace());
    for (long way = 0; way < std::min(count, 2L); ++way)
        chart.across.col(way) = ways.col(2 - way);
    return chart;
}

/// A linear function of the spot: how far a point lies along its normal, unscaled, or how far one lies
/// beyond another.
struct Affine
{
    Real value; ///< At the fit.
    Spot slope;

    Real at(const Spot& spot) const { return value + slope.dot(spot); }
};

/// Marks the chart's own rim, which no width moves.
constexpr int RIM = -1;

/// A corner of a convex patch of the chart, and which width bounds the rim from there to the next corner.
struct Corner
{
    Spot spot;
    int bound;
};

/// A convex patch of the chart: its corners in turn, counterclockwise.
using Patch = std::vector<Corner>;

/// The chart reaches normals that lean by up to 45° each way that the turns allow.
Patch wholeChart(const Chart& chart)
{
    if (chart.across.col(1).isZero())
        return {{{-1, 0}, RIM}, {{1, 0}, RIM}};
    return {{{-1, -1}, RIM}, {{1, -1}, RIM}, {{1, 1}, RIM}, {{-1, 1}, RIM}};
}

/// Cuts away the part of `patch` where the width `function`, numbered `bound`, exceeds `width`.
Patch cut(const Patch& patch, const Affine& function, Real width, int bound)
{
    Patch kept;
    for (std::size_t index = 0; index < patch.size(); ++index) {
        const Corner& from = patch[index];
        const Corner& to = patch[(index + 1) % patch.size()];
        const Real over = function.at(from.spot) - width, next = function.at(to.spot) - width;
        if (over <= 0)
            kept.push_back({from.spot, over == 0 && next > 0 ? bound : from.bound});
        if ((over < 0 && next > 0) || (over > 0 && next < 0))
            kept.push_back(
                {from.spot + over / (over - next) * (to.spot - from.spot), over < 0 ? bound : from.bound});
    }
    return kept;
}

/// The spot of a patch nearest the fit, and the widths that bound the patch there: one on an edge, two at a
/// corner.
struct Nearest
{
    Spot spot = Spot::Zero();
    int bound = RIM, other = RIM;
};

Nearest nearestIn(const Patch& patch)
{
    Nearest nearest{patch.front().spot, patch.back().bound, patch.front().bound};
    for (std::size_t index = 0; index < patch.size(); ++index) {
        const Corner& from = patch[index];
        const Spot edge = patch[(index + 1) % patch.size()].spot - from.spot;
        const Real along = edge.squaredNorm() > 0 ? -edge.dot(from.spot) / edge.squaredNorm() : 0;
        if (along <= 0 || along >= 1)
            continue; // A corner, which the edges that meet there have as an end.
        if (const Spot foot = from.spot + along * edge; foot.squaredNorm() < nearest.spot.squaredNorm())
            nearest = {foot, from.bound, from.bound};
    }
    for (std::size_t index = 0; index < patch.size(); ++index)
        if (patch[index].spot.squaredNorm() < nearest.spot.squaredNorm())
            nearest = {patch[index].spot, patch[(index + patch.size() - 1) % patch.size()].bound,
                       patch[index].bound};
    return nearest;
}

/// The points that may lie on either face of a zone, and the widths that each pair of them gives.
class Faces
{
public:
    Faces(std::vector<Affine> top, std::vector<Affine> bottom, Patch whole, Real pull)
        : _top(std::move(top)), _bottom(std::move(bottom)), _whole(std::move(whole)), _pull(pull)
    {
        pair();
    }

    Real widthAt(const Spot& spot) const
    {
        Real largest = -INFINITY;
        for (const Affine& width : _widths)
            largest = std::max(largest, width.at(spot));
        return largest;
    }

    /// Where the zone is no wider than `width`.
    Patch patchWithin(Real width) const
    {
        Patch patch = _whole;
        for (std::size_t bound = 0; bound < _widths.size() && !patch.empty(); ++bound)
            patch = cut(patch, _widths[bound], width, static_cast<int>(bound));
        return patch;
    }

    /// The spot where the width and the pull to the fit, `pull` · |spot|, are least together.
    ///
    /// Of the spots within a width, the one nearest the fit is best. As that width grows, the nearest spot
    /// comes closer, ever more slowly; the best width is where it comes closer by 1 / `pull` for each
    /// millimetre, and it is bisected.
    Spot best() const
    {
        const Real atFit = widthAt(Spot::Zero());
        // While few points are taken in, the width can fall below zero: start below the least it can reach.
        Real low = atFit, high = atFit;
        for (const Affine& width : _widths)
            low = std::min(low, atFit - width.slope.lpNorm<1>());
        bool climbs = false;
        while (true) {
            const Real middle = low + (high - low) / 2;
            if (middle <= low || middle >= high)
                break;
            const Patch patch = patchWithin(middle);
            const bool steep = !patch.empty() && slopeAt(nearestIn(patch)) >= _pull;
            (steep ? high : low) = middle;
            climbs |= !steep && !patch.empty();
        }
        if (climbs) {
            const Nearest nearest = nearestIn(patchWithin(high));
            const auto held = alongCrease(nearest);
            return held && (*held - nearest.spot).norm() < NEAR ? *held : nearest.spot;
        }
        // Of zones that are as narrow but for rounding, the one nearest the fit.
        if (high + TIE >= atFit)
            return Spot::Zero();
        return nearestIn(patchWithin(high + TIE)).spot;
    }

    /// Adds the points that lie beyond the faces at `spot`, of `points`. Returns whether there were any.
    bool takeOutermost(const std::vector<Affine>& points, const Spot& spot)
    {
        Real largest = -INFINITY, smallest = INFINITY;
        const Affine *highest = nullptr, *lowest = nullptr;
        for (const Affine& point : points) {
            const Real height = point.at(spot);
            if (height > largest) {
                largest = height;
                highest = &point;
            }
            if (height < smallest) {
                smallest = height;
                lowest = &point;
            }
        }
        const bool above = std::all_of(_top.begin(), _top.end(),
                                       [&](const Affine& point) { return point.at(spot) < largest; });
        const bool below = std::all_of(_bottom.begin(), _bottom.end(),
                                       [&](const Affine& point) { return point.at(spot) > smallest; });
        if (above)
            _top.push_back(*highest);
        if (below)
            _bottom.push_back(*lowest);
        if (above || below)
            pair();
        return above || below;
    }

private:
    void pair()
    {
        _widths.clear();
        for (const Affine& high : _top)
            for (const Affine& low : _bottom)
                _widths.push_back({high.value - low.value, high.slope - low.slope});
    }

    /// Millimetres of width for each unit by which the nearest spot comes closer to the fit.
    Real slopeAt(const Nearest& nearest) const
    {
        if (nearest.bound == RIM && nearest.other == RIM)
            return INFINITY;
        if (nearest.bound == RIM || nearest.other == RIM || nearest.bound == nearest.other)
            return _widths[std::max(nearest.bound, nearest.other)].slope.norm();
        const Spot& one = _widths[nearest.bound].slope;
        const Spot& other = _widths[nearest.other].slope;
        // At a corner both widths grow alike.
        Eigen::Matrix<Real, 2, 2> rows;
        rows << one.transpose(), other.transpose();
        const Spot move = rows.fullPivLu().solve(Spot::Ones());
        const Real closer = -nearest.spot.normalized().dot(move);
        return closer > 0 ? 1 / closer : INFINITY;
    }

    /// Where the pull holds a corner on the crease between its two widths, if it climbs that crease.
    std::optional<Spot> alongCrease(const Nearest& nearest) const
    {
        if (nearest.bound == RIM || nearest.other == RIM || nearest.bound == nearest.other)
            return std::nullopt;
        const Affine& one = _widths[nearest.bound];
        const Affine& other = _widths[nearest.other];
        const Spot across = one.slope - other.slope;
        const Spot way = Spot(-across.y(), across.x()).normalized();
        const Real rise = one.slope.dot(way);
        if (std::abs(rise) >= _pull || across.isZero())
            return std::nullopt;
        const Spot foot = across * (other.value - one.value) / across.squaredNorm();
        return foot - way * (rise * foot.norm() / std::sqrt(_pull * _pull - rise * rise));
    }

    std::vector<Affine> _top, _bottom;
    std::vector<Affine> _widths;
    Patch _whole;
    Real _pull;
};

} // namespace

Vector narrowestNormal(const Points& points, const Vector& fitted, const Matrix& turns)
{
    const Chart chart = chartAbout(fitted, turns);
    if (chart.across.isZero())
        return fitted;

    Precise centroid = Precise::Zero();
    for (const Vector& point : points)
        centroid += point.cast<Real>();
    centroid /= static_cast<Real>(points.size());

    Real radius = 1;
    std::vector<Affine> lifted;
    lifted.reserve(points.size());
    for (const Vector& point : points) {
        const Precise centred = point.cast<Real>() - centroid;
        lifted.push_back(
            {chart.fit.cast<Real>().dot(centred), chart.across.cast<Real>().transpose() * centred});
        radius = std::max(radius, centred.norm());
    }

    std::vector<Affine> sorted = lifted;
    const auto higher = [](const Affine& one, const Affine& other) { return one.value > other.value; };
    const auto first = static_cast<std::ptrdiff_t>(std::min(FIRST, sorted.size()));
    std::partial_sort(sorted.begin(), sorted.begin() + first, sorted.end(), higher);
    std::vector<Affine> top(sorted.begin(), sorted.begin() + first);
    std::partial_sort(sorted.begin(), sorted.begin() + first, sorted.end(),
                      [&](const Affine& one, const Affine& other) { return higher(other, one); });
    Faces faces(std::move(top), {sorted.begin(), sorted.begin() + first}, wholeChart(chart), PULL * radius);

    for (int round = 0; round < MOST_ROUNDS; ++round) {
        const Spot chosen = faces.best();
        if (faces.takeOutermost(lifted, chosen))
            continue;
        require(chosen.lpNorm<Eigen::Infinity>() < 1, Error::Reason::Degenerate,
                "The points do not lie near a plane.");
        return chart.normalAt(chosen);
    }
    throw Error(Error::Reason::NoConvergence, "The narrowest plane was not found.");
}

} // namespace Metrology
