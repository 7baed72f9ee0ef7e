/*
 * Reads the tolerance arguments of a command and turns them into the host's types, with a default
 * wherever an argument is absent or the tolerance can't use it. It also settles where the datum
 * system comes from: the argument, the nominal side of the checked element, or nowhere for a
 * profile without one.
 */
#include "mcad_gdat_tolerance_arguments.h"

#include "element_resolution.h"
#include "enumerations.h"
#include "object_casts.h"
#include "text.h"

const char* const Zel::MCADGps::ARG_USE_NOMINAL_FOR_DATUM_SYSTEM = "use_nominal_for_datum_system";

namespace Zel::MCADGps::Tolerance {

Gps::ToleranceZoneType_t readZoneType(const CommandParameters& parameters, ZoneMode zoneMode)
{
    // The zone modes, the argument's options and the host number the three types alike.
    if (zoneMode != ZoneMode::FromArgument)
        return Gps::ToleranceZoneType_t(zoneMode);
    // Needs the argument to be present; it is declared as required for kinds with this zone mode.
    return Gps::ToleranceZoneType_t(
        parameters.get<ToleranceZoneType::Trait>(NO_STAGE, ARG_ZONE_TYPE).value());
}

Gps::ToleranceZoneModifier_t readZoneModifier(const CommandParameters& parameters,
                                              const Gps::Abilities& abilities)
{
    using Modifier = Gps::ToleranceZoneModifier_t;
    // A requirement that the tolerance doesn't support is ignored without an error, even if the
    // argument is set.
    if (!abilities.has(Gps::ABILITY_MATERIAL_REQUIREMENT) ||
        !parameters.hasArgument(ARG_MATERIAL_REQUIREMENT))
        return Modifier::None;

    // Reciprocity only changes an existing requirement: Mmr with it gives MmrRpr, but with neither
    // Mmr nor Lmr the result stays None.
    const bool reciprocity = optionalArgument<bool>(parameters, ARG_USE_RPR).value_or(false);
    switch (parameters.get<ToleranceZoneModifier::Trait>(NO_STAGE, ARG_MATERIAL_REQUIREMENT).value()) {
    case ToleranceZoneModifier::Mmr: return reciprocity ? Modifier::MmrRpr : Modifier::Mmr;
    case ToleranceZoneModifier::Lmr: return reciprocity ? Modifier::LmrRpr : Modifier::Lmr;
    default: return Modifier::None;
    }
}

Gps::ToleranceStandard_t readStandard(const CommandParameters& parameters, const Gps::Abilities& abilities)
{
    using Standard = Gps::ToleranceStandard_t;
    // Iso is the answer whenever there is no choice to read, and also for an option that the
    // switch doesn't name.
    if (!abilities.offersStandards() || !parameters.hasArgument(ARG_STANDARD))
        return Standard::Iso;

    switch (parameters.get<ToleranceStandard::Trait>(NO_STAGE, ARG_STANDARD).value()) {
    case ToleranceStandard::Asme: return Standard::Asme;
    case ToleranceStandard::Geometry: return Standard::Geometry;
    default: return Standard::Iso;
    }
}

bool isProfile(ElementCreator::Element_t kind)
{
    return kind == ElementCreator::GDAT_PROFILE_SURFACE || kind == ElementCreator::GDAT_PROFILE_LINE;
}

// A profile without the argument is calculated without datums; ask this before `readDatumSystem`,
// which throws in that case.
bool usesDatumSystem(ElementCreator::Element_t kind, const CommandParameters& parameters)
{
    return !isProfile(kind) || parameters.hasArgument(ARG_DATUM_SYSTEM);
}

// The flag is read for the given stage and counts as false when it is absent.
bool usesNominalAsDatumSystem(const CommandParameters& parameters, const StageIdentifier& stage)
{
    return optionalArgument<bool>(parameters, ARG_USE_NOMINAL_FOR_DATUM_SYSTEM, stage).value_or(false);
}

// `gdat` must refer to a comparison, since the nominal element is taken from its two sides.
Gps::Traits::DatumSystem nominalAsDatumSystem(const Reference& gdat)
{
    const CAD::ComparisonIF* comparison = toComparisonIF(gdat.getReferencedProxyObject());
    return makeElementReference(comparedElement(comparison, Side::Nominal));
}

Gps::Traits::DatumSystem readDatumSystem(const CommandParameters& parameters, const char* translationId)
{
    if (!parameters.hasArgument(ARG_DATUM_SYSTEM))
        throw ParamError(
            translate(ERROR_TEXTS, "The chosen tolerance requires a datum system.", translationId),
            ParamError::NO_CODE);
    return parameters.get<Gps::Traits::DatumSystem>(NO_STAGE, ARG_DATUM_SYSTEM);
}

// Null means that the reference could not be resolved for these stages, so callers must test the
// result.
const CAD::GpsDatumSystem* resolveDatumSystem(const Gps::Traits::DatumSystem& argument,
                                              const StageVector& stages)
{
    const CAD::GpsDatumSystem* system = nullptr;
    return argument.getGpsDatumSystem(stages, &system) ? system : nullptr;
}

} // namespace Zel::MCADGps::Tolerance
