#include "metrology/deviations.h"

#include "metrology/error.h"
#include "metrology/point_cloud.h"
#include "metrology/search_tree.h"

#include <boost/iterator/function_output_iterator.hpp>

#include <algorithm>
#include <limits>

namespace Metrology {
namespace {

using Sample = std::pair<Vector, double>;
using Tree = SearchTree<Sample, 32>;

/// The highest less the lowest deviation within `radius` of any place in `box`.
double rangeAround(const Eigen::AlignedBox3d& box, double radius, const Tree& tree)
{
    double lowest = std::numeric_limits<double>::infinity(), highest = -lowest;
    const auto visit = [&](const Sample& sample) {
        const Vector nearest = sample.first.cwiseMax(box.min()).cwiseMin(box.max());
        if ((sample.first - nearest).squaredNorm() <= radius * radius) {
            lowest = std::min(lowest, sample.second);
            highest = std::max(highest, sample.second);
        }
    };
    const Box around(box.min().array() - radius, box.max().array() + radius);
    tree.query(boost::geometry::index::intersects(around), boost::make_function_output_iterator(visit));
    return highest - lowest;
}

/// Whether any sample has another within `radius`, by the distance that `rangeAround` takes.
bool anyHasNeighbour(const std::vector<Sample>& samples, double radius, const Tree& tree)
{
    // The nearest two to a sample are itself, or one that lies where it does, and the nearest other.
    std::vector<Sample> nearest;
    for (const Sample& sample : samples) {
        nearest.clear();
        tree.query(boost::geometry::index::nearest(sample.first, 2), std::back_inserter(nearest));
        if (nearest.size() == 2 &&
            std::max((nearest[0].first - sample.first).squaredNorm(),
                     (nearest[1].first - sample.first).squaredNorm()) <= radius * radius)
            return true;
    }
    return false;
}

/// The largest range around any sample. Samples that follow each other in the tree lie close together, so
/// one query can show that a whole run of them beats no range found so far. Runs grow while that succeeds.
double largestRange(std::vector<Sample> samples, double radius)
{
    const Tree tree(samples);
    std::copy(tree.begin(), tree.end(), samples.begin());
    require(anyHasNeighbour(samples, radius, tree), Error::Reason::Degenerate,
            "No point has another within the radius.");

    double largest = 0;
    for (std::size_t first = 0, count = 1; first < samples.size();) {
        count = std::min(count, samples.size() - first);
        Eigen::AlignedBox3d run;
        for (std::size_t index = first; index < first + count; ++index)
            run.extend(samples[index].first);

        const double range = rangeAround(run, radius, tree);
        if (range > largest && count > 1) {
            count /= 2;
        } else {
            largest = std::max(largest, range);
            first += count;
            count *= 2;
        }
    }
    return largest;
}

} // namespace

double changeRate(const Points& points, const std::vector<double>& deviations, double radius)
{
    require(radius > 0 && std::isfinite(radius), Error::Reason::Undefined, "The radius must be positive.");
    requireUsable(points);
    require(deviations.size() == points.size(), Error::Reason::Degenerate, "Each point needs a deviation.");
    std::vector<Sample> samples;
    samples.reserve(points.size());
    for (std::size_t index = 0; index < points.size(); ++index) {
        require(std::isfinite(deviations[index]), Error::Reason::Degenerate, "A deviation is not a number.");
        samples.emplace_back(points[index], deviations[index]);
    }
    return largestRange(std::move(samples), radius) / (2 * radius);
}

} // namespace Metrology
