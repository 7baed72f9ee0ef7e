#pragma once

#include "zel/gps/datum_system.h"

namespace Zel::MCADGps {

/// The place of the first, second or third datum in a datum system. Each way of filling it picks the
/// host's operation for that place, and returns its result; false for any other place.
struct DatumSlot
{
    bool setDatum(const CAD::GpsFitInterface2* fit, bool invert,
                  NominalState_t state = NominalState_t::Actual) const;

    /// The nominal side first and, if that succeeds, the computed side.
    bool setDatumWithNominal(const CAD::GpsFitInterface2* nominal,
                             const CAD::GpsFitInterface2* computed) const;

    bool setDatumFromComparison(const CAD::ComparisonIF* comparison, bool invert) const;

    bool setDatumFrom2Elements(const CAD::Element* nominal, const CAD::Element* element, bool invert,
                               CAD::GpsDatumSystem::Method method) const;

    /// A system element is set as both sides. Throws ProgError without a command interface.
    bool setDatumFromElement(const CAD::Element* element, bool invert) const;

    void failInEveryStage(CAD::DatumSystemError_t error) const;

    /// Whether comparisons give their nominal side, not their actual side, to the computation.
    bool isNominal() const { return system->getZObjectType() == ElementCreator::GDAT_NOMINAL_DATUM_SYSTEM; }

    const StageVector& stages;
    CAD::GpsDatumSystem* system;
    std::size_t index; ///< from 0
    bool inclusion;
    CAD::GpsDatumSystem::Method mode;
    double limitAngle;
    CAD::DatumSystemErrors* errors;
};

} // namespace Zel::MCADGps
