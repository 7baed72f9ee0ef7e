#pragma once

#include "metrology/smallest_zone.h"

namespace Metrology {

/// Decides where a zone lies whose contacts leave it free to rock or slide. `optima` are the placements
/// found for the same problem, the best first.
///
/// The points are drawn from their `fitted` pose until pulls stop gaining; where they stop, their zone must
/// be nearly as good as the best. If it is not, the best optimum holds; but between mirror images, as a
/// symmetric part has them, they stay in the middle. The result's `size` is that at its pose: the value to
/// report is the best optimum's.
Placement steadyZone(const Points& points, const Target& target, Aim aim, const Freedom& freedom,
                     const std::vector<Placement>& optima, const Motion& fitted = Motion::Identity());

} // namespace Metrology
