/*
 * Checks one element for one tolerance in one stage and returns the value, the bonus and, for
 * flatness and surface profiles, the deviation at each point. `evaluate` first refuses what the
 * kind cannot check, then goes to `evaluateProfile`, which compares the two sides of a comparison,
 * or to `evaluateFeature`, which measures a fitted feature alone or in the frame of a datum
 * system. Refusals leave as exceptions, so a caller wraps the check in `attempt`. The frames are
 * read and not computed here, so the datum system must already hold the stage.
 */
#include "gps/check.h"

#include "commands/run.h"
#include "elements/free_forms.h"
#include "gps/check_causes.h"
#include "gps/datum_frames.h"
#include "gps/kind_checker.h"
#include "metrology/envelope.h"
#include "metrology/form.h"
#include "metrology/location.h"
#include "metrology/orientation.h"
#include "metrology/profile.h"

namespace Zel {

// `*rate` is written once the computation has returned, so after a false result it still holds the
// caller's old value.
bool GeoMesh::MeshAlgos::computeChangeRate(const Mesh& mesh, double radius, double* rate)
{
    const auto compute = [&] { *rate = Metrology::changeRate(*mesh.points, mesh.deviations, radius); };
    return StandIn::attempt(compute) == StandIn::StageError::None;
}

namespace StandIn {
namespace {

using namespace ElementCreator;
using Metrology::DatumFrame;
using Metrology::Feature;
using Modifier = CAD::Gps::ToleranceZoneModifier_t;

Metrology::Standard standardOf(const CheckSettings& settings)
{
    switch (settings.standard) {
    case CAD::Gps::ToleranceStandard_t::Asme: return Metrology::Standard::Asme;
    case CAD::Gps::ToleranceStandard_t::Geometry: return Metrology::Standard::Geometry;
    // Iso stands for every value without a case above.
    default: return Metrology::Standard::Iso;
    }
}

// A null system and a stage without an actual frame are refused alike. The reference points into
// the system's own map, so it lasts until the stage is invalidated or the system reset.
const DatumFrame& frameOf(const CAD::GpsDatumSystem* system, const StageIdentifier& stage)
{
    const DatumFrame* frame = system ? system->frames().actual(stage) : nullptr;
    refuseUnless(frame != nullptr, StageError::InvalidDatumSystem);
    return *frame;
}

Evaluation withMesh(Metrology::Deviations deviations, const SharedPoints& points)
{
    return {deviations.value, 0, GeoMesh::Mesh{points, std::move(deviations.ofPoints)}};
}

double valueInFrame(Element_t kind, const CheckSettings& settings, const Feature& feature,
                    const DatumFrame& frame, std::optional<std::size_t> ownDatum)
{
    const Metrology::Callout callout{toZone(settings.zone), standardOf(settings), settings.direction,
                                     ownDatum};
    switch (kind) {
    case GDAT_PARALLELISM: return Metrology::parallelism(feature, frame, callout);
    case GDAT_PERPENDICULARITY: return Metrology::perpendicularity(feature, frame, callout);
    case GDAT_ANGULARITY: return Metrology::angularity(feature, frame, callout, settings.trueAngle);
    case GDAT_CONCENTRICITY: return Metrology::concentricity(feature, frame, callout);
    case GDAT_SYMMETRY: return Metrology::symmetry(feature, frame, callout);
    default:
        // Any kind without a case above is measured as a position, so a new kind of check needs
        // its own case here.
        return Metrology::position(feature, frame, callout, Metrology::Vector(settings.truePositions.data()));
    }
}

double bonusOf(const CheckSettings& settings, const Feature& feature)
{
    const Modifier modifier = settings.modifier;
    // Returning first lets a check without a modifier pass with no size limits and with a shape
    // that has no size.
    if (modifier == Modifier::None)
        return 0;

    refuseUnless(Metrology::hasSize(feature.shape), StageError::InvalidCombination);
    refuseUnless(settings.size && settings.size->inner == feature.inner, StageError::NoSizeDefinition);
    const bool maximum = modifier == Modifier::Mmr || modifier == Modifier::MmrRpr;
    // The two flags are independent: `LmrRpr` gives `maximum` false and `reciprocity` true, so
    // least material with reciprocity.
    const bool reciprocity = modifier == Modifier::MmrRpr || modifier == Modifier::LmrRpr;
    return Metrology::materialBonus(feature,
                                    maximum ? Metrology::Material::Maximum : Metrology::Material::Least,
                                    reciprocity, {settings.size->lowerLimit, settings.size->upperLimit});
}

/// `feature` is that of `checked` in the stage.
Evaluation evaluateFeature(Element_t kind, const CheckSettings& settings, const CAD::Element* checked,
                           const Feature& feature, const CAD::GpsDatumSystem* system,
                           const StageIdentifier& stage)
{
    switch (kind) {
    case GDAT_FLATNESS: return withMesh(Metrology::flatness(feature), feature.points);
    case GDAT_ROUNDNESS: return {Metrology::roundness(feature)};
    case GDAT_CYLINDRICITY: return {Metrology::cylindricity(feature)};
    case GDAT_STRAIGHTNESS:
        return {Metrology::straightness(feature, toZone(settings.zone)), bonusOf(settings, feature)};
    default:
        const DatumFrame& frame = frameOf(system, stage);
        // `frameOf` has refused a null `system` by now, so it can be dereferenced. The braces
        // evaluate left to right, so an error in the value is thrown before one in the bonus.
        return {valueInFrame(kind, settings, feature, frame, system->frames().datumOf(checked, stage)),
                bonusOf(settings, feature)};
    }
}

Evaluation evaluateProfile(const CAD::Element* comparison, const CAD::GpsDatumSystem* system,
                           const StageIdentifier& stage)
{
    DatumFrame actualFrame;
    DatumFrame nominalFrame;
    if (system) {
        actualFrame = frameOf(system, stage);
        // The nominal side is read in its own frame, so a system that has an actual frame alone
        // cannot serve a profile.
        refuseUnless(system->frames().nominal(stage) != nullptr, StageError::DatumsWithoutNominal);
        nominalFrame = *system->frames().nominal(stage);
    }

    const CAD::Element* actual = sideOf(comparison, Side::Actual);
    const CAD::Element* nominal = sideOf(comparison, Side::Nominal);
    if (const auto* surface = dynamic_cast<const Surface*>(actual)) {
        const SharedPoints& points = surface->points(stage);
        // The measured side has chosen the branch, and the nominal side must be of the same type:
        // the cast to a reference throws `std::bad_cast` if it is not.
        const Metrology::Mesh& mesh = dynamic_cast<const Surface&>(*nominal).mesh(stage);
        return withMesh(Metrology::surfaceProfile(*points, mesh, actualFrame, nominalFrame), points);
    }
    const auto& section = dynamic_cast<const Section&>(*actual);
    const auto& line = dynamic_cast<const Section&>(*nominal);
    // The nominal line's normal comes first; that of the measured section serves where the nominal
    // has none.
    const auto& normal = line.normal() ? line.normal() : section.normal();
    refuseUnless(normal.has_value(), StageError::NoNormal);
    return {Metrology::lineProfile(*section.points(stage), *line.points(stage), *normal, actualFrame,
                                   nominalFrame)
                .value};
}

} // namespace

Evaluation evaluate(Element_t kind, const CheckSettings& settings, const CAD::Element* element,
                    const CAD::GpsDatumSystem* system, const StageIdentifier& stage)
{
    const KindChecker& checker = KindChecker::of(kind);
    const StageError objection = checker.objectionTo(element);
    refuseUnless(objection == StageError::None, objection);
    refuseUnless(checker.offers(settings.zone, settings.modifier), StageError::InvalidCombination);

    if (checker.isProfile())
        return evaluateProfile(element, system, stage);
    const CAD::Element* checked = checkedElement(element);
    try {
        return evaluateFeature(kind, settings, checked, featureOf(checked, stage), system, stage);
    } catch (const Metrology::TieError& error) {
        // Only a check in a frame of datums reads the element in ways that can tie.
        tellCause(stage, element->getName(),
                  CheckCauses::tie(frameOf(system, stage), error.tie(), system->frames().actualNames));
        // Rethrown unchanged, so that the command still gets its error and the text is told beside
        // it.
        throw;
    }
}

} // namespace StandIn
} // namespace Zel
