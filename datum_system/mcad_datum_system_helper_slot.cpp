#include "mcad_datum_system_helper_slot.h"

#include "element_resolution.h"
#include "zel/base/exceptions.h"
#include "zel/base/progress_watcher.h"

namespace Zel::MCADGps {

bool DatumSlot::setDatum(const CAD::GpsFitInterface2* fit, bool invert, NominalState_t state) const
{
    constexpr int begin = ProgressWatcher::BEGIN;
    constexpr int end = ProgressWatcher::END;
    switch (index) {
    case 0: return system->set1stDatum(stages, fit, invert, mode, limitAngle, state, errors, begin, end);
    case 1: return system->set2ndDatum(stages, fit, inclusion, invert, mode, state, errors, begin, end);
    case 2: return system->set3rdDatum(stages, fit, invert, mode, state, errors, begin, end);
    default: return false;
    }
}

bool DatumSlot::setDatumWithNominal(const CAD::GpsFitInterface2* nominal,
                                    const CAD::GpsFitInterface2* computed) const
{
    return setDatum(nominal, false, NominalState_t::Nominal) &&
           setDatum(computed, false, NominalState_t::Comparison);
}

bool DatumSlot::setDatumFromComparison(const CAD::ComparisonIF* comparison, bool invert) const
{
    switch (index) {
    case 0: return system->set1stDatumFromComparison(stages, comparison, invert, mode, limitAngle, errors);
    case 1: return system->set2ndDatumFromComparison(stages, comparison, inclusion, invert, mode, errors);
    case 2: return system->set3rdDatumFromComparison(stages, comparison, invert, mode, errors);
    default: return false;
    }
}

bool DatumSlot::setDatumFrom2Elements(const CAD::Element* nominal, const CAD::Element* element, bool invert,
                                      CAD::GpsDatumSystem::Method method) const
{
    switch (index) {
    case 0:
        return system->set1stDatumFrom2Elements(stages, nominal, element, invert, method, limitAngle, errors);
    case 1:
        return system->set2ndDatumFrom2Elements(stages, nominal, element, inclusion, invert, method, errors);
    case 2: return system->set3rdDatumFrom2Elements(stages, nominal, element, invert, method, errors);
    default: return false;
    }
}

bool DatumSlot::setDatumFromElement(const CAD::Element* element, bool invert) const
{
    const MCADCmd::CommandInterface* host = MCADCmd::CommandInterface::getInterface();
    if (!host)
        throw ProgError("Zel::MCADGps::`anonymous-namespace'::setDatumFromElement", __FILE__, __LINE__,
                        "no command interface found");

    const auto setAs = [&](NominalState_t state) {
        switch (index) {
        case 0: return system->set1stDatumFromElement(stages, element, invert, limitAngle, state, errors);
        case 1: return system->set2ndDatumFromElement(stages, element, inclusion, invert, state, errors);
        case 2: return system->set3rdDatumFromElement(stages, element, invert, state, errors);
        default: return false;
        }
    };
    if (host->isSystemElement(makeElementReference(element)))
        return setAs(NominalState_t::Nominal) && setAs(NominalState_t::Comparison);
    return setAs(NominalState_t::Actual);
}

void DatumSlot::failInEveryStage(CAD::DatumSystemError_t error) const
{
    for (const StageIdentifier& stage : stages)
        errors->emplace_back(stage, error);
}

} // namespace Zel::MCADGps
