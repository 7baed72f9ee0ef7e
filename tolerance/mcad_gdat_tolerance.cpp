/*
 * Declares the arguments of a tolerance command from the traits of its Kind, then registers the
 * command with the host. `initToleranceCommandMetaInfo` is the entry point; it fills in the texts
 * and passes the declaring on to the helpers above it. Each helper asks the kind what it declares,
 * so a command offers only the arguments that its kind can use.
 */
#include "mcad_gdat_tolerance.h"

#include "argument_declarations.h"
#include "enumerations.h"

namespace Zel::MCADGps::Tolerance {
namespace {

void declareMaterialArguments(ArgumentDeclarations& arguments)
{
    arguments.add<ToleranceZoneModifier::Trait>(ARG_MATERIAL_REQUIREMENT, "used material requirement",
                                                OPTIONAL);
    arguments.add<bool>(ARG_USE_RPR, "use reciprocity requirement", OPTIONAL);
    arguments.add<Gps::Traits::Dimension>(ARG_DIMENSION_ELEMENT, "scalar dimension for mmr/lmr calculation",
                                          OPTIONAL);
    // A material calculation takes its dimension from measured data, so nominal ones are not
    // offered.
    arguments.restrictTo(ARG_DIMENSION_ELEMENT, NominalType_t::Actual);
}

void declareDatumArguments(ArgumentDeclarations& arguments, const Kind& kind)
{
    if (kind.declares(NOMINAL_DATUM))
        arguments.add<bool>(ARG_USE_NOMINAL_FOR_DATUM_SYSTEM,
                            "nominal values of inspected elements are used for datum system calculation",
                            OPTIONAL);

    // A datum system may be left out if the nominal element can stand in for it, or for a profile,
    // which can be checked without one. A kind that declares DATUMS and is neither must have it; a
    // kind with none of the three gets no such argument.
    const bool canGoWithout = kind.declares(NOMINAL_DATUM) || isProfile(kind.elementType);
    if (kind.declares(DATUMS) || canGoWithout)
        arguments.add<Gps::Traits::DatumSystem>(ARG_DATUM_SYSTEM, "datum system for tolerance calculation",
                                                canGoWithout ? OPTIONAL : REQUIRED);
    // Direction and standard depend on DATUMS alone: a profile that doesn't declare it still gets
    // the optional datum system, but neither of these.
    if (kind.declares(DATUMS)) {
        arguments.add<unsigned>(ARG_DATUM_DIRECTION, "datum direction", REQUIRED);
        arguments.add<ToleranceStandard::Trait>(ARG_STANDARD, "used calculation standard", OPTIONAL);
    }
}

// These stay optional even where a calculation needs them, because a value that isn't given can be
// derived from the element and its datum system.
void declareTrueValues(ArgumentDeclarations& arguments, const Kind& kind)
{
    if (kind.declares(TRUE_ANGLE))
        arguments.add<double>(ARG_TRUE_ANGLE, "nominal angle between gdat element and datum system",
                              OPTIONAL);
    if (kind.declares(TRUE_POSITIONS)) {
        arguments.add<double>(ARG_TRUE_POSITIONS[0], "nominal distance to first datum system plane",
                              OPTIONAL);
        arguments.add<double>(ARG_TRUE_POSITIONS[1], "nominal distance to second datum system plane",
                              OPTIONAL);
        arguments.add<double>(ARG_TRUE_POSITIONS[2], "nominal distance to third datum system plane",
                              OPTIONAL);
    }
}

void declareKindArguments(ArgumentDeclarations& arguments, const Kind& kind, int gdatTraitType)
{
    arguments.add(gdatTraitType, ARG_GDAT_ELEMENT, "gdat element for tolerance calculation", REQUIRED);
    // Profiles accept elements of other nominal types too; the rest are limited to inspected ones.
    if (!isProfile(kind.elementType))
        arguments.restrictTo(ARG_GDAT_ELEMENT, NominalType_t::Inspected);
    if (kind.zoneMode == ZoneMode::FromArgument)
        arguments.add<ToleranceZoneType::Trait>(ARG_ZONE_TYPE, "tolerance zone type", REQUIRED);
    if (kind.declares(MATERIAL))
        declareMaterialArguments(arguments);
    declareDatumArguments(arguments, kind);
    declareTrueValues(arguments, kind);
    arguments.add<CAD::Traits::Tolerance>(MCADTool::Argument::TOLERANCES, "defines the tolerance", OPTIONAL);
}

} // namespace

void initToleranceCommandMetaInfo(GApp::CommandMetaInfo& info, GApp::Command* command, const Kind& kind,
                                  int gdatTraitType)
{
    info.menuName = kind.menuName.translated(MENU_TEXTS);
    info.description = kind.description.translated(COMMAND_TEXTS);
    info.usesActualData = true;
    declareArguments(
        info, [&](ArgumentDeclarations& arguments) { declareKindArguments(arguments, kind, gdatTraitType); });
    // Comes last, so that the container receives a command whose texts and arguments are complete.
    GApp::CommandContainer::registerCommand(command);
}

} // namespace Zel::MCADGps::Tolerance
