#pragma once

#include "elements/refusal.h"
#include "metrology/geometry.h"

namespace Zel::StandIn {

using SharedPoints = std::shared_ptr<const Metrology::Points>;

/// An element's points in each stage in which it was measured. Stages may share them.
using MeasuredPoints = std::map<StageIdentifier, SharedPoints>;

/// Refuses a stage that was not measured.
inline const SharedPoints& pointsIn(const MeasuredPoints& points, const StageIdentifier& stage)
{
    const auto found = points.find(stage);
    refuseUnless(found != points.end(), StageError::InvalidStage);
    return found->second;
}

inline Metrology::Vector toVector(const BaVec3d& vector)
{
    return {vector.x, vector.y, vector.z};
}

inline BaVec3d toHost(const Metrology::Vector& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

} // namespace Zel::StandIn
