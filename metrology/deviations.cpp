#include "metrology/deviations.h"

#include "metrology/error.h"
#include "metrology/point_cloud.h"
#include "metrology/search_tree.h"

#include <boost/iterator/function_output_iterator.hpp>

namespace Metrology {
namespace {

using Sample = std::pair<Vector, double>;
using Tree = SearchTree<Sample, 32>;

/// The highest less the lowest deviation within `radius` of `centre`.
double rangeAround(const Sample& centre, double radius, const Tree& tree)
{
    double lowest = centre.second, highest = centre.second;
    const auto visit = [&](const Sample& sample) {
        if ((sample.first - centre.first).squaredNorm() <= radius * radius) {
            lowest = std::min(lowest, sample.second);
            highest = std::max(highest, sample.second);
        }
    };
    const Box around(centre.first.array() - radius, centre.first.array() + radius);
    tree.query(boost::geometry::index::intersects(around), boost::make_function_output_iterator(visit));
    return highest - lowest;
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

    // In the tree's own order, one query finds in the cache what the last has read.
    const Tree tree(samples);
    double range = 0;
    for (const Sample& centre : tree)
        range = std::max(range, rangeAround(centre, radius, tree));
    return range / (2 * radius);
}

} // namespace Metrology
