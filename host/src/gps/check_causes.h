#pragma once

#include "metrology/datum_frame.h"
#include "metrology/readings.h"

#include <QString>

/// What a check tells of a stage that it refuses, beside its command's error.
namespace Zel::StandIn::CheckCauses {

/// Of an element that the check, against `frame` whose datums are named `names`, would read as its noise
/// chose.
QString tie(const Metrology::DatumFrame& frame, const Metrology::ReadingTie& tie,
            const std::vector<QString>& names);

} // namespace Zel::StandIn::CheckCauses
