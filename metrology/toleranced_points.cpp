/*
 * Picks the points that represent a feature: its measured points, its centre, projected points, or
 * points on a cylinder's axis. For a cylinder, `Iso` sorts the heights along the axis, cuts them
 * into sections and fits a circle to each, while other standards take just the two ends of an
 * axis.
 */
#include "metrology/toleranced_points.h"

#include "metrology/envelope.h"
#include "metrology/error.h"
#include "metrology/point_cloud.h"
#include "metrology/round_fit.h"
#include "metrology/target.h"

#include <algorithm>

namespace Metrology {
namespace {

constexpr int SLICES = 10;
constexpr std::size_t POINTS_OF_A_CIRCLE = 3;

/// Rings are at least this many times their own thickness apart, and thinner than this part of the diameter.
constexpr double LEAST_RING_SPACING = 4;
constexpr double THICKEST_RING = 0.1;

/// The gaps that may part rings are sought down to the cylinder's length, halved this often.
constexpr int MOST_HALVINGS = 13;

/// Heights along the axis, in rising order.
using Heights = std::vector<double>;

Heights heightsOf(const Feature& cylinder)
{
    Heights heights;
    for (const Vector& point : measuredPoints(cylinder))
        heights.push_back(cylinder.direction.dot(point - cylinder.centre));
    std::sort(heights.begin(), heights.end());
    return heights;
}

/// The middles of all gaps wider than `gap`, if what lies between them is rings; else none.
Heights cutsBetweenRings(const Heights& heights, double diameter, double gap)
{
    Heights cuts;
    double thickest = 0, narrowestGap = heights.back() - heights.front();
    for (auto first = heights.begin(); first != heights.end();) {
        // `adjacent_find` stops at the last height before a gap, so `end` is one past the ring.
        // With heights 0, 0.1, 0.2, 10, 10.1, 10.2 and a `gap` of 1, the first ring ends at 0.2
        // and the cut falls at 5.1.
        const auto beforeGap =
            std::adjacent_find(first, heights.end(), [&](double a, double b) { return b - a > gap; });
        const auto end = beforeGap == heights.end() ? beforeGap : beforeGap + 1;
        // One group too small for a circle rejects this `gap` altogether, as when evenly spread
        // points fall apart into single ones.
        if (static_cast<std::size_t>(end - first) < POINTS_OF_A_CIRCLE)
            return {};
        thickest = std::max(thickest, end[-1] - *first);
        if (end != heights.end()) {
            narrowestGap = std::min(narrowestGap, *end - end[-1]);
            cuts.push_back((*end + end[-1]) / 2);
        }
        first = end;
    }
    // In the example above the rings are 0.2 thick and 9.8 apart, so they pass if the diameter is
    // at least 2.
    return thickest <= std::min(narrowestGap / LEAST_RING_SPACING, THICKEST_RING * diameter) ? cuts
                                                                                             : Heights();
}

/// Where one cross-section ends and the next begins: between the finest rings, else in equal slices.
Heights cutsBetweenSections(const Feature& cylinder)
{
    const Heights heights = heightsOf(cylinder);
    const double length = heights.back() - heights.front();
    // The threshold doubles from 1/8192 of the length to half of it, and the first that yields
    // rings wins, so the order makes the division the finest.
    for (int halvings = MOST_HALVINGS; halvings > 0; --halvings)
        if (Heights cuts = cutsBetweenRings(heights, cylinder.size, std::ldexp(length, -halvings));
            !cuts.empty())
            return cuts;

    Heights cuts;
    for (int slice = 1; slice < SLICES; ++slice)
        cuts.push_back(heights.front() + slice * length / SLICES);
    return cuts;
}

Points sectionCentres(const Feature& cylinder)
{
    const Heights cuts = cutsBetweenSections(cylinder);
    std::vector<Points> sections(cuts.size() + 1);
    for (const Vector& point : *cylinder.points) {
        const double height = cylinder.direction.dot(point - cylinder.centre);
        // The number of cuts at or below the height is the section's index; a point exactly on a
        // cut joins the section above it.
        sections[std::upper_bound(cuts.begin(), cuts.end(), height) - cuts.begin()].push_back(point);
    }

    const Matrix flatten = across(cylinder.direction);
    Points centres;
    for (const Points& section : sections) {
        if (section.size() < POINTS_OF_A_CIRCLE)
            continue;
        Spread seen = spreadOf(section);
        // Without its part along the axis, the spread shows whether the points still span a plane
        // when seen end-on. A section whose points then fall on one line is skipped, as no circle
        // fits it.
        seen.covariance = flatten * seen.covariance * flatten;
        if (seen.dimensions() == 2)
            centres.push_back(fitCircle(section, cylinder.direction).centre);
    }
    // Skipped sections are tolerated as long as two centres remain, the fewest that give a
    // direction.
    require(centres.size() >= 2, Error::Reason::Degenerate,
            "The cylinder has too few points for cross-sections.");
    return centres;
}

Points axisEnds(const Feature& cylinder)
{
    const Points& points = measuredPoints(cylinder);
    // Compares heights along the axis, so the extremes are the outermost measured points, whose
    // projections bound the axis.
    const auto [lowest, highest] =
        std::minmax_element(points.begin(), points.end(), [&](const Vector& a, const Vector& b) {
            return cylinder.direction.dot(a - b) < 0;
        });
    const Flat axis(cylinder);
    return {axis.project(*lowest), axis.project(*highest)};
}

Points derivedPoints(const Feature& feature, Standard standard)
{
    if (isCentred(feature.shape))
        return {feature.centre};
    if (feature.shape != Shape::Cylinder)
        return projectedPoints(feature);
    if (standard == Standard::Iso)
        return sectionCentres(feature);
    return axisEnds(standard == Standard::Asme ? envelope(feature, Envelope::Mating) : feature);
}

} // namespace

std::shared_ptr<const Points> tolerancedPoints(const Feature& feature, Standard standard)
{
    const bool asMeasured =
        (feature.shape == Shape::Plane || feature.shape == Shape::Line) && standard != Standard::Geometry;
    // A plane or line without points of its own goes on to `projectedPoints`.
    if (asMeasured && feature.points)
        return feature.points;
    return std::make_shared<const Points>(derivedPoints(feature, standard));
}

} // namespace Metrology
