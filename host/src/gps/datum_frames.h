#pragma once

#include "elements/features.h"
#include "metrology/datum_frame.h"

namespace Zel::StandIn {

/// One side of one datum, as a setter of the datum system has it.
struct DatumRequest
{
    std::size_t index; ///< from 0
    std::function<Metrology::Feature(const StageIdentifier&)> feature;
    NominalState_t state;
    bool inclusion;
    bool invert;
    CAD::GpsDatumSystem::Method mode;
    double limitAngle; ///< read with the first datum
};

/// What a datum system holds.
struct DatumFrames
{
    /// The nominal frame outlasts a failure of the actual one, so that true values can still be derived
    /// for the other stages.
    struct Sides
    {
        std::optional<Metrology::DatumFrame> actual;
        std::optional<Metrology::DatumFrame> nominal;
    };

    /// Each is null where there is no such frame.
    const Metrology::DatumFrame* actual(const StageIdentifier& stage) const;
    const Metrology::DatumFrame* nominal(const StageIdentifier& stage) const;

    /// The first stage with an actual frame, which stands for the system's structure; NO_STAGE if none.
    StageIdentifier firstStage() const;

    std::map<StageIdentifier, Sides> byStage;
};

/// `element` if it is a datum system, else a new temporary system of that one datum, for a
/// GpsDatumSystemWatcher to own. Null if no stage has a frame.
const CAD::GpsDatumSystem* datumSystemFor(const CAD::Element* element, const StageVector& stages,
                                          CAD::GpsDatumSystem::Method mode);

} // namespace Zel::StandIn
