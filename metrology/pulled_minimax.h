#pragma once

#include "metrology/moves.h"

namespace Metrology {

/// The step at which (the largest of `functions`) + `stiffness` / 2 · |step − `anchor`|² is least. The offset
/// is not pulled. Unlike a linear programme, this has one solution, which varies smoothly with the data.
Unknowns pulledMinimax(const std::vector<Linear>& functions, const Unknowns& anchor, double stiffness);

} // namespace Metrology
