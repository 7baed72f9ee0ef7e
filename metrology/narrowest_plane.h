#pragma once

#include "metrology/geometry.h"

namespace Metrology {

/// The unit normal, of those to which `turns` can turn `fitted`, of the narrowest pair of parallel planes
/// that holds `points`.
///
/// Widths are measured along `fitted`: a zone whose normal leans from it by θ so measures 1/cos θ of its
/// width, a part in 2e6 more at 0.001 rad. So measured, a width is a convex function of the normal, and
/// the narrowest zone lies in the one valley. Of zones within 1e-13 mm of the narrowest, the one whose
/// normal lies nearest `fitted` is taken, and each millimetre by which a tilt moves the farthest point from
/// the fit counts as 1e-9 mm more width, so that ties are settled alike however the part lies. Fails as
/// `Degenerate` if the zone leans by 45° or more, and as `NoConvergence` if the points that rest on its
/// faces are not found.
Vector narrowestNormal(const Points& points, const Vector& fitted, const Matrix& turns);

} // namespace Metrology
