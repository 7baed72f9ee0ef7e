#pragma once

#include "mcad_datum_system_helper_slot.h"

namespace Zel::MCADGps {

/// Fills `slot` with the datum of two elements: the line through two centres, the common axis of two
/// cylinders or the common mid-plane of two pairs of parallel planes. Any other pair fails in every stage.
bool setCombinedDatum(const DatumSlot& slot, const CAD::Element* a, const CAD::Element* b);

} // namespace Zel::MCADGps
