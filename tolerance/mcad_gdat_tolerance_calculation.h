#pragma once

#include "mcad_gdat_tolerance_arguments.h"
#include "zel/gps/base_tolerance.h"

namespace Zel::MCADGps::Tolerance {

/// Sets `result` up from the run's arguments, has the host evaluate it and records what fails. True once
/// the host has the element to check, however many stages fail, and for a calculate check.
bool calculateTolerance(CAD::GpsBaseTolerance* result, const CommandParameters& parameters, ZoneMode zoneMode,
                        const Gps::AbilityChecker* checker, GdatReader readGdat);

template <class GdatTrait>
bool genericToleranceCalc(CAD::GpsBaseTolerance* result, const CommandParameters& parameters,
                          ZoneMode zoneMode, const Gps::AbilityChecker* checker)
{
    return calculateTolerance(result, parameters, zoneMode, checker, readGdatElement<GdatTrait>);
}

} // namespace Zel::MCADGps::Tolerance
