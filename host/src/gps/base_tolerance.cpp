/*
 * Keeps the settings of a check and its evaluation for each stage. The setters only store, so the
 * settings must be complete before `setFitElement` or `setComparisonElement` starts
 * `evaluateStages`. The evaluations stay until the next evaluation, `invalidateStage` or `reset`,
 * and a later change of a setting does not update them.
 */
#include "zel/gps/base_tolerance.h"

#include "gps/check.h"
#include "gps/datum_frames.h"
#include "gps/kind_checker.h"

#include <cmath>

namespace Zel::CAD {

using namespace StandIn;

namespace {

/// The structure of a system does not depend on the mode, so this takes the quicker one.
unsigned planeCountOf(const Reference& datumSystem)
{
    const auto* element = dynamic_cast<const Element*>(datumSystem.getReferencedProxyObject());
    const GpsDatumSystem* system =
        element ? datumSystemFor(element, element->getStageVector(), GpsDatumSystem::Method::PureGeometry)
                : nullptr;
    const GpsDatumSystemWatcher watcher(system);
    unsigned count = 0;
    // Counts 0 planes if there is no system or it cannot tell.
    return system && system->getNumberOfPlanes(&count) ? count : 0;
}

/// Whether the check's datum system is one whose command left the stage out of its stages.
bool isLeftOutOf(const std::optional<Gps::Traits::DatumSystem>& datumSystem, const StageIdentifier& stage)
{
    // Only a `GpsDatumSystem` object records stages that were left out. For a missing system or a
    // reference to another kind of element the answer is false.
    const auto* system =
        datumSystem ? dynamic_cast<const GpsDatumSystem*>(datumSystem->getReferencedProxyObject()) : nullptr;
    return system && system->frames().leftOut(stage);
}

} // namespace

GpsBaseTolerance::GpsBaseTolerance(ElementCreator::Element_t type, const StageVector& stages,
                                   const QString& name)
    : Element(type, stages, name), _check(std::make_unique<Check>())
{}

GpsBaseTolerance::~GpsBaseTolerance() = default;

const Gps::AbilityChecker* GpsBaseTolerance::abilityCheckerOf(ElementCreator::Element_t type)
{
    return &KindChecker::of(type);
}

void GpsBaseTolerance::setNominalDimension(double lowerLimit, double upperLimit, bool inner)
{
    _check->settings.size = {lowerLimit, upperLimit, inner};
}

void GpsBaseTolerance::setNominalDimensionInvalid()
{
    // Having no size differs from having a size with limits of 0.
    _check->settings.size.reset();
}

void GpsBaseTolerance::setToleranceZoneType(Gps::ToleranceZoneType_t zone)
{
    _check->settings.zone = zone;
}

void GpsBaseTolerance::setToleranceZoneModifier(Gps::ToleranceZoneModifier_t modifier)
{
    _check->settings.modifier = modifier;
}

bool GpsBaseTolerance::setDatumSystem(const Gps::Traits::DatumSystem& system, unsigned directionIndex)
{
    // A refused system leaves the previous one and its direction in place.
    if (!system.isReferencedProxyObjectValid())
        return false;
    _check->settings.datumSystem = system;
    _check->settings.direction = directionIndex;
    return true;
}

bool GpsBaseTolerance::setStandard(Gps::ToleranceStandard_t standard)
{
    // `Any` names no definite standard, so the previous one stays.
    if (standard == Gps::ToleranceStandard_t::Any)
        return false;
    _check->settings.standard = standard;
    return true;
}

bool GpsBaseTolerance::setTedAngle(unsigned index, double angle)
{
    // There is just one true angle, at index 0. The getter gives 0 for other indices.
    if (index != 0)
        return false;
    _check->settings.trueAngle = angle;
    return true;
}

bool GpsBaseTolerance::setTedDistance(unsigned index, double distance)
{
    CheckSettings& settings = _check->settings;
    if (index >= settings.truePositions.size())
        return false;
    // A distance other than 0 needs a plane of the datum system to refer to, so the system has to
    // be set first. With 2 planes, 12.5 is accepted at index 1 but refused at index 2, while 0
    // passes at any index within the array.
    if (distance != 0 && !(settings.datumSystem && index < planeCountOf(*settings.datumSystem)))
        return false;
    settings.truePositions[index] = distance;
    return true;
}

Gps::ToleranceZoneType_t GpsBaseTolerance::toleranceZoneType() const
{
    return _check->settings.zone;
}

unsigned GpsBaseTolerance::dsDirNum() const
{
    return _check->settings.direction;
}

double GpsBaseTolerance::tedAngle(unsigned index) const
{
    return index == 0 ? _check->settings.trueAngle : 0;
}

double GpsBaseTolerance::tedDistance(unsigned index) const
{
    // An index beyond the array throws, whereas `tedAngle` gives 0.
    return _check->settings.truePositions.at(index);
}

bool GpsBaseTolerance::setFitElement(const StageVector& stages, const GpsFitInterface2* fit,
                                     Gps::ToleranceErrors* errors, int, int)
{
    return evaluateStages(stages, elementOf(fit), errors);
}

bool GpsBaseTolerance::setComparisonElement(const StageVector& stages, const ComparisonIF* comparison,
                                            Gps::ToleranceErrors* errors, int, int)
{
    return evaluateStages(stages, comparison->getComparisonElement(), errors);
}

bool GpsBaseTolerance::evaluateStages(const StageVector& stages, const Element* element,
                                      Gps::ToleranceErrors* errors)
{
    const CheckSettings& settings = _check->settings;
    const GpsDatumSystem* system = nullptr;
    // True also for a check without datums. The system is requested once for all stages, but a
    // failure is reported for each stage in the loop.
    const bool hasItsDatums =
        !settings.datumSystem || settings.datumSystem->getGpsDatumSystem(stages, &system);
    const GpsDatumSystemWatcher watcher(system);

    // Drops all earlier evaluations, also those of stages that are not evaluated this time.
    _check->evaluations.clear();
    for (const StageIdentifier& stage : stages) {
        const StageError error = attempt([&] {
            // Comes before the test of the datums, so that a stage left out of the system reports
            // this cause even if the system is invalid as a whole.
            refuseUnless(!isLeftOutOf(settings.datumSystem, stage), StageError::ActualUncomputed);
            refuseUnless(hasItsDatums, StageError::InvalidDatumSystem);
            Evaluation evaluation = evaluate(getZObjectType(), settings, element, system, stage);
            // One test covers both numbers, as a sum with an infinite or undefined part is never
            // finite.
            refuseUnless(std::isfinite(evaluation.value + evaluation.bonus), StageError::ComputationFailed);
            // Stored last, so a stage that fails has no entry. The final comparison of sizes
            // depends on this.
            _check->evaluations[stage] = std::move(evaluation);
        });
        if (error != StageError::None)
            errors->emplace_back(stage, error);
    }
    // True if every stage has an evaluation. The stages must be distinct: A given twice makes 1
    // entry against 2 stages, which counts as failure. An empty list gives true.
    return _check->evaluations.size() == stages.size();
}

bool GpsBaseTolerance::getGeoMeshes(const StageIdentifier& stage, NominalCategoryType_t nominal,
                                    TaskCategoryType_t task, std::vector<const GeoMesh::Mesh*>* meshes) const
{
    const auto found = _check->evaluations.find(stage);
    // Only the check's own deviations have meshes, and only in stages that were evaluated.
    if (nominal != NominalCategoryType_t::Own || task != TaskCategoryType_t::Deviations ||
        found == _check->evaluations.end())
        return false;
    // An evaluation without a mesh still gives true and adds nothing. The pointers lead into the
    // stored evaluations, so they must not be used after the next evaluation, `invalidateStage` or
    // `reset`.
    if (const auto& mesh = found->second.mesh)
        meshes->push_back(&*mesh);
    return true;
}

void GpsBaseTolerance::reset()
{
    Element::reset();
    *_check = {};
    // The reference and tolerance of the comparison are not part of `_check`, so they are cleared
    // separately.
    setComparisonReference(Side::Actual, {});
    setComparisonTolerance({});
}

void GpsBaseTolerance::invalidateStage(const StageIdentifier& stage)
{
    // The settings stay, and a stage without an evaluation is ignored. `getGeoMeshes` then answers
    // false for the stage until it is evaluated again.
    _check->evaluations.erase(stage);
}

} // namespace Zel::CAD
