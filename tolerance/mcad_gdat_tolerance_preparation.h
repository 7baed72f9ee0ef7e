#pragma once

#include "mcad_gdat_tolerance_arguments.h"

namespace Zel::MCADGps::Tolerance {

/// Has the checked element and the datum element compute, stage by stage, the data that `checker` asks
/// for and that they lack. Failures are recorded in the run's error context. False only when the checked
/// element or the datum system cannot be resolved: failed stages and argument errors give true.
bool prepareFittingElements(ElementCreator::Element_t kind, const CommandParameters& parameters,
                            ZoneMode zoneMode, const Gps::AbilityChecker* checker, GdatReader readGdat);

template <class GdatTrait>
bool genericPrepareFittingElements(ElementCreator::Element_t kind, const CommandParameters& parameters,
                                   ZoneMode zoneMode, const Gps::AbilityChecker* checker)
{
    return prepareFittingElements(kind, parameters, zoneMode, checker, readGdatElement<GdatTrait>);
}

} // namespace Zel::MCADGps::Tolerance
