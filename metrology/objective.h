#pragma once

#include "metrology/moves.h"
#include "metrology/smallest_zone.h"

#include <limits>

namespace Metrology {

constexpr double INFINITE = std::numeric_limits<double>::infinity();

/// Turns every aim into one: to lower the largest excess of any point.
struct Objective
{
    const Target& target;
    Aim aim;

    double excess(double deviation) const
    {
        return aim == Aim::Clearance ? -std::abs(deviation) : std::abs(deviation);
    }

    double largestExcess(const Placement& placement) const { return excess(placement.size / 2); }

    Placement measure(const Points& points, const Motion& pose) const;

    /// The indices of the `count` distances that exceed `level` most, as measured from `middle`.
    std::vector<std::size_t> worst(const std::vector<double>& distances, double middle, double level,
                                   std::size_t count) const;

    /// Adds to `excesses` the linear functions whose largest is the excess of `deviation`.
    void addExcess(std::vector<Linear>& excesses, const Linear& deviation) const;
};

} // namespace Metrology
