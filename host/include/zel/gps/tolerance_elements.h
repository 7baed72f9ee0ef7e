#pragma once

#include "zel/gps/base_tolerance.h"

namespace Zel::CAD {

template <ElementCreator::Element_t type>
class GpsTolerance : public GpsBaseTolerance
{
public:
    GpsTolerance(const StageVector& stages, const QString& name) : GpsBaseTolerance(type, stages, name) {}

    static const Gps::AbilityChecker* getAbilityChecker() { return abilityCheckerOf(type); }
};

// clang-format off
struct GpsFlatness : GpsTolerance<ElementCreator::GDAT_FLATNESS> { using GpsTolerance::GpsTolerance; };
struct GpsCylindricity : GpsTolerance<ElementCreator::GDAT_CYLINDRICITY> { using GpsTolerance::GpsTolerance; };
struct GpsRoundness : GpsTolerance<ElementCreator::GDAT_ROUNDNESS> { using GpsTolerance::GpsTolerance; };
struct GpsStraightness : GpsTolerance<ElementCreator::GDAT_STRAIGHTNESS> { using GpsTolerance::GpsTolerance; };
struct GpsParallel : GpsTolerance<ElementCreator::GDAT_PARALLELISM> { using GpsTolerance::GpsTolerance; };
struct GpsPerpend : GpsTolerance<ElementCreator::GDAT_PERPENDICULARITY> { using GpsTolerance::GpsTolerance; };
struct GpsAngular : GpsTolerance<ElementCreator::GDAT_ANGULARITY> { using GpsTolerance::GpsTolerance; };
struct GpsPosition : GpsTolerance<ElementCreator::GDAT_POSITION> { using GpsTolerance::GpsTolerance; };
struct GpsConcent : GpsTolerance<ElementCreator::GDAT_CONCENTRICITY> { using GpsTolerance::GpsTolerance; };
struct GpsSurfaceProfile : GpsTolerance<ElementCreator::GDAT_PROFILE_SURFACE> { using GpsTolerance::GpsTolerance; };
struct GpsLineProfile : GpsTolerance<ElementCreator::GDAT_PROFILE_LINE> { using GpsTolerance::GpsTolerance; };
struct GpsSymmetry : GpsTolerance<ElementCreator::GDAT_SYMMETRY> { using GpsTolerance::GpsTolerance; };
// clang-format on

} // namespace Zel::CAD
