#pragma once

#include "metrology/moves.h"

namespace Metrology {

/// The step, with no unknown beyond ±`bound`, at which the largest of `functions` is least; of equally
/// good steps, a short one. Fails as `NoConvergence` if the linear programme does.
Unknowns linearMinimax(const std::vector<Linear>& functions, double bound);

} // namespace Metrology
