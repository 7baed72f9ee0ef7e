#pragma once

#include "elements/features.h"
#include "metrology/datum_frame.h"

#include <set>

namespace Zel::StandIn {

struct DatumSource
{
    std::function<Metrology::Feature(const StageIdentifier&)> feature;
    const CAD::Element* element = nullptr; ///< whose points it is fitted to; null for a pair of two
    bool lacksSense = false;               ///< it is an axis that was given no direction
    /// It is a pair of one element given twice, which fixes no more than that element alone.
    bool repeatsAnElement = false;
    QString name = {}; ///< of its element, or of both joined by '-'
};

/// One side of one datum, as a setter of the datum system has it.
struct DatumRequest
{
    std::size_t index; ///< from 0
    DatumSource source;
    NominalState_t state;
    bool inclusion;
    bool invert;
    CAD::GpsDatumSystem::Method mode;
    double limitAngle; ///< read with the first datum
};

/// What a datum system holds.
struct DatumFrames
{
    struct Sides
    {
        Metrology::DatumFrame actual;
        std::optional<Metrology::DatumFrame> nominal;
        std::vector<const CAD::Element*> actualElements = {}; ///< each datum's of `actual`, in order
    };

    /// Each is null where there is no such frame.
    const Metrology::DatumFrame* actual(const StageIdentifier& stage) const;
    const Metrology::DatumFrame* nominal(const StageIdentifier& stage) const;

    /// The datum of the stage's actual frame, from 0, that is fitted to the points of `element`, the
    /// measured side of a comparison; none if no datum is.
    std::optional<std::size_t> datumOf(const CAD::Element* element, const StageIdentifier& stage) const;

    /// The first stage with a frame, which stands for the system's structure; NO_STAGE if none.
    StageIdentifier firstStage() const;

    /// Whether its run computed some stages but not this one, which it was not asked for.
    bool leftOut(const StageIdentifier& stage) const;

    std::map<StageIdentifier, Sides> byStage; ///< without the stages that have failed
    std::set<StageIdentifier> asked;          ///< the stages that its run was to compute
    /// Of the datums by index, on each side, as their causes name them.
    std::vector<QString> actualNames;
    std::vector<QString> nominalNames;
};

/// `element` if it is a datum system, else a new temporary system of that one datum, for a
/// GpsDatumSystemWatcher to own. Null if no stage has a frame.
const CAD::GpsDatumSystem* datumSystemFor(const CAD::Element* element, const StageVector& stages,
                                          CAD::GpsDatumSystem::Method mode);

} // namespace Zel::StandIn
