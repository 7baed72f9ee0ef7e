#include "gps/kind_checker.h"

#include "gps/datum_frames.h"

#include <algorithm>

namespace Zel::StandIn {

using namespace CAD::Gps;
using namespace ElementCreator;

const KindChecker& KindChecker::of(Element_t kind)
{
    using Metrology::Check;
    constexpr unsigned planar = ABILITY_ZONE_PLANAR;
    constexpr unsigned circular = ABILITY_ZONE_CIRCULAR;
    constexpr unsigned related =
        ABILITY_MATERIAL_REQUIREMENT | ABILITY_DATUM_SYSTEM | ABILITY_DATUM_DIRECTION;
    constexpr unsigned located =
        planar | circular | ABILITY_ZONE_SPHERICAL | related | ABILITY_TRUE_POSITIONS;
    constexpr unsigned allStandards = STANDARD_ASME | STANDARD_GEOMETRY;

    static const std::vector axial = {SELECTION_LINE, SELECTION_CYLINDER};
    static const std::vector round = {SELECTION_CIRCLE, SELECTION_SPHERE, SELECTION_CYLINDER};
    static const std::vector directed = {SELECTION_PLANE, SELECTION_PARALLEL_PLANES, SELECTION_LINE,
                                         SELECTION_CYLINDER};
    static const std::vector fitted = {SELECTION_POINT,          SELECTION_LINE,     SELECTION_PLANE,
                                       SELECTION_CIRCLE,         SELECTION_CYLINDER, SELECTION_SPHERE,
                                       SELECTION_PARALLEL_PLANES};

    // clang-format off
    static const std::map<Element_t, KindChecker> checkers = {
        {GDAT_FLATNESS,         {{planar}, {SELECTION_PLANE}}},
        {GDAT_ROUNDNESS,        {{circular}, {SELECTION_CIRCLE}}},
        {GDAT_CYLINDRICITY,     {{circular}, {SELECTION_CYLINDER}}},
        {GDAT_STRAIGHTNESS,     {{planar | circular | ABILITY_MATERIAL_REQUIREMENT}, axial, Check::Straightness}},
        {GDAT_PARALLELISM,      {{planar | circular | related, 0, allStandards}, directed, Check::Parallelism}},
        {GDAT_PERPENDICULARITY, {{planar | circular | related, 0, allStandards}, directed, Check::Perpendicularity}},
        {GDAT_ANGULARITY,       {{planar | circular | related, 1, allStandards}, directed, Check::Angularity}},
        {GDAT_POSITION,         {{located, 0, allStandards}, fitted, Check::Position}},
        {GDAT_CONCENTRICITY,    {{circular | related, 0, allStandards}, round, Check::Concentricity}},
        {GDAT_SYMMETRY,         {{planar | related, 0, allStandards}, {SELECTION_PARALLEL_PLANES}, Check::Symmetry}},
        {GDAT_PROFILE_SURFACE,  {{planar | ABILITY_DATUM_SYSTEM}, {SURFACE}}},
        {GDAT_PROFILE_LINE,     {{planar | ABILITY_DATUM_SYSTEM}, {SECTION}}},
    };
    // clang-format on
    return checkers.at(kind);
}

bool KindChecker::isProfile() const
{
    return _elements.front() == SURFACE || _elements.front() == SECTION;
}

StageError KindChecker::objectionTo(const CAD::Element* element) const
{
    const CAD::Element* checked = checkedElement(element);
    if (!checked)
        return StageError::ActualMissing;
    if (std::count(_elements.begin(), _elements.end(), checked->getZObjectType()) == 0)
        return StageError::InvalidElement;
    if (!isProfile())
        return StageError::None;

    const CAD::Element* nominal = sideOf(element, Side::Nominal);
    const bool hasNominal =
        nominal && nominal != checked && nominal->getZObjectType() == checked->getZObjectType();
    return hasNominal ? StageError::None : StageError::NominalMissing;
}

bool KindChecker::offers(Zone zone, Modifier modifier) const
{
    constexpr std::array zoneAbilities = {ABILITY_ZONE_PLANAR, ABILITY_ZONE_CIRCULAR, ABILITY_ZONE_SPHERICAL};
    return _abilities.has(zoneAbilities.at(std::size_t(zone))) &&
           (modifier == Modifier::None || _abilities.has(ABILITY_MATERIAL_REQUIREMENT));
}

bool KindChecker::isZoneTypeApplicable(const StageIdentifier&, const CAD::GpsDatumSystem* system, Zone zone,
                                       Modifier modifier, Standard, const CAD::Element* element,
                                       unsigned* directions) const
{
    const StageIdentifier stage = system ? system->frames().firstStage() : StageIdentifier::NO_STAGE;
    const Metrology::DatumFrame* frame = system ? system->frames().actual(stage) : nullptr;
    *directions = frame ? unsigned(frame->fixedDirectionCount()) : 0;

    if (objectionTo(element) != StageError::None || !offers(zone, modifier))
        return false;
    if (isProfile())
        return !system || system->frames().nominal(stage);

    const CAD::Element* measured = checkedElement(element);
    const Metrology::Measurement& checked = fitsOf(measured)->description();
    if (modifier != Modifier::None && !Metrology::hasSize(checked.shape))
        return false;
    if (_check == Metrology::Check::Straightness && zone == Zone::Planar && !checked.normal)
        return false;

    // Along a lone axis, the only direction that can be chosen, nothing is located.
    if (_check == Metrology::Check::Position && zone == Zone::Planar && frame && *directions == 1 &&
        frame->freedom().shiftsAlong(frame->direction(0).vector))
        return false;
    return !_check || Metrology::isDefined(*_check, toZone(zone), checked.shape, frame,
                                           frame ? system->frames().datumOf(measured, stage) : std::nullopt);
}

bool KindChecker::isApplicableElement(const CAD::Element* element, const StageIdentifier&) const
{
    return objectionTo(element) == StageError::None;
}

bool KindChecker::getTasks(const StageIdentifier&, const CAD::Element* element, const CAD::GpsDatumSystem*,
                           Zone, Modifier modifier, Standard, std::vector<Task_t>* tasks) const
{
    tasks->clear();
    if (isProfile() || objectionTo(element) != StageError::None)
        return false;

    tasks->push_back(TASK_SHELL_DATA);
    if (modifier != Modifier::None)
        tasks->push_back(TASK_INNER_ELEMENT_SILENT); // it can only fail where the first has said so
    return true;
}

DirectionMode_t KindChecker::getDirectionMode(Zone zone) const
{
    if (zone == Zone::Spherical)
        return DirectionMode_t::None;
    return zone == Zone::Planar ? DirectionMode_t::Planes : DirectionMode_t::Lines;
}

Metrology::Zone toZone(ToleranceZoneType_t zone)
{
    if (zone == ToleranceZoneType_t::Spherical)
        return Metrology::Zone::Spherical;
    return zone == ToleranceZoneType_t::Planar ? Metrology::Zone::Planar : Metrology::Zone::Circular;
}

} // namespace Zel::StandIn
