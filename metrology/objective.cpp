/*
 * Scores points against a target and describes how that score changes. The distances that measure
 * collects are those worst expects, and addExcess turns one deviation into linear functions. All
 * follow the sign rule of excess, so lower is better for each aim.
 */
#include "metrology/objective.h"

#include <algorithm>

namespace Metrology {

Placement Objective::measure(const Points& points, const Motion& pose) const
{
    Placement placement{pose, {}};
    placement.distances.reserve(points.size());
    double lowest = INFINITE, highest = -INFINITE, nearest = INFINITE;
    for (const Vector& point : points) {
        const double distance = target.gapTo(pose * point).distance;
        placement.distances.push_back(distance);
        lowest = std::min(lowest, distance);
        highest = std::max(highest, distance);
        nearest = std::min(nearest, std::abs(distance));
    }
    // Only a width zone floats: distances from 1 to 4 give middle 2.5 and size 3.
    placement.middle = aim == Aim::Width ? (lowest + highest) / 2 : 0;
    placement.size = aim == Aim::Width   ? highest - lowest
                     : aim == Aim::Reach ? 2 * std::max(highest, -lowest)
                                         : 2 * nearest;
    return placement;
}

std::vector<std::size_t> Objective::worst(const std::vector<double>& distances, double middle, double level,
                                          std::size_t count) const
{
    const auto excessOf = [&](std::size_t index) { return excess(distances[index] - middle); };
    std::vector<std::size_t> indices;
    const auto keepWorst = [&] {
        std::nth_element(indices.begin(), indices.begin() + count, indices.end(),
                         [&](std::size_t a, std::size_t b) { return excessOf(a) > excessOf(b); });
        // Later points must exceed the worst one dropped. With count 2 and level 0, excesses 1, 5,
        // 3, 4, 2 keep 5 and 4 and raise the level to 3.
        level = excessOf(indices[count]);
        indices.resize(count);
    };
    for (std::size_t index = 0; index < distances.size(); ++index) {
        if (excessOf(index) > level)
            indices.push_back(index);
        if (indices.size() > 2 * count)
            keepWorst();
    }
    if (indices.size() > count)
        keepWorst();
    return indices;
}

void Objective::addExcess(std::vector<Linear>& excesses, const Linear& deviation) const
{
    // The larger of d and -d is its magnitude, so both go in. Clearance needs the smaller, which a
    // maximum cannot express, so it takes the side not above zero: 0.3 adds only -0.3.
    for (const double side : {1.0, -1.0})
        if (aim != Aim::Clearance || side * deviation.value <= 0)
            excesses.push_back({side * deviation.value, side * deviation.slopes});
}

} // namespace Metrology
