#pragma once

#include "metrology/feature.h"

namespace Metrology {

enum class Envelope {
    Mating,   ///< The largest that fits in an inner feature, the smallest around an outer one.
    Opposite, ///< The same from within the material.
};

/// The envelope of a feature that `hasSize`, with the feature's shape and points. It shifts freely from
/// where the feature is, and turns only about the directions that the projector `turns` keeps.
/// Its size is the best of any pose; where several poses have it, `steadyZone` decides.
/// Fails as `Degenerate` where the points do not surround it.
Feature envelope(const Feature& feature, Envelope which, const Matrix& turns = Matrix::Identity());

enum class Material { Maximum, Least };

/// Sizes, not allowances.
struct SizeLimits
{
    double lower;
    double upper;
};

/// How far the mating envelope's size lies from the maximum-material limit, or the opposite envelope's
/// from the least-material limit. A size outside the limits fails as `SizeOutOfLimits`, except that with
/// `reciprocity` it may pass that one limit, for a negative bonus.
double materialBonus(const Feature& feature, Material material, bool reciprocity, const SizeLimits& limits);

} // namespace Metrology
